#pragma once

#include <QColor>
#include <QString>

// Font and page geometry of the text protocol, in printer pixels.
namespace kvz::print_style {

inline const QString kProtocolFontFamily = QStringLiteral("Aerial");
inline constexpr int kProtocolPointSize = 10;
inline const QColor kProtocolColour{0, 0, 0};
inline constexpr int kLeftMargin = 100;   // x of every line
inline constexpr int kRightMargin = 100;  // kept free at the right of the longest line
inline constexpr int kTopMargin = 100;    // added to one line height for the first line of a page
inline constexpr int kBottomMargin = 100; // kept free below the last line of a page

} // namespace kvz::print_style
