#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Colours, fonts and fixed geometry of the main window, in one place.
namespace kvz::style {

// Colours
inline const QColor kWindowBackground{250, 218, 152};
inline const QColor kPanelBackground{228, 158, 12};
inline const QColor kToolBarBackground{162, 112, 9};
inline const QColor kStatusBarBackground{0, 128, 0};
inline const QColor kStartupFontColour{0, 128, 0};   // green
inline const QColor kClockFontColour{0, 0, 128};     // navy
inline const QColor kNumberColour{128, 0, 0};        // maroon
inline const QColor kStartButton{0, 128, 0};
inline const QColor kStartCaption{255, 255, 0};
inline const QColor kStopButton{255, 0, 0};
inline const QColor kStopCaption{0, 0, 0};
inline const QColor kMoneyGreen{192, 220, 192};
inline const QColor kWhite{255, 255, 255};
inline const QColor kLastingWarningColour{255, 255, 0};   // yellow on the green status bar

// Geometry of the main window, in design pixels of its client area.
inline constexpr QSize kDesignClientSize{1110, 604};
inline constexpr int kToolBarHeight = 25;
inline constexpr QSize kToolBarIconSize{16, 16};
inline constexpr int kStatusBarHeight = 23;
inline constexpr QRect kSettingsPanel{0, 33, 510, 70};
inline constexpr QRect kGenerationPanel{512, 33, 510, 70};
inline constexpr QSize kSubjectPanelSize{510, 89};
inline constexpr int kSubjectColumnX[2] = {0, 512};
inline constexpr int kSubjectRowY[5] = {104, 194, 285, 373, 465};
// Subject k = 1..10: I to V in the left column, VI to X in the right one.
constexpr QRect subjectPanelRect(int k)
{
    return {QPoint(kSubjectColumnX[k <= 5 ? 0 : 1], kSubjectRowY[(k - 1) % 5]), kSubjectPanelSize};
}
inline constexpr int kStatusPanelWidths[3] = {200, 250, 200};
inline constexpr QSize kLogoBottomSize{132, 150};
inline constexpr QSize kLogoLargeSize{200, 250};

// Children of a group box are placed relative to its client area, which starts
// below the frame caption; Qt places them relative to the whole box.
inline constexpr QPoint kGroupBoxClientOrigin{2, 16};

// Subject panel, relative to the panel's client area (range edits relative to the range panel).
inline constexpr QRect kRangePanel{5, 2, 118, 63};
inline constexpr QRect kFromEdit{6, 14, 47, 29};
inline constexpr QRect kToEdit{60, 14, 48, 29};
inline constexpr QPoint kFromLabel{6, 0};
inline constexpr QPoint kToLabel{60, 0};
inline constexpr QPoint kActiveBox{128, -5};
inline constexpr QRect kNameEdit{128, 17, 192, 25};
inline constexpr QRect kQuestionButton{170, 46, 150, 22};
inline constexpr QRect kHistoryList{328, 1, 58, 61};
inline constexpr QRect kNumberPanel{393, -6, 110, 71};
inline constexpr QPoint kNumberLabel{6, -4};
// The number label's place and size in the number panel (relative to the whole panel).
inline constexpr QRect kNumberLabelRect{kNumberLabel + kGroupBoxClientOrigin, QSize(kNumberPanel.width() - 8, 56)};
inline constexpr int kNameMaxLength = 200;

// Settings and generation panels.
inline constexpr QPoint kRepetitionAllowed{110, -5};
inline constexpr QPoint kRepetitionForbidden{110, 11};
inline constexpr QPoint kShowTexts{110, 30};
inline constexpr QRect kClearButton{36, 7, 64, 31};
inline constexpr QRect kCountPanel{328, -9, 175, 60};
inline constexpr int kCountButtonX[10] = {4, 20, 36, 52, 68, 84, 100, 116, 132, 150};
inline constexpr int kCountButtonY = 20;
inline constexpr QSize kCountButtonSize{16, 16};
inline constexpr int kCountLabelY = 4;
inline constexpr QRect kStartButtonRect{5, 2, 179, 42};
inline constexpr QRect kStopButtonRect{202, 2, 179, 42};
inline constexpr QRect kResetButton{413, 7, 64, 31};
// The candidate strip under the subject panels: the "Študent" label, its edit
// and the class list button.
inline constexpr QRect kCandidateStrip{0, 556, 520, 24};
inline constexpr QPoint kStudentLabel{6, 4};
inline constexpr QRect kStudentEdit{70, 1, 300, 22};
inline constexpr QRect kClassListButton{378, 0, 134, 24};
inline constexpr int kSpeedButtonWidth = 78;
inline constexpr int kDrawSpeedButtonWidth = 150;

// Fonts (pixel sizes).
QFont panelFont();          // bold 13 px: settings, generation and subject panels
QFont rangeEditFont();      // bold 16 px
QFont nameEditFont();       // bold 13 px
QFont questionButtonFont(); // 12 px
QFont historyListFont();    // 13 px
QFont numberFont();         // "Microsoft Sans Serif" bold 53 px
QFont drawButtonFont();     // "Microsoft Sans Serif" bold 27 px
QFont smallLabelFont();     // 13 px
QFont speedButtonFont();    // Arial 12 px
QFont versionLabelFont();   // Arial 13 px
QFont startupWindowFont();  // bold 20 px (what the status bar shows until the first clock tick)
QFont clockFont();          // size 10, bold

// Caption colours and fills of START and STOP.
QString startButtonStyle();
QString stopButtonStyle();

// Substitutes for the named fonts when they are missing on this machine.
void installFontSubstitutions();

} // namespace kvz::style
