#include "results/tform7.h"

#include "app/widget_style.h"
#include "results/results_style.h"
#include "results/results_texts.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTextCursor>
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
    // Long lines wrap on the screen; the text keeps its own line ends.
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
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

    Button2 = new QPushButton(results_text::kLoadFromFile, this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(st::kLoadButton);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
}

void TForm7::fillFromFile(const QString &text, const QStringList &notes)
{
    QTextCursor cursor(Memo1->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->setFocus();
    m_fileNotes = notes;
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
}

void TForm7::Button2Click()
{
    emit loadRequested();
}

void TForm7::FormClose()
{
    emit closed();
}

// Esc closes the editor as its close box does; the text area passes the key on.
void TForm7::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm7::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}
