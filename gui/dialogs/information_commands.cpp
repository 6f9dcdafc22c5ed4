// The "O programe" commands of the main window: the information windows and
// the manuals.
#include "app/tform1.h"

#include "dialogs/document_lookup.h"
#include "dialogs/information_texts.h"
#include "dialogs/information_windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QLabel>
#include <QUrl>

using namespace kvz;

namespace {
constexpr qint32 kShowNormal = 1;
} // namespace

InformationWindows &TForm1::informationWindows()
{
    if (!m_informationWindows) {
        InformationWindows::Environment environment;
        environment.owner = this;
        environment.versionText = [this] { return Label4->text(); };
        environment.openUrl = [this](const QUrl &url) { return prompts().openUrl(url); };
        m_informationWindows = new InformationWindows(m_state, std::move(environment), this);
    }
    return *m_informationWindows;
}

void TForm1::closeInformationWindows()
{
    informationWindows().closeAll();
}

void TForm1::MenuItem10Click()
{
    if (!mayRun(Command::InformationWindow))
        return;
    informationWindows().open(InformationWindows::Window::Terms);
}

void TForm1::MenuItem11Click()
{
    if (!mayRun(Command::InformationWindow))
        return;
    informationWindows().open(InformationWindows::Window::Contact);
}

void TForm1::MenuItem21Click()
{
    if (!mayRun(Command::InformationWindow))
        return;
    informationWindows().open(InformationWindows::Window::About);
}

void TForm1::MenuItem19Click()
{
    if (!mayRun(Command::Manual))
        return;
    ExecApp(dialog_text::kManualPdf, QString(), dialog_text::kHelpFolder, kShowNormal);
}

void TForm1::MenuItem20Click()
{
    if (!mayRun(Command::Manual))
        return;
    ExecApp(dialog_text::kManualChm, QString(), dialog_text::kHelpFolder, kShowNormal);
}

// Opens FILENAME, found in DEFAULTDIR, in the desktop's application for it. A
// relative DEFAULTDIR is looked for below the working directory, then in the
// installed data of the program, then beside the executable, so that the
// manual opens also when a desktop launcher starts the program in the home
// folder. The desktop takes no parameters and no window state, so PARAMS and
// SHOWCMD change nothing. Returns kExecAppDone, or the reason it could not:
// the file or folder is missing (as below the working directory), or the
// desktop has no application for it; either is also told to the user.
quint32 TForm1::ExecApp(const QString &FILENAME, const QString &PARAMS, const QString &DEFAULTDIR, qint32 SHOWCMD)
{
    Q_UNUSED(PARAMS);
    Q_UNUSED(SHOWCMD);
    const QStringList bases = documentBases(QDir::currentPath(),
                                            QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation),
                                            QCoreApplication::applicationDirPath());
    const DocumentLookup document = findDocument(FILENAME, DEFAULTDIR, bases);
    if (document.code != 0) {
        QStringList searched;
        for (const QString &base : bases)
            searched << QDir::toNativeSeparators(QFileInfo(lookUpDocument(FILENAME, DEFAULTDIR, base).path).absolutePath());
        searched.removeDuplicates();
        prompts().warning(this, dialog_text::kDocumentNotFound.arg(execAppText(FILENAME), searched.join(u'\n')));
        return document.code;
    }
    if (!prompts().openUrl(QUrl::fromLocalFile(document.path))) {
        prompts().warning(this, dialog_text::kDocumentNotOpened.arg(QDir::toNativeSeparators(document.path)));
        return kExecAppNoApplication;
    }
    return kExecAppDone;
}
