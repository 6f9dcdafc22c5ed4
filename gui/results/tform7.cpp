#include "results/tform7.h"

#include "app/widget_style.h"
#include "results/results_style.h"
#include "results/results_texts.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

using namespace kvz;

TForm7::TForm7(QWidget *mainWindow)
    : QWidget(mainWindow)
{
    namespace st = results_style;
    setObjectName(QStringLiteral("Form7"));
    st::makeSecondaryWindow(this, st::kEditorClientSize, results_text::kEditorTitle);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(results_text::kEditorTitle);
    Memo1->setGeometry(st::kEditorMemo);
    Memo1->setFont(st::editorMemoFont());
    widget_style::setMemoColours(Memo1, st::kWhite, Qt::black);
    // One question a line, as the list was typed: long lines scroll sideways.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    Button1 = new QPushButton(results_text::kConfirm, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(st::kConfirmButton);
    Button1->setFont(st::confirmFont());
    {
        QPalette p = Button1->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, QPalette::ButtonText, st::kConfirmColour);
        Button1->setPalette(p);
    }
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
}

QString TForm7::memoText() const
{
    // The plain-text export would turn no-break spaces into blanks; the raw text
    // keeps every character and marks line ends (and frame edges) with separators.
    QString text = Memo1->document()->toRawText();
    for (QChar &c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0:   // beginning of a frame
        case 0xfdd1:   // end of a frame
            c = u'\n';
            break;
        default:
            break;
        }
    }
    return text;
}

void TForm7::Button1Click()
{
    emit confirmed(memoText());
    close();
}

void TForm7::FormClose()
{
    emit closed();
}

void TForm7::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}
