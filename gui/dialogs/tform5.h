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
    explicit TForm5(const QWidget *owner = nullptr);

    void Button1Click();

    QPushButton *Button1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;   // editable; what is typed there goes with the window
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;

signals:
    void closed();   // every way of closing

protected:
    void closeEvent(QCloseEvent *event) override;   // FormClose
};
