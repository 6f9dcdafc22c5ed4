#pragma once

#include <QString>
#include <QStringList>

// The command line of `kvz`: `kvz [FILE]`, --help, --version, --verify FILE. It is read before
// the window system is touched, so that --help and --version work without one.
namespace kvz {

struct CommandLine
{
    enum class Action { Run, PrintHelp, PrintVersion, Refuse, Verify };
    Action action = Action::Run;
    QString file;       // Run: the generator file to open after start-up, or empty; Verify: the file to check
    QString output;     // PrintHelp, PrintVersion: for standard output; Refuse: for standard error
    int exitCode = 0;   // for the actions that end the program at once

    static constexpr int kUsageError = 2;
};

// `arguments` as main() got them, the program's name first. Options of Qt
// itself (-platform, -style, ...) are let through for QApplication.
CommandLine parseCommandLine(const QStringList &arguments);

// Prints the output of a command line that ends the program and returns its exit code.
int answerCommandLine(const CommandLine &commandLine);

} // namespace kvz
