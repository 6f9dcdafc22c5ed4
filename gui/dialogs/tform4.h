#pragma once

#include <QWidget>

class QPlainTextEdit;

// Terms window: the rights notice and the terms of use in one read-only memo.
// It has no OK button; its close box closes it.
class TForm4 : public QWidget
{
    Q_OBJECT

public:
    // `F4` is the flag that says the window is open; closing clears it.
    explicit TForm4(bool &F4, const QWidget *owner = nullptr);

    QPlainTextEdit *Memo1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;   // FormClose

private:
    bool &m_F4;
};
