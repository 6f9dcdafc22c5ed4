#pragma once

#include "dialogs/information_windows.h"

#include <QString>
#include <functional>

namespace kvz {

class WindowView;

// The "O programe" menu: the contact, terms and about windows, and the manuals
// opened in the desktop's application for them.
class InformationCommands
{
public:
    // `versionText` is the main window's version label.
    InformationCommands(WindowView &window, std::function<QString()> versionText);

    void open(InformationWindows::Window which);
    // The manual `document` ("KVZ_Manual.pdf" or ".chm"), found in the help folder.
    void openManual(const QString &document);

    // Opens FILENAME, found in DEFAULTDIR, in the desktop's application for it;
    // see the definition.
    quint32 ExecApp(const QString &FILENAME, const QString &PARAMS, const QString &DEFAULTDIR, qint32 SHOWCMD);

    // The windows, made when first needed.
    InformationWindows &windows();

private:
    WindowView &m_window;
    std::function<QString()> m_versionText;
    InformationWindows *m_windows = nullptr;   // child of the main window
};

} // namespace kvz
