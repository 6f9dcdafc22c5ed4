#include "app/desktop_identity.h"

#include "app/app_identity.h"
#include "app/logo_drawing.h"

#include <QApplication>
#include <QIconEngine>
#include <QWindow>

namespace kvz {

namespace {

// The program's icon, painted from the logo's shapes at whatever size the
// window system or a window asks for; kIconSizes are the sizes it offers.
class LogoIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        logo::paint(*painter, rect);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        const QSize device = (QSizeF(size) * scale).toSize();
        if (device.isEmpty())
            return {};
        QPixmap result = QPixmap::fromImage(logo::image(device));
        result.setDevicePixelRatio(scale);
        return result;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : kIconSizes)
            sizes << QSize(size, size);
        return sizes;
    }
    QString key() const override { return QStringLiteral("kvz-logo"); }
    QIconEngine *clone() const override { return new LogoIconEngine; }
};

} // namespace

QIcon applicationIcon()
{
    return QIcon(new LogoIconEngine);
}

void applyDesktopIdentity()
{
    QCoreApplication::setApplicationVersion(QString::fromLatin1(identity::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(identity::kAppId));
    QApplication::setWindowIcon(applicationIcon());
    showDisplayNameInWindowClass();
}

void showDisplayNameInWindowClass()
{
    // X11 groups the windows in the task bar by their class, which Qt takes
    // from the application name when it makes its first window, and keeps for
    // every window after it. The application name stays the package's: it
    // names the data folder. (QGuiApplication::setApplicationDisplayName
    // would add the name to every window's title on X11.)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const QString applicationName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(kDisplayName);
    QWindow first;
    first.create();
    QCoreApplication::setApplicationName(applicationName);
}

} // namespace kvz
