#include "results/tform7.h"

#include "app/widget_style.h"
#include "results/results_style.h"
#include "results/results_texts.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

using namespace kvz;

TForm7::TForm7(QWidget *mainWindow)
    : QDialog(mainWindow)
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
    // Enter belongs to the text area: a button only acts when it is clicked or pressed with Space.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { emit confirmed(memoText()); });

    Button2 = new QPushButton(results_text::kLoadFromFile, this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(st::kLoadButton);
    Button2->setAutoDefault(false);
    connect(Button2, &QPushButton::clicked, this, &TForm7::loadRequested);
    connect(this, &QDialog::finished, this, &TForm7::closed);
}

void TForm7::edit(const QString &title, const QString &questionList)
{
    setWindowTitle(title);
    Memo1->setPlainText(questionList);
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
