/*
 * Builds the labels that show the information windows' pictures. The logo is drawn by logo::image,
 * and the envelope and slip are loaded from compiled-in resources; either goes to a SharpPicture
 * made with the label. The resources are registered once, on the first label made.
 */
#include "dialogs/dialog_pictures.h"

#include "dialogs/dialog_texts.h"
#include "app/logo_drawing.h"
#include "app/sharp_picture.h"

#include <QLabel>
#include <QPixmap>

// The pictures are compiled into a static library, whose resource objects the
// linker leaves out unless something refers to them: they are registered by
// hand.
static void registerDialogPictures()
{
    // A function-local static is initialised only once, so Q_INIT_RESOURCE runs on the first call
    // only.
    static const bool registered = [] {
        Q_INIT_RESOURCE(dialogs);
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
        // The logo has no file, so it falls through to the empty path.
        break;   // drawn, see pictureLabel
    case Picture::Envelope:
        return QStringLiteral(":/dialogs/envelope.png");
    case Picture::Slip:
        return QStringLiteral(":/dialogs/slip.png");
    }
    // Also reached for a value outside the enum.
    return {};
}

QString pictureName(Picture picture)
{
    switch (picture) {
    case Picture::Logo:
        return dialog_text::kLogoPictureName;
    case Picture::Envelope:
        return dialog_text::kEnvelopePictureName;
    case Picture::Slip:
        return dialog_text::kSlipPictureName;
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
    label->setAccessibleName(pictureName(picture));
    if (picture == Picture::Logo) {
        // The logo is drawn at its natural size, so no resource is read.
        new SharpPicture(label, logo::kNaturalSize, &logo::image);
        return label;
    }
    QPixmap source(picturePath(picture));
    // A resource that fails to load leaves a null pixmap; the label is then returned with no
    // picture, only its name and geometry.
    if (!source.isNull())
        new SharpPicture(label, std::move(source));
    return label;
}

} // namespace kvz
