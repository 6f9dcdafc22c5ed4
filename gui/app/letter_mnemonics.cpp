/*
 * Gives dialog buttons whose marked key is a letter with a diacritic a second Alt shortcut on its
 * plain ASCII base letter. install puts one filter object, owned by the application, on the whole
 * application. On each Show of a QDialog, addTo walks its buttons and asks plainLetter for the
 * base letter. It then attaches a window-wide QShortcut that clicks the button. A dynamic property
 * marks a handled button, so a dialog shown again gets no second shortcut.
 */
#include "app/letter_mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>

namespace kvz {

namespace {

const char *const kAdded = "kvzPlainLetterKey";

// The key a button text marks: the character after a single "&".
QChar markedCharacter(const QString &text)
{
    // Stops one short of the end, so a trailing "&" marks nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            return text.at(i + 1);
        ++i;   // "&&" is an ampersand shown
    }
    return {};
}

QKeySequence altKey(QChar letter)
{
    // Qt key codes for Latin letters equal the upper-case character code, so 'a' and 'A' both give
    // Alt+A.
    return QKeySequence(Qt::ALT | Qt::Key(letter.toUpper().unicode()));
}

} // namespace

LetterMnemonics::LetterMnemonics(QObject *parent)
    : QObject(parent)
{
}

void LetterMnemonics::install(QApplication &application)
{
    application.installEventFilter(new LetterMnemonics(&application));
}

QChar LetterMnemonics::plainLetter(const QString &buttonText)
{
    const QChar marked = markedCharacter(buttonText);
    // decomposition() is empty for a character with no decomposition, such as a plain 'A' or a
    // null QChar, and both give a null result. 'Á' decomposes into 'A' and a combining accent, so
    // 'A' is taken.
    const QString decomposed = marked.decomposition();
    if (decomposed.isEmpty())
        return {};
    const QChar base = decomposed.at(0);
    // Only ASCII letters pass, so a base that is a digit or a non-Latin letter yields null.
    return base.isLetter() && base.unicode() < 0x80 ? base : QChar();
}

void LetterMnemonics::addTo(QWidget *window)
{
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    // Every button's existing shortcut counts as taken, including ordinary "&" mnemonics, so an
    // added key never competes with one.
    QList<QKeySequence> taken;
    for (const QAbstractButton *b : buttons)
        taken << b->shortcut();
    for (QAbstractButton *b : buttons) {
        if (b->property(kAdded).toBool())
            continue;
        const QChar letter = plainLetter(b->text());
        if (letter.isNull() || taken.contains(altKey(letter)))
            continue;
        b->setProperty(kAdded, true);
        // Recorded at once, so if two buttons share a plain letter only the first in findChildren
        // order gets it.
        taken << altKey(letter);
        auto *key = new QShortcut(altKey(letter), b);
        key->setContext(Qt::WindowShortcut);
        // Clicks only when the button is visible and enabled at the moment the key is pressed.
        connect(key, &QShortcut::activated, b, [b] {
            if (b->isVisible() && b->isEnabled())
                b->click();
        });
    }
}

bool LetterMnemonics::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QDialog *>(watched))
            addTo(dialog);
    }
    // The event always passes on; the filter only watches.
    return QObject::eventFilter(watched, event);
}

} // namespace kvz
