#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

// Colours, fonts and fixed geometry of the contact, terms and about windows.
// Positions are pixels of the window's client area.
namespace kvz::dialog_style {

struct FontSetting
{
    const char *family;
    int pixels;
    bool bold = false;
    bool underline = false;
};

struct LabelPlace
{
    const char *objectName;
    QPoint position;
    FontSetting font;
};

// Colours
inline const QColor kContactBackground{243, 151, 12};   // orange
inline const QColor kGreen{0, 128, 0};
inline const QColor kMemoText{255, 255, 255};
inline const QColor kMailColour{0, 0, 128};              // navy
inline const QColor kMailHoverColour{255, 0, 0};         // red

// Fonts
inline constexpr FontSetting kArial16{"Arial", 16};
inline constexpr FontSetting kArial16Bold{"Arial", 16, true};
inline constexpr FontSetting kRounded16{"Arial Rounded MT Bold", 16};
inline constexpr FontSetting kRounded16Bold{"Arial Rounded MT Bold", 16, true};
inline constexpr FontSetting kRounded21{"Arial Rounded MT Bold", 21};
inline constexpr FontSetting kMailFont{"Arial Rounded MT Bold", 13, false, true};
inline constexpr FontSetting kButtonFont{"Arial", 13, true};
inline constexpr FontSetting kTermsFont{"Arial", 13};
inline constexpr FontSetting kAboutMemoFont{"Arial", 12, true};

// Contact window
inline constexpr QSize kContactSize{429, 287};
inline constexpr LabelPlace kContactLabel1{"Label1", {47, 14}, kArial16};
inline constexpr LabelPlace kContactLabel2{"Label2", {139, 14}, kArial16Bold};
inline constexpr LabelPlace kContactLabel8{"Label8", {47, 33}, kArial16Bold};
inline constexpr LabelPlace kContactLabel4{"Label4", {64, 89}, kArial16};
inline constexpr LabelPlace kContactLabel5{"Label5", {139, 89}, kArial16Bold};
inline constexpr LabelPlace kContactLabel3{"Label3", {211, 89}, kArial16Bold};
inline constexpr LabelPlace kContactLabel6{"Label6", {41, 110}, kArial16};
inline constexpr LabelPlace kContactLabel12{"Label12", {120, 107}, kRounded21};
inline constexpr LabelPlace kContactLabel7{"Label7", {139, 110}, kRounded16Bold};
inline constexpr LabelPlace kContactLabel10{"Label10", {139, 130}, kRounded16};
inline constexpr LabelPlace kContactLabel11{"Label11", {139, 150}, kRounded16};
inline constexpr LabelPlace kContactLabel17{"Label17", {139, 168}, kRounded16};
inline constexpr LabelPlace kContactLabel13{"Label13", {139, 187}, kRounded16};
inline constexpr LabelPlace kContactLabel14{"Label14", {139, 205}, kRounded16};
inline constexpr LabelPlace kContactLabel15{"Label15", {139, 223}, kRounded16};
inline constexpr LabelPlace kContactMailLabel1{"MailLabel1", {139, 249}, kMailFont};
inline constexpr QRect kContactButton1{66, 190, 56, 75};
inline constexpr QRect kContactImage1{327, 160, 90, 110};
inline constexpr QRect kContactImage2{327, 14, 90, 102};

// Terms window: the memo fills the window.
inline constexpr QSize kTermsSize{644, 473};

// About window: the memo runs along the right edge, as tall as the window.
inline constexpr QSize kAboutSize{380, 387};
inline constexpr QRect kAboutButton1{27, 161, 75, 73};
inline constexpr QRect kAboutMemo1{380 - 259, 0, 259, 387};
inline constexpr QRect kAboutImage1{10, 9, 100, 120};
inline constexpr QRect kAboutImage2{32, 276, 66, 87};

QFont font(const FontSetting &setting);

// A fixed dialog frame with only a close box, kept above the program's other
// windows, centred over `owner` (if any) and destroyed when closed. Esc closes it, as it closes every dialog.
void makeInformationWindow(QDialog *window, QSize clientSize, const QString &caption, const QWidget *owner);

} // namespace kvz::dialog_style
