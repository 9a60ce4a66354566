// Printing a document: through the standard print dialog, or straight into a PDF file. The
// pages are US Letter with the printer's margins; the document is laid out on them as a
// rich-text page. Printing is done by the module modules/corvanta-print.so, loaded at the first
// call, so that Qt Print Support costs nothing at start-up; a PDF file needs no module.
//
// A PDF file, saved or printed to a file through the dialog, is made whole in memory, checked,
// and written by core's saveFile() (a temporary file beside the target, renamed when whole):
// a failure leaves the file that was there as it was.
#pragma once

#include "core/safesave.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <optional>

class QTextDocument;
class QWidget;

namespace corvanta::print {

// Whether the printing module could be loaded (it is, at the first call).
bool available();

// What became of a print job.
struct Printed
{
    enum class Where { Nowhere, Printer, File };
    Where where = Where::Nowhere;  // Nowhere: cancelled, or the module is missing
    QString printer;  // the printer it was sent to
    QString file;  // the file it was printed to
    SaveResult saved;  // for a file: whether it was written, or why not
};

// Shows the print dialog and prints the document when the user accepts it: to the printer
// chosen, or as a PDF file where the user chose to print to a file.
Printed printWithDialog(const QTextDocument &document, const QString &title, QWidget *parent);

// The document as a PDF file, on pages of that layout (US Letter with the writer's margins
// where none is given).
QByteArray pdfBytes(const QTextDocument &document, const QString &title, const std::optional<QPageLayout> &layout);

// Writes the document into a PDF file at `path` on US Letter pages.
SaveResult writePdf(const QTextDocument &document, const QString &title, const QString &path);

}  // namespace corvanta::print
