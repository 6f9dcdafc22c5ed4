#include "dialogs/information_commands.h"

#include "app/generator.h"
#include "app/prompts.h"
#include "app/window_view.h"
#include "engine/command_gate.h"
#include "dialogs/document_lookup.h"
#include "dialogs/information_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace kvz {

namespace {

constexpr qint32 kShowNormal = 1;

QStringList manualBases()
{
    return documentBases(QDir::currentPath(), QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation),
                         QCoreApplication::applicationDirPath());
}

} // namespace

InformationCommands::InformationCommands(WindowView &window, std::function<QString()> versionText)
    : m_window(window)
    , m_versionText(std::move(versionText))
{
}

InformationWindows &InformationCommands::windows()
{
    if (!m_windows) {
        InformationWindows::Environment environment;
        environment.owner = &m_window.widget();
        environment.versionText = m_versionText;
        environment.openUrl = [this](const QUrl &url) { return m_window.prompts().openUrl(url); };
        m_windows = new InformationWindows(m_window.generator().state(), std::move(environment), &m_window.widget());
    }
    return *m_windows;
}

void InformationCommands::open(InformationWindows::Window which)
{
    if (!m_window.mayRun(Command::InformationWindow))
        return;
    windows().open(which);
}

void InformationCommands::openManual(const QString &document)
{
    if (!m_window.mayRun(Command::Manual))
        return;
    // The CHM manual exists for Windows only: where none is installed, the
    // user is sent to the PDF one instead of a list of folders.
    if (document == dialog_text::kManualChm && findDocument(document, dialog_text::kHelpFolder, manualBases()).code != 0) {
        m_window.prompts().warning(&m_window.widget(), dialog_text::kNoChmManual);
        return;
    }
    ExecApp(document, QString(), dialog_text::kHelpFolder, kShowNormal);
}

// Opens FILENAME, found in DEFAULTDIR, in the desktop's application for it. A
// relative DEFAULTDIR is looked for below the working directory, then in the
// installed data of the program, then beside the executable, so that the
// manual opens also when a desktop launcher starts the program in the home
// folder. The desktop takes no parameters and no window state, so PARAMS and
// SHOWCMD change nothing. Returns kExecAppDone, or the reason it could not:
// the file or folder is missing (as below the working directory), or the
// desktop has no application for it; either is also told to the user.
quint32 InformationCommands::ExecApp(const QString &FILENAME, const QString &PARAMS, const QString &DEFAULTDIR, qint32 SHOWCMD)
{
    Q_UNUSED(PARAMS);
    Q_UNUSED(SHOWCMD);
    const QStringList bases = manualBases();
    const DocumentLookup document = findDocument(FILENAME, DEFAULTDIR, bases);
    if (document.code != 0) {
        QStringList searched;
        for (const QString &base : bases)
            searched << QDir::toNativeSeparators(QFileInfo(lookUpDocument(FILENAME, DEFAULTDIR, base).path).absolutePath());
        searched.removeDuplicates();
        m_window.prompts().warning(&m_window.widget(), dialog_text::kDocumentNotFound.arg(execAppText(FILENAME), searched.join(u'\n')));
        return document.code;
    }
    if (!m_window.prompts().openUrl(QUrl::fromLocalFile(document.path))) {
        m_window.prompts().warning(&m_window.widget(), dialog_text::kDocumentNotOpened.arg(QDir::toNativeSeparators(document.path)));
        return kExecAppNoApplication;
    }
    return kExecAppDone;
}

} // namespace kvz
