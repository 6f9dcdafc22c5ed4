/*
 * Builds the contact window in code: labels placed with dialog_style positions and fonts and
 * filled from dialog_text and the contact settings, an OK button and two pictures. The e-mail
 * label acts as a link through an event filter on it. Pointing at it or focusing it switches it to
 * the hover colour. Return, Enter or Space, or a left button released inside it, emits
 * mailLinkClicked with dialog_text::mailLink(). The dialog's finished signal is forwarded as
 * closed, and InformationWindows uses it to clear its flag.
 */
#include "dialogs/tform2.h"

#include "app/accessible_roles.h"
#include "app/widget_style.h"
#include "dialogs/contact_settings.h"
#include "dialogs/dialog_pictures.h"
#include "dialogs/dialog_style.h"
#include "dialogs/dialog_texts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace kvz;

namespace {

// Makes a label as a child of `parent`, named so that it can be found by object name, with its
// top-left at the place's position. adjustSize comes after setFont and the text so the label's
// size fits both.
QLabel *placeLabel(QWidget *parent, const dialog_style::LabelPlace &place, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(place.objectName));
    label->setFont(dialog_style::font(place.font));
    label->move(place.position);
    label->adjustSize();
    return label;
}

} // namespace

TForm2::TForm2(const QString &versionText, const QWidget *owner)
{
    namespace st = dialog_style;
    namespace tx = dialog_text;
    setObjectName(QStringLiteral("Form2"));
    st::makeInformationWindow(this, st::kContactSize, tx::kContactCaption, owner);
    widget_style::fillBackground(this, st::kContactBackground);

    placeLabel(this, st::kContactLabel1, tx::kProgram);
    placeLabel(this, st::kContactLabel2, tx::kProgramName);
    placeLabel(this, st::kContactLabel8, tx::kMaker);
    placeLabel(this, st::kContactLabel4, tx::kVersion);
    // Created empty and kept, so that FormCreate can put the version into it.
    Label5 = placeLabel(this, st::kContactLabel5, QString());
    placeLabel(this, st::kContactLabel3, contact::kVersionYear);
    placeLabel(this, st::kContactLabel6, tx::kHolderCaption);
    placeLabel(this, st::kContactLabel12, tx::kRightsSign);
    placeLabel(this, st::kContactLabel7, contact::kRightsHolder);
    placeLabel(this, st::kContactLabel10, contact::kAddressLine1);
    placeLabel(this, st::kContactLabel11, contact::kAddressLine2);
    placeLabel(this, st::kContactLabel17, contact::kAddressLine3);
    // The fixed prefix from dialog_text is joined to the value from the contact settings; the same
    // holds for the tax and phone labels below.
    placeLabel(this, st::kContactLabel13, tx::kRegistrationPrefix + contact::kRegistrationNumber);
    placeLabel(this, st::kContactLabel14, tx::kTaxPrefix + contact::kTaxNumber);
    placeLabel(this, st::kContactLabel15, tx::kPhonePrefix + contact::kPhone);
    MailLabel1 = placeLabel(this, st::kContactMailLabel1, contact::kEmail);
    widget_style::setTextColour(MailLabel1, st::kMailColour);
    // Sends the label's events to eventFilter below; without it the address would answer neither
    // the mouse nor the keys.
    MailLabel1->installEventFilter(this);
    // The address is a link also for the keyboard: Tab reaches it, Enter or Space opens it.
    markAsLink(MailLabel1);
    MailLabel1->setAccessibleDescription(tx::kMailLinkDescription);

    // A local pointer: after this the button is reached only through its object name and its
    // connection.
    auto *Button1 = new QPushButton(tx::kOk, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(st::font(st::kButtonFont));
    Button1->setGeometry(st::kContactButton1);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    // OK takes the focus first; Tab then reaches the link.
    setTabOrder(Button1, MailLabel1);
    Button1->setFocus();

    pictureLabel(this, QStringLiteral("Image1"), st::kContactImage1, Picture::Envelope);
    pictureLabel(this, QStringLiteral("Image2"), st::kContactImage2, Picture::Logo);
    // Forwarding finished as closed gives listeners one signal for every way the dialog ends.
    connect(this, &QDialog::finished, this, &TForm2::closed);

    // Runs last, once Label5 exists.
    FormCreate(versionText);
}

void TForm2::FormCreate(const QString &versionText)
{
    Label5->setText(versionText);
    // Resizes the label to the version text it now holds, which may be longer or shorter than the
    // empty start.
    Label5->adjustSize();
}

void TForm2::Button1Click()
{
    // Closing ends the dialog, and closed follows through the finished connection.
    close();
}

void TForm2::MailLabel1MouseEnter()
{
    widget_style::setTextColour(MailLabel1, dialog_style::kMailHoverColour);
    // The pointing hand marks the label as clickable while the mouse is over it.
    MailLabel1->setCursor(Qt::PointingHandCursor);
}

void TForm2::MailLabel1MouseLeave()
{
    widget_style::setTextColour(MailLabel1, dialog_style::kMailColour);
    // unsetCursor returns the label to the cursor it inherits from the dialog.
    MailLabel1->unsetCursor();
}

// The desktop's mail program is to open a new message to the contact address.
void TForm2::MailLabel1Click()
{
    // Only emits the link. Opening it is left to whoever listens, here InformationWindows through
    // its environment.
    emit mailLinkClicked(QUrl(dialog_text::mailLink()));
}

// Acts only on MailLabel1's events. Every event is then passed on to QDialog::eventFilter, except
// an activating key press, which returns true so the key is handled here and goes no further.
bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MailLabel1) {
        switch (event->type()) {
        case QEvent::Enter:
            MailLabel1MouseEnter();
            break;
        case QEvent::Leave:
            MailLabel1MouseLeave();
            break;
        case QEvent::FocusIn:
            // Shown as when pointed at, so that the keyboard user sees where the focus is.
            widget_style::setTextColour(MailLabel1, dialog_style::kMailHoverColour);
            break;
        case QEvent::FocusOut:
            // While the mouse is still over the label, the hover colour stays; the later Leave
            // restores the normal colour.
            if (!MailLabel1->underMouse())
                widget_style::setTextColour(MailLabel1, dialog_style::kMailColour);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                MailLabel1Click();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Counted only when the release falls inside the label, so pressing on it and dragging
            // off opens nothing.
            if (mouse->button() == Qt::LeftButton && MailLabel1->rect().contains(mouse->position().toPoint()))
                MailLabel1Click();
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
