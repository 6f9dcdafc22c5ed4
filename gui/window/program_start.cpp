#include "window/program_start.h"

#include "app/desktop_identity.h"
#include "app/slovak_translations.h"
#include "app/style_table.h"
#include "window/tform1.h"
#include "journal/draw_journal.h"
#include "recovery/recovery_store.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace kvz {

void prepareApplication(QApplication &application)
{
    applyDesktopIdentity();
    style::installFontSubstitutions();
    installSlovakTranslations(application);
}

void showMainWindow(TForm1 &form, const QString &file)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form.resize(screen->availableGeometry().size());
    form.showMaximized();

    // A restored generator is not saved yet: the file must not replace it.
    QTimer::singleShot(0, &form, [&form, file] {
        form.startJournal(DrawJournal::defaultFolder());
        const bool restored = form.startRecovery(recoveryFolder());
        if (!restored && !file.isEmpty())
            form.openGivenFile(file);
    });
}

} // namespace kvz
