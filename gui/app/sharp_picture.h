#pragma once

#include <QObject>
#include <QPixmap>
#include <functional>

class QLabel;

namespace kvz {

// Keeps a label's picture drawn for the label's size and the device pixel ratio
// of its screen, made again whenever either changes, so that it stays sharp at
// any size and on any screen. The picture keeps its proportions and is centred
// as the label's alignment says. Its source is a drawing, painted afresh for
// each size, or a picture, scaled from full size.
class SharpPicture : public QObject
{
public:
    // Paints the whole picture into an image of the given device pixels.
    using Drawing = std::function<QImage(const QSize &)>;

    SharpPicture(QLabel *label, const QPixmap &source);
    SharpPicture(QLabel *label, QSizeF naturalSize, Drawing drawing);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSize deviceSize(qreal ratio) const;
    void render();

    QLabel *m_label;
    QSizeF m_naturalSize;
    Drawing m_drawing;
};

} // namespace kvz
