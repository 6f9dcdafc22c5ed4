/*
 * Builds the about window in code: an OK button, a memo without line wrapping holding kAboutLines
 * joined by newlines, and two pictures, all on the green background. Its finished signal is
 * forwarded as closed, so OK and the other ways of closing all reach the listener.
 */
#include "dialogs/tform5.h"

#include "app/widget_style.h"
#include "dialogs/dialog_pictures.h"
#include "dialogs/dialog_style.h"
#include "dialogs/dialog_texts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace kvz;

TForm5::TForm5(const QWidget *owner)
{
    namespace st = dialog_style;
    setObjectName(QStringLiteral("Form5"));
    st::makeInformationWindow(this, st::kAboutSize, dialog_text::kAboutCaption, owner);
    widget_style::fillBackground(this, st::kGreen);

    // As in the contact window, the button is reached afterwards only through its object name and
    // its connection.
    auto *Button1 = new QPushButton(dialog_text::kOk, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(st::font(st::kButtonFont));
    Button1->setGeometry(st::kAboutButton1);
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);

    auto *Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(dialog_text::kAboutMemoName);
    Memo1->setGeometry(st::kAboutMemo1);
    Memo1->setFont(st::font(st::kAboutMemoFont));
    widget_style::setMemoColours(Memo1, st::kGreen, st::kMemoText);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setTabChangesFocus(true);   // Tab leaves the memo instead of typing a tab
    // Each entry of kAboutLines becomes one line of the memo.
    Memo1->setPlainText(dialog_text::kAboutLines.join(u'\n'));

    pictureLabel(this, QStringLiteral("Image1"), st::kAboutImage1, Picture::Logo);
    pictureLabel(this, QStringLiteral("Image2"), st::kAboutImage2, Picture::Slip);
    connect(this, &QDialog::finished, this, &TForm5::closed);
}

// Closing ends the dialog, and closed follows through the finished connection.
void TForm5::Button1Click()
{
    close();
}
