#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace kvz {

// Text in Windows-1250, the code page of Central European Windows (what Notepad
// on a Slovak Windows writes). Empty when a byte has no character there
// (0x81, 0x83, 0x88, 0x90, 0x98). Kept here rather than left to the system's
// converters, which may lack the code page.
std::optional<QString> decodeWindows1250(QByteArrayView bytes);

} // namespace kvz
