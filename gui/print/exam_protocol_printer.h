#pragma once

#include "journal/exam_protocol.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace kvz {

// Paints the exam protocol on the pages of the device `painter` paints on: the
// header, one row per draw (time, candidate, subject, number, the whole question
// text wrapped), the events in words, and on the last page the journal's
// fingerprint and the signature lines; "strana n z m" under every page.
// `fileName` names the generator file. Returns the number of pages.
int paintExamProtocol(QPainter &painter, QPagedPaintDevice &device, const ExamProtocol &protocol,
                      const QString &fileName);

// Prints the protocol on `printer` as the printer dialog set it up. The job is
// ended on every path; on failure returns false and puts the reason into `error`.
bool printExamProtocol(QPrinter &printer, const ExamProtocol &protocol, const QString &fileName, QString *error);

// Writes the protocol as a PDF file at `path`, on A4 paper (Letter where the
// user's measurement system is the US one); false with the reason in `error`
// when the file could not be written whole.
bool saveExamProtocolPdf(const QString &path, const ExamProtocol &protocol, const QString &fileName,
                         QString *error);

} // namespace kvz
