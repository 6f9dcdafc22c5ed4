/*
 * Builds the main window's fonts and the START and STOP style sheets from the constants in the
 * header, and registers substitute families for the font names used here.
 */
#include "app/style_table.h"

#include "app/widget_style.h"

namespace kvz::style {

namespace {
const QString kSansSerif = QStringLiteral("Microsoft Sans Serif");
const QString kArial = QStringLiteral("Arial");
using widget_style::pixelFont;
} // namespace

// A new font is made on every call; in this table a trailing true goes with the fonts that the
// header lists as bold.
QFont panelFont() { return pixelFont(kSansSerif, 13, true); }
QFont rangeEditFont() { return pixelFont(kSansSerif, 16, true); }
QFont nameEditFont() { return pixelFont(kSansSerif, 13, true); }
QFont questionButtonFont() { return pixelFont(kSansSerif, 12); }
QFont historyListFont() { return pixelFont(kSansSerif, 13); }
QFont numberFont() { return pixelFont(kSansSerif, 53, true); }
QFont drawButtonFont() { return pixelFont(kSansSerif, 27, true); }
QFont smallLabelFont() { return pixelFont(kSansSerif, 13); }
QFont speedButtonFont() { return pixelFont(kArial, 12); }
QFont versionLabelFont() { return pixelFont(kArial, 13); }
QFont startupWindowFont() { return pixelFont(kSansSerif, 20, true); }

// The only font here sized in points rather than pixels, so its pixel height follows the screen's
// logical DPI instead of the design pixels.
QFont clockFont()
{
    QFont f(kSansSerif);
    f.setPointSize(10);
    f.setBold(true);
    return f;
}

// %1 fills both the background and the outset border, so the raised edge has the button's own
// colour; pressed only turns the border inset. A disabled button keeps its fill and shows a gray
// caption.
static QString drawButtonStyle(const QColor &button, const QColor &caption)
{
    return QStringLiteral("QPushButton { background-color: %1; color: %2; border: 2px outset %1; }"
                          "QPushButton:pressed { border-style: inset; }"
                          "QPushButton:disabled { background-color: %1; color: gray; }")
        .arg(button.name(), caption.name());
}

QString startButtonStyle() { return drawButtonStyle(kStartButton, kStartCaption); }
QString stopButtonStyle() { return drawButtonStyle(kStopButton, kStopCaption); }

void installFontSubstitutions()
{
    // Each list is tried in order, Liberation Sans before DejaVu Sans; Arial Narrow tries the
    // narrow and condensed families first and plain Arial last.
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(kSansSerif, sans);
    QFont::insertSubstitutions(kArial, sans);
    QFont::insertSubstitutions(QStringLiteral("Arial Narrow"),
                               {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed"),
                                kArial});
    QFont::insertSubstitutions(QStringLiteral("Arial Rounded MT Bold"), sans);
    QFont::insertSubstitutions(QStringLiteral("Aerial"), sans);
}

} // namespace kvz::style
