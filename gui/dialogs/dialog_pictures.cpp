#include "dialogs/dialog_pictures.h"

#include "dialogs/dialog_texts.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

// The pictures are compiled into a static library, whose resource objects the
// linker leaves out unless something refers to them: they are registered by
// hand, the program's logo (gui/app/resources) with them.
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

// Keeps a label's picture drawn for the device pixel ratio of the screen the
// label is on, so that it stays sharp at any scale: the picture is scaled once
// per ratio from its full-size source.
class SharpPicture : public QObject
{
public:
    SharpPicture(QLabel *label, QPixmap source)
        : QObject(label)
        , m_label(label)
        , m_source(std::move(source))
    {
        render();
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
            && m_label->pixmap().devicePixelRatio() != m_label->devicePixelRatioF())
            render();
        return QObject::eventFilter(watched, event);
    }

private:
    void render()
    {
        const qreal ratio = m_label->devicePixelRatioF();
        QPixmap scaled = m_source.scaled(m_label->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        m_label->setPixmap(scaled);
    }

    QLabel *m_label;
    QPixmap m_source;
};

} // namespace

QLabel *pictureLabel(QWidget *parent, const QString &objectName, QRect geometry, Picture picture)
{
    registerDialogPictures();
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(pictureName(picture));
    QPixmap source(picturePath(picture));
    if (!source.isNull())
        new SharpPicture(label, std::move(source));
    return label;
}

} // namespace kvz
