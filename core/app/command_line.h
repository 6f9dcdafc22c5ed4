#pragma once

#include <QString>
#include <QStringList>

// The command line of `kvz`: `kvz [SÚBOR]`, --help, --version,
// `--verify SÚBOR [--fingerprint ODTLAČOK]`, and the standard
// options of every Qt program (-style, -name, -title, -platform, ...), which
// QApplication takes for itself. It is read twice: before QApplication exists,
// so that --help and --version work without a window system, and again once
// QApplication has taken its own options out.
namespace kvz {

struct CommandLine
{
    enum class Action {
        Run,            // start the window; `file` when one was given
        PrintHelp,
        PrintVersion,
        Refuse,         // a mistake; `output` says which
        Verify,         // --verify FILE: check the file against its journal
        LeaveToQt,      // options the program does not know: read again once QApplication took its own
    };
    Action action = Action::Run;
    QString file;       // Run: the generator file to open after start-up, or empty; --verify's file
    QString fingerprint;   // Verify: the fingerprint of a protocol to look for in the journal, or empty
    QString output;     // PrintHelp, PrintVersion: for standard output; Refuse: for standard error
    int exitCode = 0;   // for the actions that end the program at once

    // True for the actions that end the program before any window opens.
    bool endsProgram() const { return action != Action::Run && action != Action::LeaveToQt; }

    static constexpr int kUsageError = 2;
};

// The first reading, of `arguments` as main() got them (the program's name
// first), before QApplication exists. Options it does not know may be Qt's:
// they are left to QApplication (LeaveToQt) when a window system is at hand,
// and refused at once when there is none, since Qt could not start anyway.
CommandLine parseCommandLineBeforeQt(const QStringList &arguments, bool windowSystemAtHand);

// The second reading, of QCoreApplication::arguments() once QApplication took
// its own options out: whatever the program does not know is refused. It is
// also the whole reading of a line that holds no option of Qt.
CommandLine parseCommandLine(const QStringList &arguments);

// Whether Qt can look for a window system: a display is named in the
// environment, a platform is chosen there or on the command line.
bool windowSystemNamed(const QStringList &arguments);

// Prints the output of a command line that ends the program and returns its exit code.
int answerCommandLine(const CommandLine &commandLine);

} // namespace kvz
