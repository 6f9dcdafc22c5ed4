#pragma once

class QWidget;
class TForm1;

// Brings the main window up the way the program does and opens a generator.
namespace kvz::bench {

// Gives the application the platform a user gets (xcb) unless one was chosen.
void useDesktopPlatform();

// Maximized at the size of the screen, like the program's start-up; returns
// once the window is on the screen and painted.
void showLikeTheProgram(QWidget &window);

// New, then `count` subjects in use, every range 1..500, all active, with
// repetition allowed or forbidden.
void openGenerator(TForm1 &form, int count, bool repetitionForbidden);

} // namespace kvz::bench
