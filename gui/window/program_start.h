#pragma once

#include <QString>

class QApplication;
class TForm1;

namespace kvz {

// The program's start-up after the command line was read, shared by main() and
// the start-up benchmark so that the benchmark measures what a user gets.

// Desktop identity, fonts and Slovak texts of the application just made.
void prepareApplication(QApplication &application);

// The name under which a command-line argument's file can be opened. A name
// whose bytes are not UTF-8 does not survive a trip through a text; such a
// file is opened from the bytes themselves and reached through its descriptor,
// which stays open for the run.
QString fileOfArgument(const QByteArray &argument);

// Shows the main window maximized; it fills the screen also where no window
// manager carries out the maximizing. Once the window is up, a generator left
// behind by an instance that ended unexpectedly is offered first, then `file`
// (when given) opens, unless the restored generator took the window.
void showMainWindow(TForm1 &form, const QString &file = {});

} // namespace kvz
