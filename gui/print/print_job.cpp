/*
 * Begins and ends print jobs and turns a failure into one message. The message points at the
 * printer for printer output and at the file path for file output. A job written to a PDF file is
 * checked afterwards for its end marker.
 */
#include "print/print_job.h"

#include "print/print_texts.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>

namespace kvz {

namespace {

QString failureText(const QString &what, const QPrinter &printer)
{
    // No output file means a real printer, so the hint speaks of the printer.
    if (printer.outputFileName().isEmpty())
        return what + u' ' + text::kPrinterHint;
    return what + QStringLiteral("\n\n") + text::kPrintFileHint.arg(QDir::toNativeSeparators(printer.outputFileName()));
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The PDF writer does not report failed writes (a full disk, say); a complete
// PDF file ends with its end-of-file marker.
bool pdfFileComplete(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return false;
    constexpr qint64 tailLength = 64;
    // A file shorter than 64 bytes is read whole.
    if (!file.seek(std::max<qint64>(0, file.size() - tailLength)))
        return false;
    return file.readAll().contains("%%EOF");
}

} // namespace

bool beginPrintJob(QPainter &painter, QPrinter &printer, QString *error)
{
    if (painter.begin(&printer))
        return true;
    setError(error, failureText(text::kPrintNotStarted, printer));
    return false;
}

bool printJobFailed(const QPrinter &printer)
{
    return printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
}

bool endPrintJob(QPainter &painter, QPrinter &printer, QString *error)
{
    // The state is checked before and after ending the painter, and end() itself must succeed; all
    // three must hold.
    bool finished = !printJobFailed(printer);
    // end() stands first so that it runs even when the job has already failed.
    finished = painter.end() && finished;
    finished = finished && !printJobFailed(printer);
    // Only PDF output to a named file is checked for completeness.
    if (finished && printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        finished = pdfFileComplete(printer.outputFileName());
    if (!finished)
        setError(error, failureText(text::kPrintNotFinished, printer));
    return finished;
}

} // namespace kvz
