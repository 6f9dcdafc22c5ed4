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


// The exam protocol: sizes in points, the PDF's resolution in dots per inch.
inline const QString kExamFontFamily = QStringLiteral("DejaVu Sans");
inline const QString kExamMonoFamily = QStringLiteral("DejaVu Sans Mono");
inline constexpr int kExamTitlePoints = 15;
inline constexpr int kExamBodyPoints = 10;
inline constexpr int kExamTablePoints = 9;
inline constexpr int kExamSmallPoints = 8;
inline constexpr int kExamFingerprintPoints = 13;
inline constexpr int kExamPdfResolution = 300;
// A field the board left empty, to be filled in by hand; the line to sign on.
inline const QString kExamBlank = QStringLiteral("..............................................");
inline const QString kExamSignatureLine = QStringLiteral("....................................");

} // namespace kvz::print_style
