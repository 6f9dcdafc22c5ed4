#include "app/slovak_translations.h"
#include "app/style_table.h"
#include "app/tform1.h"
#include "app/ui_texts.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(kvz::text::kApplicationTitle);
    QApplication application(argc, argv);
    kvz::style::installFontSubstitutions();

    kvz::installSlovakTranslations(application);

    TForm1 form;
    // Fill the screen also where no window manager carries out the maximizing.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form.resize(screen->availableGeometry().size());
    form.showMaximized();
    return application.exec();
}
