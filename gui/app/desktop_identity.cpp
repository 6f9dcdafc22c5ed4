#include "app/desktop_identity.h"

#include "app/app_identity.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace kvz {

namespace {

// The logo centred on a transparent square as large as its longer side.
QImage centredOnSquare(const QImage &logo)
{
    const int side = std::max(logo.width(), logo.height());
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((side - logo.width()) / 2, (side - logo.height()) / 2, logo);
    return square;
}

// Halving step by step keeps thin lines of the small icons from breaking up:
// a size is scaled from the first halving narrower than twice the size.
class Halvings
{
public:
    explicit Halvings(QImage square) { m_steps.push_back(std::move(square)); }

    QImage scaledTo(int size)
    {
        auto step = std::find_if(m_steps.begin(), m_steps.end(), [size](const QImage &s) { return s.width() < 2 * size; });
        while (step == m_steps.end()) {
            const QImage &last = m_steps.back();
            m_steps.push_back(last.scaled(last.width() / 2, last.height() / 2, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation));
            step = m_steps.back().width() < 2 * size ? std::prev(m_steps.end()) : m_steps.end();
        }
        return step->scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

private:
    std::vector<QImage> m_steps;   // the square, then each half of the one before
};

} // namespace

QImage squareLogo(const QImage &logo, int size)
{
    return Halvings(centredOnSquare(logo)).scaledTo(size);
}

QIcon applicationIcon()
{
    // Every size comes from one chain of halvings of the logo read once.
    Halvings halvings(centredOnSquare(QImage(QStringLiteral(":/logo.png"))));
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addPixmap(QPixmap::fromImage(halvings.scaledTo(size)));
    return icon;
}

void applyDesktopIdentity()
{
    QCoreApplication::setApplicationVersion(QString::fromLatin1(identity::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(identity::kAppId));
    QApplication::setWindowIcon(applicationIcon());
}

} // namespace kvz
