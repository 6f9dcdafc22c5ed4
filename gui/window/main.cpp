#include "app/application_identity.h"
#include "app/command_line.h"
#include "window/program_start.h"
#include "window/tform1.h"

#include <QApplication>
#include <QStandardPaths>

namespace {

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // --help, --version and mistakes are answered before the window system is touched.
    const QStringList arguments = argumentList(argc, argv);
    kvz::CommandLine commandLine = kvz::parseCommandLineBeforeQt(arguments, kvz::windowSystemNamed(arguments));
    if (commandLine.endsProgram())
        return kvz::answerCommandLine(commandLine);

    kvz::setApplicationIdentity();
    QApplication application(argc, argv);
    // QApplication took out the options of Qt (-style, -name, -title, ...); what is left is the program's.
    commandLine = kvz::parseCommandLine(QCoreApplication::arguments());
    if (commandLine.endsProgram())
        return kvz::answerCommandLine(commandLine);
    kvz::moveOldDataFolder(kvz::oldDataFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    kvz::prepareApplication(application);

    TForm1 form;
    kvz::showMainWindow(form, commandLine.file);
    return application.exec();
}
