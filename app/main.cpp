#include "app/command_line.h"
#include "app/desktop_identity.h"
#include "app/style_table.h"
#include "app/tform1.h"
#include "app/ui_texts.h"
#include "recovery/recovery_store.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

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

    // Qt's own dialogs and buttons speak Slovak like the rest of the program.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    TForm1 form;
    // Fill the screen also where no window manager carries out the maximizing.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form.resize(screen->availableGeometry().size());
    form.showMaximized();

    // Once the window is up: first a generator left behind by an instance that
    // ended unexpectedly is offered, then a file named on the command line opens,
    // unless the restored generator took the window (its draws are not saved yet).
    QTimer::singleShot(0, &form, [&form, file = commandLine.file] {
        const bool restored = form.startRecovery(kvz::recoveryFolder());
        if (!restored && !file.isEmpty())
            form.openGivenFile(file);
    });
    return application.exec();
}
