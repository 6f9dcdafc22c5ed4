#pragma once

#include <QDialog>

// Terms window (`TForm4`): the rights notice and the terms of use in one
// read-only memo (Memo1). It has no OK button; its close box or Esc closes it.
class TForm4 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm4(const QWidget *owner = nullptr);

signals:
    void closed();   // every way of closing
};
