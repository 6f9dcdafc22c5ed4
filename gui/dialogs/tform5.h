#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// About window: what the program is for.
class TForm5 : public QWidget
{
    Q_OBJECT

public:
    // `F5` is the flag that says the window is open; every way of closing clears it.
    explicit TForm5(bool &F5, const QWidget *owner = nullptr);

    void Button1Click();

    QPushButton *Button1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;   // editable; what is typed there goes with the window
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;   // FormClose

private:
    bool &m_F5;
};
