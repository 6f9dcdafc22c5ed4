#pragma once

#include <QString>

class QPainter;
class QPrinter;

namespace kvz {

// Begins a print job: `painter` starts painting on `printer`. When the printing
// system refuses, returns false and puts the reason into `error`.
bool beginPrintJob(QPainter &painter, QPrinter &printer, QString *error);

// Whether the printing system has failed or aborted the job begun on `printer`.
bool printJobFailed(const QPrinter &printer);

// Ends the job begun by beginPrintJob(), whatever happened while drawing, and
// tells whether the printing system finished it. A job printed to a PDF file
// counts as finished only when the whole file was written.
bool endPrintJob(QPainter &painter, QPrinter &printer, QString *error);

} // namespace kvz
