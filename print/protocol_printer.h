#pragma once

#include "print/protocol_layout.h"

#include <QList>
#include <QString>

class QPrinter;

namespace kvz {

// Prints the protocol's lines on one page of `printer`: "Aerial" 10 pt black,
// every line at x = 100 printer pixels, slot 0 one line height plus 100 pixels
// below the canvas top, each further slot one line height lower. Lines below
// the page's end are lost; no second page is started. The job is ended on
// every path; on failure returns false and puts the reason into `error`.
bool printProtocol(QPrinter &printer, const QList<ProtocolLine> &lines, QString *error);

} // namespace kvz
