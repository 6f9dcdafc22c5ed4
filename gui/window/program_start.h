#pragma once

#include <QString>

class QApplication;
class TForm1;

namespace kvz {

// The program's start-up after the command line was read, shared by main() and
// the start-up benchmark so that the benchmark measures what a user gets.

// Desktop identity, fonts and Slovak texts of the application just made.
void prepareApplication(QApplication &application);

// The name under which a command-line argument's file is opened and saved. A
// name whose bytes are not UTF-8 keeps them (app/native_name.h), so that the
// file and its journal are read and written under the name they have.
QString fileOfArgument(const QByteArray &argument);

// Shows the main window maximized; it fills the screen also where no window
// manager carries out the maximizing. Once the window is up, a generator left
// behind by an instance that ended unexpectedly is offered first, then `file`
// (when given) opens, unless the restored generator took the window.
void showMainWindow(TForm1 &form, const QString &file = {});

} // namespace kvz
