// The module that prints: the only code of the program that uses Qt Print Support. Loaded by
// documentprint.cpp when first needed; its entry point has a C name so that it can be found
// by name.
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

void setUp(QPrinter &printer, const QString &title)
{
    printer.setDocName(title);
    printer.setPageSize(QPageSize(QPageSize::Letter));
}

}  // namespace

// 1: printed to the printer named in `printerName`; 2: the user chose to print to the PDF
// file `file` on pages of `layout`, which the program writes itself (through a temporary
// file, so that a failure leaves the file that was there); 0: cancelled.
extern "C" Q_DECL_EXPORT int corvantaPrintDialog(const QTextDocument *document, const QString *title, QWidget *parent,
                                                 QString *printerName, QString *file, QPageLayout *layout)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, *title);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print %1").arg(*title));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        *file = printer.outputFileName();
        *layout = printer.pageLayout();
        return 2;
    }
    document->print(&printer);
    *printerName = printer.printerName();
    return 1;
}
