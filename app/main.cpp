#include "app/style_table.h"
#include "app/tform1.h"
#include "app/ui_texts.h"
#include "recovery/recovery_store.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QScreen>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(kvz::text::kApplicationTitle);
    QApplication application(argc, argv);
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
    // A generator left behind by an instance that ended unexpectedly is offered
    // once the window is on the screen.
    QTimer::singleShot(0, &form, [&form] { form.startRecovery(kvz::recoveryFolder()); });
    return application.exec();
}
