#pragma once

#include "print/protocol_layout.h"

#include <QList>
#include <QString>

class QPrinter;

namespace kvz {

// Whether a line drawn at x = 100 printer pixels in the protocol's font ends
// within the printable width of `printer`, keeping a margin as wide on the right.
LineFits protocolLineFits(const QPrinter &printer);

// Prints the protocol's lines: "Aerial" 10 pt black, every line at x = 100
// printer pixels, slot 0 one line height plus 100 pixels below the canvas top,
// each further slot one line height lower. Lines that would come closer than
// 100 pixels to the bottom of the printable area go on further pages, laid out
// the same way. The job is ended on every path; on failure returns false and
// puts the reason into `error`.
bool printProtocol(QPrinter &printer, const QList<ProtocolLine> &lines, QString *error);

} // namespace kvz
