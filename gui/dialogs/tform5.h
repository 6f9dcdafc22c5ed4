#pragma once

#include <QDialog>

class QCloseEvent;

// About window (`TForm5`): what the program is for. Its widgets (Button1,
// Memo1, Image1, Image2) are found by their object names.
class TForm5 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm5(const QWidget *owner = nullptr);

signals:
    void closed();   // every way of closing: OK, Esc, the close box

private slots:
    void Button1Click();
};
