#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class TForm1;

// Question editor: the numbered question list of one subject (the one in
// OTAZKAINDEX), confirmed with "POTVRDIŤ ?!". The main window opens it from a
// question button and is disabled while it is open.
class TForm7 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm7(TForm1 *FORM1);

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;

    // The text area's text with "\n" between its lines, exactly as typed (no
    // blanks substituted).
    QString memoText() const;

    void Button1Click();   // confirm: writes the subject's texts, KON and to edit, then closes
    void FormClose();      // the main window takes input again; nothing else changes

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TForm1 *m_main;
};
