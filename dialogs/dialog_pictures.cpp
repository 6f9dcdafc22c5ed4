#include "dialogs/dialog_pictures.h"

#include <QLabel>
#include <QPixmap>

// The pictures are compiled into a static library, whose resource objects the
// linker leaves out unless something refers to them: they are registered by
// hand, the program's logo (app/resources) with them.
static void registerDialogPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(dialogs);
        Q_INIT_RESOURCE(app);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace kvz {

namespace {

QString picturePath(Picture picture)
{
    switch (picture) {
    case Picture::Logo:
        return QStringLiteral(":/logo.png");
    case Picture::Envelope:
        return QStringLiteral(":/dialogs/envelope.png");
    case Picture::Slip:
        return QStringLiteral(":/dialogs/slip.png");
    }
    return {};
}

} // namespace

QLabel *pictureLabel(QWidget *parent, const QString &objectName, QRect geometry, Picture picture)
{
    registerDialogPictures();
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    const QPixmap pixmap(picturePath(picture));
    if (!pixmap.isNull())
        label->setPixmap(pixmap.scaled(geometry.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

} // namespace kvz
