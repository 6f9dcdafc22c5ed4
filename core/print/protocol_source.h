#pragma once

#include "print/protocol_layout.h"

class QDateTime;

namespace kvz {

class Generator;

// The text protocol's content: the generator's settings and its subjects in
// use, under the window's `title` (without the mark of unsaved changes),
// printed at `printedAt`. The captions are the window's own.
ProtocolSource protocolSourceOf(const Generator &generator, const QString &title, const QDateTime &printedAt);

} // namespace kvz
