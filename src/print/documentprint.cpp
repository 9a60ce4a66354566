#include "documentprint.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace corvanta::print {

namespace {

// The module's entry point: shows the print dialog; prints to the printer chosen (1, its name
// in `printer`), or, where the user chose a PDF file, prints nothing and gives the file and
// the page layout chosen (2), for the file to be written here; 0 when cancelled.
using PrintDialog = int (*)(const QTextDocument *, const QString *, QWidget *, QString *printer, QString *file,
                            QPageLayout *layout);

struct Module
{
    PrintDialog printDialog = nullptr;
};

// The module in the folder modules/ beside the program (as installed, and as built for the
// program), else where the build put it (for the tests and benchmarks, which run from
// folders of their own).
// Loaded once and kept for the run.
const Module &module()
{
    static const Module loaded = [] {
        Module m;
        for (const QString &dir : {QCoreApplication::applicationDirPath() + QStringLiteral("/modules"),
                                   QStringLiteral(CORVANTA_PRINT_BUILD_DIR)}) {
            QLibrary library(dir + QStringLiteral("/corvanta-print"));
            if (!library.load())
                continue;
            m.printDialog = reinterpret_cast<PrintDialog>(library.resolve("corvantaPrintDialog"));
            if (m.printDialog)
                break;
        }
        return m;
    }();
    return loaded;
}

// A PDF file is whole when it begins with its header and ends with its end-of-file marker.
bool isWholePdf(const QByteArray &bytes) { return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"); }

SaveResult writeWholePdf(const QByteArray &bytes, const QString &path)
{
    if (!isWholePdf(bytes))
        return {false, QStringLiteral("The PDF could not be made."), QFileInfo(path).isFile()};
    return saveFile(path, bytes);
}

}  // namespace

bool available() { return module().printDialog != nullptr; }

Printed printWithDialog(const QTextDocument &document, const QString &title, QWidget *parent)
{
    Printed printed;
    if (!available())
        return printed;
    QPageLayout layout;
    switch (module().printDialog(&document, &title, parent, &printed.printer, &printed.file, &layout)) {
    case 1:
        printed.where = Printed::Where::Printer;
        break;
    case 2:
        printed.where = Printed::Where::File;
        printed.saved = writeWholePdf(pdfBytes(document, title, layout), printed.file);
        break;
    default:
        break;
    }
    return printed;
}

QByteArray pdfBytes(const QTextDocument &document, const QString &title, const std::optional<QPageLayout> &layout)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // A PDF writer, not a printer: a printer asks the print system (CUPS) for its default
        // printer, over a socket, even when it only writes a file.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        if (layout)
            writer.setPageLayout(*layout);
        else
            writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setResolution(1200);
        document.print(&writer);
    }
    return buffer.data();
}

SaveResult writePdf(const QTextDocument &document, const QString &title, const QString &path)
{
    return writeWholePdf(pdfBytes(document, title, std::nullopt), path);
}

}  // namespace corvanta::print
