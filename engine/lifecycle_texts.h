/*
 * Holds the question asked before the program quits.
 */
#pragma once

#include <QString>

namespace kvz::text {

inline const QString kAskQuit = QStringLiteral("Skončiť program ?!!");

} // namespace kvz::text
