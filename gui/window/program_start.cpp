#include "window/program_start.h"

#include "app/desktop_identity.h"
#include "app/letter_mnemonics.h"
#include "app/native_name.h"
#include "app/slovak_translations.h"
#include "app/style_icon.h"
#include "app/style_table.h"
#include "window/tform1.h"
#include "journal/draw_journal.h"
#include "recovery/recovery_store.h"
#include "recovery/recovery_texts.h"

#include <QDir>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

namespace kvz {

void prepareApplication(QApplication &application)
{
    applyDesktopIdentity();
    skipFallbackIconTheme();
    style::installFontSubstitutions();
    installSlovakTranslations(application);
    LetterMnemonics::install(application);
}

QString fileOfArgument(const QByteArray &argument)
{
#ifdef Q_OS_WIN
    // Windows hands the program its arguments in UTF-16: every name is whole.
    return QFile::decodeName(argument);
#else
    // A name that is no UTF-8 keeps its bytes, so that Save writes to the same
    // file. Such a name is made absolute here: QFileInfo would lose its bytes.
    QString name = nameFromNative(argument);
    if (holdsRawBytes(name) && !argument.startsWith('/'))
        name = QDir::currentPath() + u'/' + name;
    return name;
#endif
}

void showMainWindow(TForm1 &form, const QString &file)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form.resize(screen->availableGeometry().size());
    form.showMaximized();

    // A restored generator may hold what no file does: the file named on the
    // command line does not replace it, and the status bar says so.
    QTimer::singleShot(0, &form, [&form, file] {
        form.startJournal(DrawJournal::defaultFolder());
        const bool restored = form.startRecovery(recoveryFolder());
        if (file.isEmpty())
            return;
        if (restored)
            form.setStatusText(2, text::kStatusGivenFileNotOpened.arg(QFileInfo(file).fileName()));
        else
            form.openGivenFile(file);
    });
}

} // namespace kvz
