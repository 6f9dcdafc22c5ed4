#pragma once

#include <QStringList>

namespace kvz {

// The program's command line before any QApplication exists. On Windows it is
// read in UTF-16 from the system, so that a file name with letters outside the
// ANSI code page (a Slovak "č" on a Western system) arrives whole.
QStringList programArguments(int argc, char *argv[]);

// A Windows program without a console writes its answer to --help or a
// mistake into the console it was started from, if any. Elsewhere nothing.
void useParentConsole();

} // namespace kvz
