#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace kvz {

// On which screen the results window opens. With a projector as a second
// screen, the candidates read the results there while the board keeps the
// main window on the laptop.
struct ScreenPlace
{
    QString name;     // as the system names it ("HDMI-1")
    QRect geometry;   // in the desktop's coordinates
};

// What the user chose in "Zobrazenie": a screen other than the main window's
// (the first such screen, or the one named), or the main window's own.
struct ResultsScreenChoice
{
    enum class Mode { OtherScreen, SameScreen };
    Mode mode = Mode::OtherScreen;
    QString screenName;   // the screen chosen by name; empty: the first other one

    // Kept between runs as one text: "same", "other" or "other:<name>".
    QString toText() const;
    static ResultsScreenChoice fromText(const QString &text);
};

// Where the results window goes.
struct ResultsScreen
{
    int screen = 0;            // index into the screens
    bool otherScreen = false;  // not the main window's screen: shown full screen there
};

// The screen that shows most of `window`: its centre's, else the one it
// overlaps most, else the first. -1 when there are no screens.
int screenOf(const QList<ScreenPlace> &screens, QRect window);

// The screen for the results window when the main window is on screen
// `mainScreen`. With one screen, or "same screen" chosen, the main window's.
// Otherwise the screen chosen by name when it is there and is not the main
// window's, else the first screen that is not the main window's.
ResultsScreen resultsScreen(const QList<ScreenPlace> &screens, int mainScreen, const ResultsScreenChoice &choice);

// The size of the results window on the main window's screen: the size it is
// designed at or was left at (`designed`), grown with the main window's zoom
// `mainScale` as far as the screen's free area `available` allows, never
// smaller than `designed`.
QSize presentedSize(QSize designed, double mainScale, QSize available);

// Where the results window opens on the main window's screen, not full screen:
// its inner area, sized as presentedSize() gives it for the room that the
// screen's free area `available` leaves inside the window's `frame`, centred on
// `centre` and moved as little as needed to show the frame whole. An empty
// `available` (no screen known) leaves the window centred.
QRect presentedGeometry(QSize designed, double mainScale, QRect available, QMargins frame, QPoint centre);

} // namespace kvz
