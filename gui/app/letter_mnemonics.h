#pragma once

#include <QObject>

class QAbstractButton;
class QApplication;

namespace kvz {

// A Slovak button marks its key with "&" like any other ("&Áno", "&Nie"), but
// a letter with a diacritic gives a key no keyboard sends with Alt: Alt+Á. Every
// button of a dialog (Qt's own message boxes among them, the file dialog's
// question whether to replace a file too) is pressed by Alt and the plain
// letter as well, Alt+A for "&Áno", unless another button of the window takes
// that key.
class LetterMnemonics final : public QObject
{
public:
    explicit LetterMnemonics(QObject *parent = nullptr);

    // Watches every dialog of `application` from now on.
    static void install(QApplication &application);
    // The plain letter of a button text's marked key ("&Áno" -> 'A'); a null
    // QChar when the marked letter has no diacritic or nothing is marked.
    static QChar plainLetter(const QString &buttonText);
    // Adds the plain-letter key to the buttons of `window` that need one.
    static void addTo(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace kvz
