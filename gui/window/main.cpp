#include "app/command_line.h"
#include "window/program_arguments.h"
#include "window/program_start.h"
#include "window/tform1.h"
#include "app/ui_texts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // --help, --version and mistakes are answered before the window system is touched.
    const kvz::CommandLine commandLine = kvz::parseCommandLine(kvz::programArguments(argc, argv));
    if (commandLine.action != kvz::CommandLine::Action::Run) {
        kvz::useParentConsole();
        return kvz::answerCommandLine(commandLine);
    }

    QApplication::setApplicationName(kvz::text::kApplicationTitle);
    QApplication application(argc, argv);
    kvz::prepareApplication(application);

    TForm1 form;
    kvz::showMainWindow(form, commandLine.file);
    return application.exec();
}
