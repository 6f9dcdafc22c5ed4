#include "app/application_identity.h"
#include "app/command_line.h"
#include "window/program_arguments.h"
#include "window/program_start.h"
#include "window/tform1.h"
#include "journal/journal_verify.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>

namespace {

// kvz --verify FILE: what holds, up to the first place that does not; 0 when all holds.
// With --fingerprint: whether the printed protocol's fingerprint is a state of
// the journal; 0 when it is.
int verify(const QString &file, const QString &fingerprint)
{
    namespace tx = kvz::journal_text;
    const kvz::JournalCheck check = kvz::verifyGeneratorFile(file, fingerprint);
    QStringList lines{tx::kVerifyFile.arg(file)};
    lines << check.lines;
    bool holds = check.holds;
    if (fingerprint.isNull()) {
        lines << (check.holds ? tx::kVerifyHolds : tx::kVerifyFails);
    } else {
        holds = check.fingerprintFound;
        lines << (holds ? tx::kFingerprintResultFound : tx::kFingerprintResultNotFound);
        if (holds && !check.holds)
            lines << tx::kFingerprintButFileFails;
    }
    std::fputs((lines.join(u'\n') + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
    return holds ? 0 : 1;
}

// What ends the program at once: a check, the help, the version or a mistake.
int answer(const kvz::CommandLine &commandLine)
{
    kvz::useParentConsole();
    if (commandLine.action == kvz::CommandLine::Action::Verify)
        return verify(commandLine.file, commandLine.fingerprint);
    return kvz::answerCommandLine(commandLine);
}

} // namespace

int main(int argc, char *argv[])
{
    // --help, --version, --verify and mistakes are answered before the window system is touched.
    const QStringList arguments = kvz::programArguments(argc, argv);
    kvz::CommandLine commandLine = kvz::parseCommandLineBeforeQt(arguments, kvz::windowSystemNamed(arguments));
    if (commandLine.endsProgram())
        return answer(commandLine);
    kvz::setApplicationIdentity();
    QApplication application(argc, argv);
    // QApplication took out the options of Qt (-style, -name, -title, ...); what is left is the program's.
    commandLine = kvz::parseCommandLine(QCoreApplication::arguments());
    if (commandLine.endsProgram())
        return answer(commandLine);
    kvz::moveOldDataFolder(kvz::oldDataFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    kvz::prepareApplication(application);

    // The file as the file system names it, also when its name is not UTF-8.
    QString file = commandLine.file;
    for (int i = 1; i < argc && !file.isEmpty(); ++i) {
        if (QString::fromLocal8Bit(argv[i]) == commandLine.file) {
            file = kvz::fileOfArgument(QByteArray(argv[i]));
            break;
        }
    }

    TForm1 form;
    kvz::showMainWindow(form, file);
    return application.exec();
}
