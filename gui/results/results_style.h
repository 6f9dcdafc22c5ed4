#pragma once

#include "app/style_table.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

// Colours, fonts and fixed geometry of the results window and the question editor.
// Positions are pixels of the window's client area.
namespace kvz::results_style {

// Colours
inline const QColor kMoneyGreen = style::kMoneyGreen;   // window backgrounds, first band
inline const QColor kWhite = style::kWhite;             // every second visible band
inline const QColor kCaptionColour{0, 0, 0};
inline const QColor kNumberColour{255, 0, 0};
inline const QColor kMemoTextColour{0, 0, 0};
inline const QColor kConfirmColour{255, 0, 0};

// Results window: bands 800 wide stacked from the top; in each band the number on
// the left and the question text docked to the right.
inline constexpr QSize kResultsClientSize{800, 629};
inline constexpr int kResultsMemoWidth = 680;

// Question editor.
inline constexpr QSize kEditorClientSize{800, 637};
inline constexpr QRect kEditorMemo{0, 0, 800, 510};
inline constexpr QRect kConfirmButton{590, 560, 190, 50};
inline constexpr QRect kLoadButton{20, 560, 220, 50};

// Preview of a question list: resizable, this big when it opens; questions with
// something worth a look on this background, their findings in this colour.
inline constexpr QSize kPreviewSize{820, 600};
inline const QColor kFindingBackground{255, 243, 176};
inline const QColor kFindingColour{160, 0, 0};

// Fonts
QFont bandCaptionFont();   // Arial bold 15 px
QFont numberFont();        // Arial bold 40 px; the band table sets a point size
QFont resultsMemoFont();   // Arial Narrow bold 16 px
QFont editorMemoFont();    // Arial 13 px
QFont confirmFont();       // Arial bold 16 px

// A dialog with a title bar holding only the close box, kept on top, of a fixed
// client size, on a money-green background; it is destroyed when closed.
void makeSecondaryWindow(QWidget *window, QSize clientSize, const QString &caption);
// A window that presents results: a title bar with the minimize, maximize
// and close boxes, kept on top, resizable down to half the designed client
// size, opened at that size, on a money-green background; it is destroyed when closed.
void makePresentationWindow(QWidget *window, QSize clientSize, const QString &caption);
// Places `window` centred on `mainWindow`.
void centreOn(QWidget *window, const QWidget *mainWindow);

} // namespace kvz::results_style
