/*
 * Builds the terms window: a single read-only memo without line wrapping covers the whole green
 * window and holds the terms lines joined by newlines. The dialog's finished signal is forwarded
 * as closed.
 */
#include "dialogs/tform4.h"

#include "app/widget_style.h"
#include "dialogs/dialog_style.h"
#include "dialogs/dialog_texts.h"

#include <QPlainTextEdit>

using namespace kvz;

TForm4::TForm4(const QWidget *owner)
{
    namespace st = dialog_style;
    setObjectName(QStringLiteral("Form4"));
    st::makeInformationWindow(this, st::kTermsSize, dialog_text::kTermsCaption, owner);
    widget_style::fillBackground(this, st::kGreen);

    auto *Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(dialog_text::kTermsMemoName);
    // Same origin and size as the window, so the memo is its only visible content.
    Memo1->setGeometry(QRect(QPoint(0, 0), st::kTermsSize));
    Memo1->setFont(st::font(st::kTermsFont));
    widget_style::setMemoColours(Memo1, st::kGreen, st::kMemoText);
    Memo1->setReadOnly(true);
    // Each terms line stays one line; long lines scroll sideways instead of wrapping.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setTabChangesFocus(true);   // Tab leaves the memo instead of typing a tab
    Memo1->setPlainText(dialog_text::termsLines().join(u'\n'));
    connect(this, &QDialog::finished, this, &TForm4::closed);
}
