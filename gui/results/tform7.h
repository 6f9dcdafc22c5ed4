#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// Question editor: the numbered question list of one subject (the one in
// OTAZKAINDEX), confirmed with "POTVRDIŤ ?!" (Button1), or read in from a file
// with "Načítať zo súboru…" (Button2); the text area is Memo1. The main window
// opens it from a question button and takes no input while it is open. Long
// lines wrap on the screen; Esc closes it as its close box does.
class TForm7 : public QDialog
{
    Q_OBJECT

public:
    // The window belongs to `mainWindow`, which applies what is confirmed and
    // takes input again on `closed`.
    explicit TForm7(QWidget *mainWindow);

    // The subject's name as the title, and its question list to edit.
    void edit(const QString &title, const QString &questionList);

    // Replaces the text with a list read from a file (one step to undo).
    // `notes` say what to know about where it came from; the next confirmation
    // shows them.
    void fillFromFile(const QString &text, const QStringList &notes);
    QStringList fileNotes() const { return m_fileNotes; }

signals:
    // The question list as confirmed, with "\n" between its lines, exactly as
    // typed (no blanks substituted). The receiver closes the editor once it is stored.
    void confirmed(const QString &questionList);
    void loadRequested();
    void closed();   // every way of closing

private:
    QString memoText() const;

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;   // "POTVRDIŤ ?!"
    QPushButton *Button2 = nullptr;   // "Načítať zo súboru…"
    QStringList m_fileNotes;
};
