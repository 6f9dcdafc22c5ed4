#pragma once

#include <QLabel>
#include <QPixmap>
#include <QStaticText>

namespace kvz {

// The large drawn number of a subject. During a draw it changes every 10 ms, so
// it paints the part of its panel that lies beneath it from a picture taken
// once, and a new number repaints the label alone instead of the two group
// boxes under it as well. The picture is taken again whenever the panel's look
// may have changed (enabled state, palette, font, style, window activation, size).
//
// A plain number is drawn from a laid-out text kept per number, at the place the
// style would draw it, so a pass does not shape the same digits again. Anything
// else (another style, a frame, rich text, a greyed label) is drawn by QLabel.
class NumberLabel : public QLabel
{
public:
    explicit NumberLabel(QWidget *panel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void takeBackground();
    bool drawsPlainNumber() const;
    void drawPlainNumber(QPainter &painter);
    const QStaticText &laidOut(const QString &number);

    QPixmap m_background;   // the panel beneath the label, without the label
};

} // namespace kvz
