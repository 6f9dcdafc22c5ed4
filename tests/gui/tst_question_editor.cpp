/*
 * Exercises the question editor window (TForm7) as the main form (TForm1) drives it through a
 * FormFixture: each subject's button opens the editor for that subject, the editor lists the
 * stored texts, Button1 confirms the edited list back into the generator state, and Escape or the
 * close box leave everything as it was. The helpers prepare ten subjects with known texts, take
 * snapshots of a subject's slot texts, kon value and from/to fields, and script answers to the
 * QuestionListPreview dialog through ScriptedPrompts. Comparing snapshots lets a test check that
 * only the edited subject changed. Other tests cover lists loaded from text, Word and Writer
 * files, the preview's two readings of a numbered list, the limit of 500 slots, and a confirmed
 * list reaching the results window (TForm6) after a draw.
 */
#include "support/window_checks.h"
#include "support/form_fixture.h"

#include "app/generator_state.h"
#include "results/question_file_reader.h"
#include "results/question_list_preview.h"
#include "results/question_texts.h"
#include "results/tform6.h"
#include "results/tform7.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>

using namespace kvz;
using namespace kvz::testing;

namespace {

// Background colour that verifyFixedCloseOnlyWindow expects the editor window to have.
const QColor kMoneyGreen(192, 220, 192);

// The editor's title is this name with one space on each side, as eachButtonOpensItsSubject
// checks.
QString subjectName(int k) { return QStringLiteral("Predmet číslo %1").arg(k); }

// Ten subjects in use, each with a name, a to edit and two stored questions
// (slots 1 and 3; slot 2 holds "w").
void prepareSubjects(FormFixture &f)
{
    f.showGenerator(10);
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = subjectControls(f.form, k);
        s.nameEdit->setText(subjectName(k));
        s.fromEdit->setText(QStringLiteral("1"));
        s.toEdit->setText(QStringLiteral("3"));
        f.form->generator().state().OTAZKYX.setText(k, 1, QStringLiteral("1: Prvá otázka %1").arg(k).toUtf8());
        f.form->generator().state().OTAZKYX.setText(k, 3, QStringLiteral("3: Tretia otázka %1").arg(k).toUtf8());
        // kon(k) starts equal to the "to" field (3); confirmWritesOnlyItsSubject expects
        // confirming to set both together, for example 2 and "2" for a two-question list.
        f.form->generator().state().kon(k) = 3;
    }
}

// Returns the window openWindow finds under the object name Form7. Tests keep it in a QPointer
// because confirming, Escape or close destroys it, which QTRY_VERIFY(!editor) waits for.
TForm7 *openEditor(FormFixture &f, int k)
{
    QTest::mouseClick(subjectControls(f.form, k).questionButton, Qt::LeftButton);
    return openWindow<TForm7>(f.form, "Form7");
}

// Everything of one subject that an editor could change. The defaulted == compares all fields, so
// one differing slot, kon value or edit field makes two snapshots unequal.
struct SubjectSnapshot
{
    QStringList texts;   // slots 1..500
    std::int32_t kon;
    QString from, to;

    // Reads every slot from 1 to kQuestions, "w" slots included, unlike storedTexts, which stops
    // early.
    static SubjectSnapshot of(TForm1 &w, int k)
    {
        SubjectSnapshot s;
        for (int n = 1; n <= kQuestions; ++n)
            s.texts << QString::fromUtf8(w.generator().state().OTAZKYX.text(k, n));
        s.kon = w.generator().state().kon(k);
        s.from = subjectControls(w, k).fromEdit->text();
        s.to = subjectControls(w, k).toEdit->text();
        return s;
    }
    bool operator==(const SubjectSnapshot &) const = default;
};

// Paths are built under the folder that KVZ_TEST_FIXTURES names at compile time.
QString fixture(const char *name)
{
    return QStringLiteral(KVZ_TEST_FIXTURES "/questions/") + QLatin1String(name);
}

// Puts `text` into the editor as pasting does.
void paste(TForm7 *editor, const QString &text)
{
    QApplication::clipboard()->setText(text);
    control<QPlainTextEdit>(editor, "Memo1")->setFocus();
    // Selecting all first makes the paste replace the texts the editor opened with instead of
    // inserting among them.
    control<QPlainTextEdit>(editor, "Memo1")->selectAll();
    control<QPlainTextEdit>(editor, "Memo1")->paste();
    if (control<QPlainTextEdit>(editor, "Memo1")->toPlainText() != text)   // a platform without a clipboard
        control<QPlainTextEdit>(editor, "Memo1")->setPlainText(text);
}

// Collects slots from 1 up to the first one hasText rejects, so it returns only the leading run of
// filled slots; a stored list of 30 yields exactly 30 entries.
QStringList storedTexts(TForm1 &w, int k)
{
    QStringList texts;
    for (int n = 1; n <= kQuestions && w.generator().state().OTAZKYX.hasText(k, n); ++n)
        texts << QString::fromUtf8(w.generator().state().OTAZKYX.text(k, n));
    return texts;
}

using Choice = QuestionListPreview::Choice;

// Answers the next preview with `choice`, and keeps what it showed.
struct PreviewSeen
{
    // The summary label, both tab titles and the line-start reading's list, as the preview showed
    // them.
    QString summary, lineStartTab, anywhereTab, lineStartList;
    // True only when the line-start store button is the default and neither of the other two
    // buttons is.
    bool defaultIsLineStart = false;
    // The dialog counts as resizable when its minimum and maximum sizes differ.
    bool resizable = false;
};

// Queues a handler for the next scripted dialog and must be called before the click that shows the
// preview. The handler always returns int(choice) as the dialog's result, and records what it sees
// only when the dialog is a QuestionListPreview and seen is given.
void answerPreview(ScriptedPrompts &prompts, Choice choice, PreviewSeen *seen = nullptr)
{
    prompts.dialogAnswers.enqueue([choice, seen](QDialog &dialog) {
        auto *preview = qobject_cast<QuestionListPreview *>(&dialog);
        if (preview && seen) {
            seen->summary = preview->findChild<QLabel *>("Summary")->text();
            seen->lineStartTab = preview->readings->tabText(0);
            seen->anywhereTab = preview->readings->tabText(1);
            seen->lineStartList = preview->lineStartList->toPlainText();
            seen->defaultIsLineStart = preview->storeLineStartButton->isDefault()
                && !preview->storeAnywhereButton->isDefault() && !preview->backButton->isDefault();
            seen->resizable = preview->minimumSize() != preview->maximumSize();
        }
        return int(choice);
    });
}

// Builds count lines "n) Otázka n" joined by newlines with no trailing newline; numberedList(2)
// gives "1) Otázka 1\n2) Otázka 2".
QString numberedList(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral("%1) Otázka %1").arg(n);
    return lines.join(u'\n');
}

} // namespace

class QuestionEditorTest : public QObject
{
    Q_OBJECT

private slots:
    // The button names do not follow subject order: Button6 opens subject I, and Button5 opens
    // subject II.
    void eachButtonOpensItsSubject_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("k");
        QTest::newRow("Button6, subject I") << "Button6" << 1;
        QTest::newRow("Button5, subject II") << "Button5" << 2;
        QTest::newRow("Button7, subject III") << "Button7" << 3;
        QTest::newRow("Button8, subject IV") << "Button8" << 4;
        QTest::newRow("Button9, subject V") << "Button9" << 5;
        QTest::newRow("Button10, subject VI") << "Button10" << 6;
        QTest::newRow("Button11, subject VII") << "Button11" << 7;
        QTest::newRow("Button12, subject VIII") << "Button12" << 8;
        QTest::newRow("Button13, subject IX") << "Button13" << 9;
        QTest::newRow("Button14, subject X") << "Button14" << 10;
    }

    void eachButtonOpensItsSubject()
    {
        QFETCH(QString, button);
        QFETCH(int, k);

        FormFixture f;
        prepareSubjects(f);
        QTest::mouseClick(f.form->findChild<QPushButton *>(button), Qt::LeftButton);

        TForm7 *editor = openWindow<TForm7>(f.form, "Form7");
        QVERIFY(editor);
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QCOMPARE(editor->windowTitle(), QStringLiteral(" ") + subjectName(k) + QStringLiteral(" "));
        // OTAZKAINDEX holds the subject the editor was opened for.
        QCOMPARE(int(f.form->generator().state().OTAZKAINDEX), k);
        QCOMPARE(control<QPlainTextEdit>(editor, "Memo1")->toPlainText(),
                 QStringLiteral("1: Prvá otázka %1\n3: Tretia otázka %1").arg(k));   // "w" slots skipped
        // While the editor is open the main form is disabled; other tests check that it is enabled
        // again after confirming or closing.
        QVERIFY(!f.form->isEnabled());
        QVERIFY(editor->isEnabled());
        QVERIFY(control<QPlainTextEdit>(editor, "Memo1")->isEnabled());
        QVERIFY(control<QPushButton>(editor, "Button1")->isEnabled());
    }

    void editorWindow()
    {
        FormFixture f;
        prepareSubjects(f);
        TForm7 *w = openEditor(f, 1);
        QVERIFY(QTest::qWaitForWindowExposed(w));

        // Fixed size 800 × 637: the text area takes the top 510 pixels, and the buttons share the
        // 127-pixel strip below it.
        kvz::testing::verifyFixedCloseOnlyWindow(w, QSize(800, 637), kMoneyGreen);
        // A failed comparison inside the helper returns only from the helper, so the test checks
        // currentTestFailed and stops itself.
        if (QTest::currentTestFailed())
            return;
        // The editor is centred over the main form, allowing up to 40 pixels of Manhattan distance
        // between the two centres.
        QVERIFY((w->frameGeometry().center() - f.form->frameGeometry().center()).manhattanLength() <= 40);

        QCOMPARE(control<QPlainTextEdit>(w, "Memo1")->objectName(), QStringLiteral("Memo1"));
        QCOMPARE(control<QPlainTextEdit>(w, "Memo1")->geometry(), QRect(0, 0, 800, 510));
        QCOMPARE(control<QPlainTextEdit>(w, "Memo1")->font().family(), QStringLiteral("Arial"));
        QCOMPARE(control<QPlainTextEdit>(w, "Memo1")->font().pixelSize(), 13);
        QCOMPARE(control<QPlainTextEdit>(w, "Memo1")->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(control<QPlainTextEdit>(w, "Memo1")->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(control<QPlainTextEdit>(w, "Memo1")->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

        QCOMPARE(control<QPushButton>(w, "Button1")->objectName(), QStringLiteral("Button1"));
        QCOMPARE(control<QPushButton>(w, "Button1")->text(), QStringLiteral("POTVRDIŤ ?!"));
        QCOMPARE(control<QPushButton>(w, "Button1")->font().family(), QStringLiteral("Arial"));
        QVERIFY(control<QPushButton>(w, "Button1")->font().bold());
        QCOMPARE(control<QPushButton>(w, "Button1")->font().pixelSize(), 16);
        QCOMPARE(control<QPushButton>(w, "Button1")->palette().color(QPalette::ButtonText), QColor(Qt::red));
        const QRect button = control<QPushButton>(w, "Button1")->geometry();
        QVERIFY(QRect(400, 510, 400, 127).contains(button));   // lower right, below the text area

        QCOMPARE(control<QPushButton>(w, "Button2")->text(), QStringLiteral("Načítať zo súboru…"));
        QVERIFY(QRect(0, 510, 400, 127).contains(control<QPushButton>(w, "Button2")->geometry()));   // lower left
        // Wrapping at the widget width is what longLinesWrap relies on.
        QCOMPARE(control<QPlainTextEdit>(w, "Memo1")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    // A long question wraps on the screen; its text keeps its one line.
    void longLinesWrap()
    {
        FormFixture f;
        prepareSubjects(f);
        TForm7 *editor = openEditor(f, 1);
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        // Forty repeats make one line far wider than the 800-pixel text area.
        QString line = QStringLiteral("1) ");
        for (int i = 0; i < 40; ++i)
            line += QStringLiteral("Opíšte príčiny a dôsledky ");
        control<QPlainTextEdit>(editor, "Memo1")->setPlainText(line);
        QCoreApplication::processEvents();
        // A horizontal scroll bar maximum of 0 means nothing scrolls sideways, so the text
        // wrapped.
        QCOMPARE(control<QPlainTextEdit>(editor, "Memo1")->horizontalScrollBar()->maximum(), 0);
        // The one text block is laid out over more than five visual lines.
        QVERIFY(control<QPlainTextEdit>(editor, "Memo1")->document()->firstBlock().layout()->lineCount() > 5);
        // What the editor hands over on confirming is the one line as typed.
        QObject::disconnect(editor, &TForm7::confirmed, nullptr, nullptr);
        QSignalSpy confirmed(editor, &TForm7::confirmed);
        QTest::mouseClick(control<QPushButton>(editor, "Button1"), Qt::LeftButton);
        QCOMPARE(confirmed.size(), 1);
        QCOMPARE(confirmed.at(0).at(0).toString(), line);
        editor->close();
    }

    void escapeClosesLikeTheCloseBox()
    {
        FormFixture f;
        prepareSubjects(f);
        TForm1 &w = *f.form;
        const SubjectSnapshot before = SubjectSnapshot::of(w, 2);
        QPointer<TForm7> editor = openEditor(f, 2);
        QVERIFY(QTest::qWaitForWindowActive(editor));
        control<QPlainTextEdit>(editor, "Memo1")->setPlainText(QStringLiteral("1) Nová otázka"));
        QTest::keyClick(control<QPlainTextEdit>(editor, "Memo1"), Qt::Key_Escape);
        // Escape destroys the editor asynchronously, so the test waits for the QPointer to clear
        // before checking the main form.
        QTRY_VERIFY(!editor);
        QVERIFY(w.isEnabled());
        QVERIFY(SubjectSnapshot::of(w, 2) == before);
    }

    // The list of "maturita-dejepis.txt", pasted and confirmed: the preview shows
    // both readings; its default stores the 30 questions, the other choice the
    // stored form's own result, and going back stores nothing.
    void maturitaList_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("default: numbers at line starts") << int(Choice::StoreLineStart);
        QTest::newRow("numbers anywhere") << int(Choice::StoreAnywhere);
        QTest::newRow("back to the editor") << int(Choice::BackToEditor);
    }

    void maturitaList()
    {
        QFETCH(int, choice);
        FormFixture f;
        prepareSubjects(f);
        TForm1 &w = *f.form;
        const SubjectSnapshot before = SubjectSnapshot::of(w, 1);
        const QuestionFile file = readQuestionFile(fixture("maturita-dejepis.txt"));
        QVERIFY(file.loaded());

        // What the stored form's rule alone makes of the list.
        GeneratorState partState;
        // A fresh GeneratorState shows what the "numbers anywhere" rule alone makes of the file:
        // applyQuestionList returns the "to" text it would set. More than 30 texts proves this
        // reading differs from the 30 line-start questions.
        const QString partTo = applyQuestionList(partState, 1, questionListLines(file.text));
        QStringList partTexts;
        for (int n = 1; n <= kQuestions && partState.OTAZKYX.hasText(1, n); ++n)
            partTexts << QString::fromUtf8(partState.OTAZKYX.text(1, n));
        QVERIFY(partTexts.size() > 30);

        QPointer<TForm7> editor = openEditor(f, 1);
        paste(editor, file.text);
        PreviewSeen seen;
        // The answer is queued before the Button1 click that shows the preview.
        answerPreview(*f.prompts, Choice(choice), &seen);
        QTest::mouseClick(control<QPushButton>(editor, "Button1"), Qt::LeftButton);

        // Exactly one dialog, the preview, appears between confirming and storing.
        QCOMPARE(f.prompts->dialogs, QStringList{"QuestionListPreview"});
        QVERIFY(seen.defaultIsLineStart);
        QVERIFY(seen.resizable);
        QVERIFY2(seen.summary.contains(QStringLiteral("otázok je 30")), qPrintable(seen.summary));
        // The summary names both counts, the 30 line-start questions and the count from the other
        // reading.
        QVERIFY2(seen.summary.contains(QStringLiteral("otázok je ") + partTo), qPrintable(seen.summary));
        QCOMPARE(seen.lineStartTab, QStringLiteral("Čísla na začiatku riadkov (otázok: 30)"));
        QCOMPARE(seen.anywhereTab, QStringLiteral("Čísla aj vnútri riadkov (otázok: %1)").arg(partTo));
        QVERIFY(seen.lineStartList.contains(QStringLiteral("19: Začiatok 2. svetovej vojny 1. 9. 1939 a jej priebeh v Európe.")));
        // The line-start list also notes a number that stands inside a line.
        QVERIFY(seen.lineStartList.contains(QStringLiteral("číslo „2.“ stojí vnútri riadku")));

        // Going back keeps the editor open with the pasted text, keeps the main form disabled and
        // leaves subject 1 untouched.
        if (choice == Choice::BackToEditor) {
            QVERIFY(editor);
            QCOMPARE(control<QPlainTextEdit>(editor, "Memo1")->toPlainText(), file.text);
            QVERIFY(!w.isEnabled());
            QVERIFY(SubjectSnapshot::of(w, 1) == before);
            editor->close();
            return;
        }
        QTRY_VERIFY(!editor);
        QVERIFY(w.isEnabled());
        if (choice == Choice::StoreLineStart) {
            QCOMPARE(subjectControls(w, 1).toEdit->text(), QStringLiteral("30"));
            QCOMPARE(w.generator().state().kon(1), 30);
            const QStringList texts = storedTexts(w, 1);
            QCOMPARE(texts.size(), 30);
            // Indexes are 0-based: texts[14] is question 15, renumbered as "15: ".
            QCOMPARE(texts[14], QStringLiteral("15: Príčiny a priebeh 1. svetovej vojny; sarajevský atentát 28. 6. 1914."));
            QCOMPARE(texts[22], QStringLiteral("23: Studená vojna: rozdelenie sveta v 2. pol. 20. stor."));
        } else {
            // The "anywhere" choice stores exactly what applyQuestionList produced on the fresh
            // state.
            QCOMPARE(subjectControls(w, 1).toEdit->text(), partTo);
            QCOMPARE(storedTexts(w, 1), partTexts);
        }
    }

    // "Načítať zo súboru…": the file's list fills the editor, every Slovak
    // letter right, and is confirmed as if typed.
    void loadFromFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("third");
        QTest::addColumn<bool>("numberedNote");
        // A sentence containing many Slovak accented letters, for checking that each one is
        // decoded correctly.
        const QString pangram =
            QStringLiteral("Kŕdeľ šťastných ďatľov učí pri ústí Váhu mĺkveho koňa obhrýzať kôru a žrať čerstvé mäso.");
        // The Windows-1250 file has 3 questions and no numbering note. The two documents have 6
        // questions, and their summary mentions 3 automatically numbered paragraphs.
        QTest::newRow("Windows-1250 text") << fixture("slovak-windows1250.txt") << 3
                                           << QStringLiteral("3: Začiatok 2. svetovej vojny 1. 9. 1939.") << false;
        QTest::newRow("Word document") << fixture("otazky.docx") << 6 << QStringLiteral("3: ") + pangram << true;
        QTest::newRow("Writer document") << fixture("otazky.odt") << 6 << QStringLiteral("3: ") + pangram << true;
    }

    void loadFromFile()
    {
        QFETCH(QString, file);
        QFETCH(int, questions);
        QFETCH(QString, third);
        QFETCH(bool, numberedNote);
        FormFixture f;
        prepareSubjects(f);
        TForm1 &w = *f.form;
        QPointer<TForm7> editor = openEditor(f, 4);

        // The queued name answers the file dialog that Button2 opens.
        f.prompts->readNames.enqueue(file);
        QTest::mouseClick(control<QPushButton>(editor, "Button2"), Qt::LeftButton);
        // The filter is recorded as description|pattern pairs separated by "|", with plain text
        // first.
        QCOMPARE(f.prompts->readFilters,
                 QStringList{"Znenie otázok (.txt) |*.txt|Všetky súbory|*.*|Dokument Word (.docx)|*.docx|"
                             "Dokument Writer (.odt)|*.odt"});
        QVERIFY(f.prompts->warnings.isEmpty());
        // The editor shows exactly what readQuestionFile decodes from the same file.
        QCOMPARE(control<QPlainTextEdit>(editor, "Memo1")->toPlainText(), readQuestionFile(file).text);

        PreviewSeen seen;
        answerPreview(*f.prompts, Choice::StoreLineStart, &seen);
        QTest::mouseClick(control<QPushButton>(editor, "Button1"), Qt::LeftButton);
        QTRY_VERIFY(!editor);
        QCOMPARE(seen.summary.contains(QStringLiteral("Počet odsekov, ktoré dokument čísluje automaticky: 3.")), numberedNote);
        QCOMPARE(subjectControls(w, 4).toEdit->text(), QString::number(questions));
        const QStringList texts = storedTexts(w, 4);
        QCOMPARE(texts.size(), questions);
        QCOMPARE(texts[2], third);
        if (questions == 6)
            QCOMPARE(texts[5], QStringLiteral("6:\tŠŤASTIE, ĽUDIA, ŽIAK, ČAS, ĎALŠÍ, ŇUFÁK, ÄÔĹŔ"));
    }

    void fileThatCannotBeLoadedChangesNothing()
    {
        FormFixture f;
        prepareSubjects(f);
        QTemporaryDir dir;
        QFile binary(dir.filePath("obrazok.png"));
        QVERIFY(binary.open(QIODevice::WriteOnly));
        // The length is given explicitly, so the embedded zero bytes are kept in the 16 bytes
        // written.
        binary.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        binary.close();

        QPointer<TForm7> editor = openEditor(f, 1);
        const QString shown = control<QPlainTextEdit>(editor, "Memo1")->toPlainText();
        // The first click gets the binary file and the second an empty name. A single warning
        // afterwards shows that the cancelled dialog warns of nothing.
        f.prompts->readNames << binary.fileName() << QString();   // then a cancelled dialog
        QTest::mouseClick(control<QPushButton>(editor, "Button2"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(editor, "Button2"), Qt::LeftButton);
        QCOMPARE(f.prompts->warnings,
                 QStringList{"Súbor „obrazok.png“ nie je text ani dokument Word (.docx) či Writer (.odt). "
                             "Zvoľte súbor so zoznamom otázok."});
        QCOMPARE(control<QPlainTextEdit>(editor, "Memo1")->toPlainText(), shown);
        QVERIFY(editor);
        editor->close();
    }

    void confirmWritesOnlyItsSubject_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("kon");
        QTest::addColumn<QStringList>("texts");   // slots 1.. that hold text; the rest hold "w"
        QTest::addColumn<bool>("preview");        // shown first, and its default taken

        QTest::newRow("two questions") << "1) Prvá otázka\n2) Druhá otázka" << "2" << 2
                                       << QStringList{"1: Prvá otázka", "2: Druhá otázka"} << false;
        // Both rows store no text and kon 0, but an empty area expects "to" to be "10", while text
        // without numbers expects "0".
        QTest::newRow("empty text area") << "" << "10" << 0 << QStringList{} << false;
        QTest::newRow("no question number") << "Otázky bez čísel" << "0" << 0 << QStringList{} << false;
        // Worked case: "Úvod" before the first number is dropped, "b" joins A without a space into
        // "Ab", and typed numbers 5 and 7 (with ")" and ".") become 1 and 2.
        QTest::newRow("typed numbers renumbered, lines joined")
            << "Úvod\n5) A\nb\n7. C" << "2" << 2 << QStringList{"1: Ab", "2: C"} << false;
        QTest::newRow("no-break space kept") << QStringLiteral("1)\u00a0Kto?") << "1" << 1
                                             << QStringList{QStringLiteral("1:\u00a0Kto?")} << false;
        // The ordinal "2." inside a line is why this row expects the preview.
        QTest::newRow("ordinal inside a question")
            << "1) Príčiny 2. svetovej vojny\n2) Vznik SR" << "2" << 2
            << QStringList{"1: Príčiny 2. svetovej vojny", "2: Vznik SR"} << true;
        QStringList fiveHundred;
        for (int n = 1; n <= 500; ++n)
            fiveHundred << QStringLiteral("%1: Otázka %1").arg(n);
        // 501 listed questions fill the 500 slots; the 501st is dropped, and "to" becomes "500".
        QTest::newRow("501 questions") << numberedList(501) << "500" << 500 << fiveHundred << true;
    }

    void confirmWritesOnlyItsSubject()
    {
        QFETCH(QString, typed);
        QFETCH(QString, to);
        QFETCH(int, kon);
        QFETCH(QStringList, texts);
        QFETCH(bool, preview);

        FormFixture f;
        prepareSubjects(f);
        TForm1 &w = *f.form;
        // The middle subject, so that subjects on both sides are checked as unchanged.
        const int k = 3;
        // The answer is queued only when a preview is expected; the dialog count checked later
        // fails the row if an unexpected preview appeared.
        if (preview)
            answerPreview(*f.prompts, Choice::StoreLineStart);
        std::array<SubjectSnapshot, kSubjects> before;
        for (int j = 1; j <= kSubjects; ++j)
            before[static_cast<size_t>(j - 1)] = SubjectSnapshot::of(w, j);

        QPointer<TForm7> editor = openEditor(f, k);
        control<QPlainTextEdit>(editor, "Memo1")->setPlainText(typed);
        QTest::mouseClick(control<QPushButton>(editor, "Button1"), Qt::LeftButton);

        // Checked right after the click, before waiting for the editor to be destroyed.
        QVERIFY(w.isEnabled());
        QTRY_VERIFY(!editor);
        QCOMPARE(subjectControls(w, k).toEdit->text(), to);
        QCOMPARE(w.generator().state().kon(k), kon);
        // Every slot past the expected texts must hold "w", so a longer old list leaves no stray
        // texts.
        for (int n = 1; n <= kQuestions; ++n) {
            const QString expected = n <= texts.size() ? texts[n - 1] : QStringLiteral("w");
            QCOMPARE(QString::fromUtf8(w.generator().state().OTAZKYX.text(k, n)), expected);
        }
        QCOMPARE(f.prompts->dialogs.size(), preview ? 1 : 0);
        // Confirming changes "to" but never the "from" field.
        QCOMPARE(subjectControls(w, k).fromEdit->text(), before[k - 1].from);
        for (int j = 1; j <= kSubjects; ++j) {
            if (j != k)
                QVERIFY2(SubjectSnapshot::of(w, j) == before[static_cast<size_t>(j - 1)], qPrintable(QString::number(j)));
        }
    }

    void closeBoxChangesNothing()
    {
        FormFixture f;
        prepareSubjects(f);
        TForm1 &w = *f.form;
        const SubjectSnapshot before = SubjectSnapshot::of(w, 2);

        QPointer<TForm7> editor = openEditor(f, 2);
        control<QPlainTextEdit>(editor, "Memo1")->setPlainText(QStringLiteral("1) Nová otázka"));
        editor->close();

        QVERIFY(w.isEnabled());
        QTRY_VERIFY(!editor);
        QVERIFY(SubjectSnapshot::of(w, 2) == before);

        // Reopening shows the stored texts, not the abandoned edit.
        editor = openEditor(f, 2);
        QCOMPARE(control<QPlainTextEdit>(editor, "Memo1")->toPlainText(), QStringLiteral("1: Prvá otázka 2\n3: Tretia otázka 2"));
        editor->close();
    }

    // The "n: text" form the editor shows for a confirmed list must confirm back to the same
    // snapshot, so reopening and confirming changes nothing.
    void reopenedListConfirmsToTheSameTexts()
    {
        FormFixture f;
        // One subject left without texts, so the editor opens empty.
        f.showGenerator(1);
        TForm1 &w = *f.form;
        QPointer<TForm7> editor = openEditor(f, 1);
        QVERIFY(control<QPlainTextEdit>(editor, "Memo1")->toPlainText().isEmpty());   // a subject without texts
        control<QPlainTextEdit>(editor, "Memo1")->setPlainText(QStringLiteral("1) Prvá otázka\n2) Druhá otázka"));
        QTest::mouseClick(control<QPushButton>(editor, "Button1"), Qt::LeftButton);
        QTRY_VERIFY(!editor);
        const SubjectSnapshot confirmed = SubjectSnapshot::of(w, 1);

        editor = openEditor(f, 1);
        QCOMPARE(control<QPlainTextEdit>(editor, "Memo1")->toPlainText(), QStringLiteral("1: Prvá otázka\n2: Druhá otázka"));
        QTest::mouseClick(control<QPushButton>(editor, "Button1"), Qt::LeftButton);
        QTRY_VERIFY(!editor);
        QVERIFY(SubjectSnapshot::of(w, 1) == confirmed);
    }

    void pastedListShowsInTheResultsWindow()
    {
        FormFixture f;
        f.showGenerator(2);
        TForm1 &w = *f.form;
        const QStringList questions = {
            QStringLiteral("Vysvetlite Ohmov zákon a uveďte príklad."),
            QStringLiteral("Čo je elektrický odpor? Ako závisí od teploty?"),
            QStringLiteral("Popíšte sériové a paralelné zapojenie rezistorov."),
            QStringLiteral("Ľudská bezpečnosť pri práci s elektrinou: zásady."),
        };
        // A title line without a number is dropped, and "n. " numbering is read like "n) ", so
        // four questions are stored.
        QString list = QStringLiteral("Otázky z elektrotechniky\n");
        for (int n = 1; n <= questions.size(); ++n)
            list += QStringLiteral("%1. %2\n").arg(n).arg(questions[n - 1]);

        QPointer<TForm7> editor = openEditor(f, 1);
        QApplication::clipboard()->setText(list);
        control<QPlainTextEdit>(editor, "Memo1")->setFocus();
        control<QPlainTextEdit>(editor, "Memo1")->paste();
        if (control<QPlainTextEdit>(editor, "Memo1")->toPlainText() != list)   // a platform without a clipboard
            control<QPlainTextEdit>(editor, "Memo1")->insertPlainText(list);
        QCOMPARE(control<QPlainTextEdit>(editor, "Memo1")->toPlainText(), list);
        QTest::mouseClick(control<QPushButton>(editor, "Button1"), Qt::LeftButton);
        QTRY_VERIFY(!editor);
        QCOMPARE(subjectControls(w, 1).toEdit->text(), QStringLiteral("4"));

        // With CheckBox11 checked, a draw opens the results window Form6, which the next lines
        // check.
        control<QCheckBox>(w, "CheckBox11")->setChecked(true);
        f.drawOnce();
        QVERIFY(openWindow<TForm6>(w, "Form6"));
        const int n = f.number(1).toInt();
        QVERIFY(n >= 1 && n <= 4);
        TForm6 *results = openWindow<TForm6>(w, "Form6");
        QCOMPARE(control<QLabel>(results, "Label1")->text(), QString::number(n));
        QCOMPARE(control<QPlainTextEdit>(results, "Memo1")->toPlainText(),
                 QStringLiteral("%1: %2").arg(n).arg(questions[n - 1]));
        QVERIFY(control<QPlainTextEdit>(results, "Memo2")->toPlainText().isEmpty());   // subject II has no texts
        results->close();
    }

    // A list without numbers stores "to" as "0". Start then warns, clears the field, does not draw
    // and leaves the history empty.
    void listWithoutNumbersIsRefusedByStart()
    {
        FormFixture f;
        f.showGenerator(4);
        TForm1 &w = *f.form;
        QPointer<TForm7> editor = openEditor(f, 1);
        control<QPlainTextEdit>(editor, "Memo1")->setPlainText(QStringLiteral("Žiadne čísla otázok"));
        QTest::mouseClick(control<QPushButton>(editor, "Button1"), Qt::LeftButton);
        QTRY_VERIFY(!editor);
        QCOMPARE(subjectControls(w, 1).toEdit->text(), QStringLiteral("0"));

        QTest::mouseClick(control<QPushButton>(w, "Button1"), Qt::LeftButton);
        QCOMPARE(f.prompts->warnings, QStringList{QStringLiteral("Chybné zadanie hodnoty!!!")});
        QVERIFY(subjectControls(w, 1).toEdit->text().isEmpty());
        QVERIFY(!w.isDrawing());
        QVERIFY(f.history(1).isEmpty());
    }
};

// Builds a QApplication and runs every private slot as a test, together with its _data rows.
QTEST_MAIN(QuestionEditorTest)
#include "tst_question_editor.moc"
