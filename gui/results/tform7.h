#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// Question editor: the numbered question list of one subject (the one in
// OTAZKAINDEX), confirmed with "POTVRDIŤ ?!", or read in from a file. The main
// window opens it from a question button and takes no input while it is open.
// Long lines wrap on the screen; Esc closes it as its close box does.
class TForm7 : public QWidget
{
    Q_OBJECT

public:
    // The window belongs to `mainWindow`, which applies what is confirmed and
    // takes input again on `closed`.
    explicit TForm7(QWidget *mainWindow);

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;   // "Načítať zo súboru…"

    // The text area's text with "\n" between its lines, exactly as typed (no
    // blanks substituted).
    QString memoText() const;

    // Replaces the text with a list read from a file (one step to undo).
    // `notes` say what to know about where it came from; the next confirmation
    // shows them.
    void fillFromFile(const QString &text, const QStringList &notes);
    QStringList fileNotes() const { return m_fileNotes; }

    void Button1Click();   // confirm: hands the list over; the receiver closes the editor once it is stored
    void Button2Click();   // asks for a file to read in
    void FormClose();      // tells the main window the editor is off the screen; nothing else changes

signals:
    // The question list as confirmed, with "\n" between its lines.
    void confirmed(const QString &questionList);
    void loadRequested();
    void closed();   // every way of closing

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QStringList m_fileNotes;
};
