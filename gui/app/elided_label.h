#pragma once

#include <QLabel>

namespace kvz {

// A one-line label that takes the room its bar gives it and cuts a text too
// long for it with "…", instead of widening the window past the screen. The
// whole text stays in the tool tip.
class ElidedLabel : public QLabel
{
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kvz
