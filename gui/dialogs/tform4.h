#pragma once

#include <QWidget>

class QPlainTextEdit;

// Terms window: the rights notice and the terms of use in one read-only memo.
// It has no OK button; its close box closes it.
class TForm4 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm4(const QWidget *owner = nullptr);

    QPlainTextEdit *Memo1 = nullptr;

signals:
    void closed();   // every way of closing

protected:
    void closeEvent(QCloseEvent *event) override;   // FormClose
};
