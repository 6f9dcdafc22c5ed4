#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class QWidget;
class TForm2;
class TForm4;
class TForm5;

namespace kvz {

struct GeneratorState;

// The contact, terms and about windows. At most one of them is open: opening
// one closes the others, and opening the one already open does nothing. The
// flags F2, F4 and F5 of the generator state say which one is open; a
// window's flag is cleared when the window reports that it closed.
class InformationWindows : public QObject
{
    Q_OBJECT

public:
    enum class Window { Contact, Terms, About };

    struct Environment
    {
        const QWidget *owner = nullptr;               // the windows are centred over it
        std::function<QString()> versionText;         // the main window's version label
        std::function<bool(const QUrl &)> openUrl;    // the desktop's "open this link"
    };

    InformationWindows(GeneratorState &state, Environment environment, QObject *parent = nullptr);
    ~InformationWindows() override;

    void open(Window window);
    // Closes every window whose flag is set (the main window is closing).
    void closeAll();

    // FORM2, FORM4, FORM5: the current instances, null when closed.
    TForm2 *contact() const;
    TForm4 *terms() const;
    TForm5 *about() const;
    QWidget *widget(Window window) const;

private:
    bool &flag(Window window);
    void close(Window window);
    QWidget *create(Window window);

    GeneratorState &m_state;
    Environment m_environment;
    QPointer<TForm2> FORM2;
    QPointer<TForm4> FORM4;
    QPointer<TForm5> FORM5;
};

} // namespace kvz
