/*
 * Keeps the contact, terms and about windows so that at most one is open, with the generator
 * state's F2, F4 and F5 flags recording which one it is. open closes every other window whose flag
 * is set and clears that flag. It then returns if the requested window's flag is already set;
 * otherwise create builds a new instance, which is shown and flagged. The closed signal of each
 * created window clears its own flag, so a window closed in any way is built again on the next
 * open.
 */
#include "dialogs/information_windows.h"

#include "app/generator_state.h"
#include "dialogs/tform2.h"
#include "dialogs/tform4.h"
#include "dialogs/tform5.h"

namespace kvz {

namespace {
// Every window, in the order in which open and closeAll walk them and close them.
constexpr InformationWindows::Window kAll[] = {InformationWindows::Window::Contact,
                                               InformationWindows::Window::Terms,
                                               InformationWindows::Window::About};
} // namespace

InformationWindows::InformationWindows(GeneratorState &state, Environment environment, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_environment(std::move(environment))
{
}

// The windows have no parent (the main window being disabled by another
// dialog must not disable them), so whatever is still open goes here. The
// generator state may already be gone: the flags are not touched.
InformationWindows::~InformationWindows()
{
    // Deleting a null pointer does nothing, so a window that was never created, or whose object is
    // already gone (the QPointer is then null), is skipped.
    delete FORM2.data();
    delete FORM4.data();
    delete FORM5.data();
}

void InformationWindows::open(Window window)
{
    // Example: Terms is open (F4 set) and open(About) is called. Terms is closed and F4 cleared,
    // F5 is false, so About is created, shown and F5 set. A second open(About) finds no other flag
    // set and F5 set, and returns.
    for (Window other : kAll) {
        if (other != window && flag(other)) {
            close(other);
            // Cleared here as well, so the flag is false even when close finds no widget and no
            // closed signal comes.
            flag(other) = false;
        }
    }
    // The open window is left as it is, neither rebuilt nor raised.
    if (flag(window))
        return;
    create(window)->show();
    flag(window) = true;
}

void InformationWindows::closeAll()
{
    for (Window window : kAll) {
        if (flag(window)) {
            close(window);
            flag(window) = false;
        }
    }
}

TForm2 *InformationWindows::contact() const
{
    return FORM2;
}

TForm4 *InformationWindows::terms() const
{
    return FORM4;
}

TForm5 *InformationWindows::about() const
{
    return FORM5;
}

QWidget *InformationWindows::widget(Window window) const
{
    switch (window) {
    case Window::Contact:
        return FORM2;
    case Window::Terms:
        return FORM4;
    case Window::About:
        return FORM5;
    }
    // Reached only with a value outside the enumeration.
    return nullptr;
}

// A reference into the generator state, so callers set or clear the flag by assigning to it.
// About, and any value outside the enumeration, fall through to F5.
bool &InformationWindows::flag(Window window)
{
    switch (window) {
    case Window::Contact:
        return m_state.F2;
    case Window::Terms:
        return m_state.F4;
    case Window::About:
        break;
    }
    return m_state.F5;
}

void InformationWindows::close(Window window)
{
    if (QWidget *w = widget(window))
        w->close();
}

// Builds a new instance on each call and overwrites the stored pointer. The closed handler
// captures `window`, so it clears only that window's flag. The contact window gets an empty
// version when no versionText callback was given.
QWidget *InformationWindows::create(Window window)
{
    const QWidget *owner = m_environment.owner;
    const auto clearFlag = [this, window] { flag(window) = false; };
    switch (window) {
    case Window::Contact: {
        const QString version = m_environment.versionText ? m_environment.versionText() : QString();
        FORM2 = new TForm2(version, owner);
        connect(FORM2, &TForm2::closed, this, clearFlag);
        connect(FORM2, &TForm2::mailLinkClicked, this, [this](const QUrl &link) {
            // Without a mail program nothing happens: the answer is not looked at.
            if (m_environment.openUrl)
                m_environment.openUrl(link);
        });
        return FORM2;
    }
    case Window::Terms:
        FORM4 = new TForm4(owner);
        connect(FORM4, &TForm4::closed, this, clearFlag);
        return FORM4;
    case Window::About:
        break;
    }
    FORM5 = new TForm5(owner);
    connect(FORM5, &TForm5::closed, this, clearFlag);
    return FORM5;
}

} // namespace kvz
