#pragma once

#include <QObject>
#include <QPixmap>

class QLabel;

namespace kvz {

// Keeps a label's picture drawn for the label's size and the device pixel ratio
// of its screen, scaled once from the full-size source whenever either changes,
// so that it stays sharp at any size and on any screen. The picture keeps its
// proportions and is centred as the label's alignment says.
class SharpPicture : public QObject
{
public:
    SharpPicture(QLabel *label, QPixmap source);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();

    QLabel *m_label;
    QPixmap m_source;
};

} // namespace kvz
