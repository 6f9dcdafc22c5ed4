#include "app/command_line.h"
#include "window/program_start.h"
#include "window/tform1.h"
#include "app/ui_texts.h"

#include <QApplication>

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
    const kvz::CommandLine commandLine = kvz::parseCommandLine(argumentList(argc, argv));
    if (commandLine.action != kvz::CommandLine::Action::Run)
        return kvz::answerCommandLine(commandLine);

    QApplication::setApplicationName(kvz::text::kApplicationTitle);
    QApplication application(argc, argv);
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
