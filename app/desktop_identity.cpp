/*
 * Builds the window icon from the logo resource and sets it, the version and the desktop file name
 * on the application. Because it makes pixmaps, applyDesktopIdentity runs only after the
 * application object exists.
 */
#include "app/desktop_identity.h"

#include "app/app_identity.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace kvz {

QImage squareLogo(const QImage &logo, int size)
{
    const int side = std::max(logo.width(), logo.height());
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    {
        QPainter painter(&square);
        painter.drawImage((side - logo.width()) / 2, (side - logo.height()) / 2, logo);
    }
    // Halving step by step keeps thin lines of the small icons from breaking up.
    while (square.width() >= 2 * size)
        square = square.scaled(square.width() / 2, square.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Example: a 300×200 logo sits at (0, 50) in a 300 square. For size 16 it halves to 150, 75,
    // 37 and 18, then scales to 16.
    return square.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon applicationIcon()
{
    const QImage logo(QStringLiteral(":/logo.png"));
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addPixmap(QPixmap::fromImage(squareLogo(logo, size)));
    return icon;
}

void applyDesktopIdentity()
{
    QCoreApplication::setApplicationVersion(QString::fromLatin1(identity::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(identity::kAppId));
    QApplication::setWindowIcon(applicationIcon());
}

} // namespace kvz
