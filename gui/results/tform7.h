#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// Question editor: the numbered question list of one subject (the one in
// OTAZKAINDEX), confirmed with "POTVRDIŤ ?!". The main window opens it from a
// question button and takes no input while it is open.
class TForm7 : public QWidget
{
    Q_OBJECT

public:
    // The window belongs to `mainWindow`, which applies what is confirmed and
    // takes input again on `closed`.
    explicit TForm7(QWidget *mainWindow);

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;

    // The text area's text with "\n" between its lines, exactly as typed (no
    // blanks substituted).
    QString memoText() const;

    void Button1Click();   // confirm: hands the list over, then closes
    void FormClose();      // tells the main window the editor is off the screen; nothing else changes

signals:
    // The question list as confirmed, with "\n" between its lines.
    void confirmed(const QString &questionList);
    void closed();   // every way of closing

protected:
    void closeEvent(QCloseEvent *event) override;
};
