#include "app/command_line.h"
#include "app/desktop_identity.h"
#include "app/slovak_translations.h"
#include "app/style_table.h"
#include "app/tform1.h"
#include "app/ui_texts.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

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
    kvz::applyDesktopIdentity();
    kvz::style::installFontSubstitutions();

    kvz::installSlovakTranslations(application);

    TForm1 form;
    // Fill the screen also where no window manager carries out the maximizing.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form.resize(screen->availableGeometry().size());
    form.showMaximized();

    // A file named on the command line opens once the window is up.
    if (!commandLine.file.isEmpty())
        QTimer::singleShot(0, &form, [&form, file = commandLine.file] { form.openGivenFile(file); });
    return application.exec();
}
