#pragma once

#include "engine/draw_cycle.h"

#include <QObject>

namespace kvz {

class WindowView;

// START and STOP: the draw cycle of the main window. It owns the random source
// and the loop's state, and reaches the subjects' controls, the status bar and
// the command states through the window's view.
class DrawCommands : public QObject
{
    Q_OBJECT

public:
    explicit DrawCommands(WindowView &window, QObject *parent = nullptr);

    // START: checks the ranges, then draws a pass every 10 ms until STOP.
    void start();
    // STOP: ends the loop and records the numbers shown in the histories.
    void stop();

    bool isDrawing() const { return m_cycle.drawing; }
    qint64 passCount() const { return m_cycle.passes; }
    qint64 frameCount() const { return m_cycle.frames; }
    // The window is closing: a running loop ends without another pass and
    // without touching the window again.
    void windowClosing();

signals:
    // STOP recorded the numbers in the generator; the journal and the copy
    // for a restart are written by those who listen, the journal first.
    void stopped();

private:
    void drawPass(int count, bool repetitionForbidden);
    // The labels show the numbers of the last pass; `now` paints them at once.
    void showDrawn(bool now);

    WindowView &m_window;
    DrawCycle m_cycle;
};

} // namespace kvz
