/*
 * Drives the exam form through FormFixture and scripted prompts to check the exam protocol, the
 * draw journal and class-list loading. prepareExam sets a journal folder and builds two subjects
 * of thirty questions each. The tests then draw, save and close or reopen the file, and print the
 * protocol either to a QPrinter set to PDF output or straight to a PDF. The PDF's text is pulled
 * out with pdftotext and searched. Every prompt answer must be queued on f.prompts before the
 * click that consumes it, because each queue is read in order by the next dialog of its kind.
 * Other tests tamper with the saved file, the journal or the class-list file and check the warning
 * shown and the protocol that results.
 */
#include "app/class_list_dialog.h"
#include "app/bounded_file.h"
#include "files/file_texts.h"
#include "app/read_texts.h"
#include "files/generator_file.h"
#include "files/record_codec.h"
#include "journal/candidate_texts.h"
#include "journal/draw_journal.h"
#include "journal/journal_entry.h"
#include "journal/journal_texts.h"
#include "journal/journal_verify.h"
#include "journal/protocol_texts.h"
#include "results/question_texts.h"
#include "results/tform6.h"
#include "support/form_fixture.h"
#include "support/hostile_files.h"
#include "support/pdf_tools.h"
#include "support/zip_writer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace kvz;
using namespace kvz::testing;

namespace {

// Runs pdftotext with -layout and "-" as the output, so the text comes back on stdout with each
// page's columns kept on their lines. Callers skip or guard on popplerAvailable() first.
QString pdfText(const QString &pdf)
{
    return QString::fromUtf8(popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

// Indexed by subject number minus one. The names also form the "[Name n]" tags that are counted in
// the protocol.
const QStringList kSubjectNames{QStringLiteral("Matematika"), QStringLiteral("Fyzika")};

// Question n of a subject: its first words say which one it is, the rest is long
// enough to be wrapped.
QString questionText(int k, int n)
{
    // For example, questionText(2, 7) starts with "[Fyzika 7]". The leading space and the closing
    // bracket keep "[Fyzika 5]" from matching inside "[Fyzika 15]", so tag counts stay exact.
    return QStringLiteral("[%1 %2] Vysvetlite pojem, uveďte príklad z praxe a porovnajte ho s podobnými "
                          "pojmami, ktoré poznáte z predchádzajúcich ročníkov štúdia")
        .arg(kSubjectNames.at(k - 1))
        .arg(n);
}

// Returns the last non-empty line without its newline, or an empty array if the file cannot be
// opened or holds only newlines.
QByteArray lastLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    // Drops the empty pieces left by trailing newlines. For example, "a\nb\n" splits into "a", "b"
    // and "", so the result is "b".
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.isEmpty() ? QByteArray() : lines.last();
}

// A new generator of two subjects with thirty questions each, journaled in `folder`.
void prepareExam(FormFixture &f, const QString &folder)
{
    // The journal folder is set first, before the new generator exists and before any draw.
    f.form->startJournal(folder);
    f.form->MenuItem6Click();
    // Selects two subjects through subject 2's count button before either subject's controls are
    // filled in.
    subjectControls(f.form, 2).countButton->setChecked(true);
    for (int k = 1; k <= 2; ++k) {
        const SubjectControls s = subjectControls(f.form, k);
        s.nameEdit->setText(kSubjectNames.at(k - 1));
        QStringList list;
        for (int n = 1; n <= 30; ++n)
            list << QStringLiteral("%1: %2").arg(n).arg(questionText(k, n));
        // Each line reads "n: text". The parsed list is applied to subject k's state, and the
        // returned text goes into that subject's toEdit field.
        s.toEdit->setText(applyQuestionList(f.form->generator().state(), k, questionListLines(list.join(u'\n'))));
    }
}

// The exam protocol with `header`, saved through "Uložiť PDF…" as `pdf`.
void protocolPdf(FormFixture &f, const ProtocolHeader &header, const QString &pdf)
{
    // The queued handler overwrites the dialog's header with `header` and picks PDF output. The
    // name queued next answers the save prompt that follows.
    f.prompts->protocolHeaders.enqueue([header](ProtocolHeader &h) {
        h = header;
        return ProtocolOutput::Pdf;
    });
    f.prompts->pdfNames.enqueue(pdf);
    f.form->examProtocolClick();
}

} // namespace

// Each slot builds its own FormFixture, so the tests share no form state. They share only m_dir.
class ExamProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    void sessionWithClassList_data();
    void sessionWithClassList();
    void headerIsRememberedAndPdfSavedDirectly();
    void openWarnsWhenFileAndJournalDisagree();
    void journalThatCannotBeWrittenIsReportedOnce();
    void resultsWindowNamesTheCandidate();
    void dayGoesOnAfterCloseAndOpen();
    void printedFingerprintChecksTheFile();
    void classListFromFile_data();
    void classListFromFile();
    void openWithOddJournal_data();
    void openWithOddJournal();

private:
    // Temporary folder shared by all the tests in this object. Each test uses its own subfolder or
    // file name inside it so that they do not collide.
    QTemporaryDir m_dir;
};

// The 300-draw row, against thirty questions per subject, forces numbers to repeat and the
// protocol to run over several pages.
void ExamProtocolTest::sessionWithClassList_data()
{
    QTest::addColumn<int>("draws");
    QTest::addColumn<QString>("paper");
    QTest::newRow("1 draw, A4") << 1 << "A4";
    QTest::newRow("30 draws, A4") << 30 << "A4";
    QTest::newRow("300 draws, Letter") << 300 << "Letter";
}

void ExamProtocolTest::sessionWithClassList()
{
    QFETCH(int, draws);
    QFETCH(QString, paper);
    // Any paper name other than "A4" maps to Letter.
    const QPageSize::PageSizeId size = paper == QLatin1String("A4") ? QPageSize::A4 : QPageSize::Letter;
    if (!popplerAvailable())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // KVZ_PROTOCOL_PDFS keeps the session's files and protocols for a look.
    const QString out = qEnvironmentVariableIsSet("KVZ_PROTOCOL_PDFS") ? qEnvironmentVariable("KVZ_PROTOCOL_PDFS")
                                                                        : m_dir.path();
    // One subfolder per draw count, so that rows kept under KVZ_PROTOCOL_PDFS do not overwrite
    // each other.
    const QDir dir(QDir(out).filePath(QStringLiteral("session-%1").arg(draws)));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    FormFixture f;
    prepareExam(f, dir.filePath(QStringLiteral("dennik")));

    QStringList names;
    for (int i = 1; i <= draws; ++i)
        names << QStringLiteral("Ďurovič%1").arg(i, 3, 10, QChar(u'0'));
    // The handler hands back the whole list and accepts it. The form then puts the first name in
    // the Študent field.
    f.prompts->classLists.enqueue([names](QStringList &list) {
        list = names;
        return true;
    });
    f.form->classListClick();
    QLineEdit *student = control<QLineEdit>(f.form, "StudentEdit");
    QCOMPARE(student->text(), names.first());

    // Every draw: the candidate in the field, and the numbers shown at STOP.
    QList<std::pair<QString, QStringList>> drawn;
    // The candidate is read before drawOnce because the draw moves the field on to the next name.
    for (int i = 0; i < draws; ++i) {
        const QString candidate = student->text();
        f.drawOnce();
        drawn.append({candidate, {f.number(1), f.number(2)}});
        QCOMPARE(candidate, names.at(i));
    }
    QCOMPARE(student->text(), QString());   // the list is used up

    const QString kvz = dir.filePath(QStringLiteral("skuska.kvz"));
    f.saveAs(kvz);
    // Save As writes the journal beside the file under the name kvz + ".dennik".
    QVERIFY(QFile::exists(kvz + QStringLiteral(".dennik")));

    ProtocolHeader header;
    header.school = QStringLiteral("Stredná odborná škola Žilina");
    header.exam = QStringLiteral("Maturitná skúška");
    header.className = QStringLiteral("IV.B");
    header.date = QStringLiteral("14. 6. 2026");
    header.chair = QStringLiteral("Mgr. Žofia Kováčová");   // "fi": no ligature hides the name from a search
    header.members = QStringList{QStringLiteral("Ing. Peter Horák"), QStringLiteral("PaedDr. Oľga Šimková")};
    const QString pdf = dir.filePath(QStringLiteral("protokol-%1-%2.pdf").arg(draws).arg(paper));
    // Removes any earlier output so that a folder kept through KVZ_PROTOCOL_PDFS cannot pass the
    // test with an old PDF.
    QFile::remove(pdf);
    f.prompts->protocolHeaders.enqueue([header](ProtocolHeader &h) {
        h = header;
        return ProtocolOutput::Printer;
    });
    // Sends the printer path to a PDF file of the row's paper size, so that the printed protocol
    // can be read back.
    f.prompts->printerSetups.enqueue([pdf, size](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(size));
        return true;
    });
    f.form->examProtocolClick();
    QVERIFY2(f.prompts->errors.isEmpty(), qPrintable(f.prompts->errors.join(u'\n')));

    const QString text = pdfText(pdf);
    // Collapses all whitespace to single spaces, so phrases that -layout wrapped or spread across
    // columns can still be matched.
    const QString flat = QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    QVERIFY(text.contains(protocol_text::kTitle));
    // Members are left out of this list. They are checked on the signature lines further down.
    for (const QString &part : {header.school, header.exam, header.className, header.date, header.chair})
        QVERIFY2(text.contains(part), qPrintable(part));

    // Every candidate once, every question as often as its number was drawn.
    QMap<QString, int> expected;
    // Each candidate must appear exactly once. Each drawn number adds one to its subject's tag.
    // For example, if subject 1 drew 5, 5 and 9, then "[Matematika 5]" is expected twice and
    // "[Matematika 9]" once.
    for (const auto &[candidate, numbers] : drawn) {
        QCOMPARE(text.count(candidate), 1);
        for (int k = 1; k <= 2; ++k)
            ++expected[QStringLiteral("[%1 %2]").arg(kSubjectNames.at(k - 1), numbers.at(k - 1))];
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(text.count(it.key()) == it.value(), qPrintable(QStringLiteral("%1: %2 times, %3 expected")
                                                                   .arg(it.key()).arg(text.count(it.key()))
                                                                   .arg(it.value())));
    // The whole question text is there, wrapped.
    QVERIFY(flat.contains(QStringLiteral("z predchádzajúcich ročníkov štúdia")));

    // The last page: the fingerprint of the journal's last entry, which is
    // the header this print wrote, and the signature lines.
    const QString fingerprint = groupedHash(entryHash(lastLine(kvz + QStringLiteral(".dennik"))));
    // The grouped fingerprint is 79 characters: two halves of eight four-digit groups, 39
    // characters each, joined by '-'. left(39) and mid(40) check each half on its own and skip the
    // joining dash at index 39, so a line break between the halves does not matter.
    QVERIFY2(text.contains(fingerprint.left(39)) && text.contains(fingerprint.mid(40)), qPrintable(fingerprint));
    QVERIFY(flat.contains(protocol_text::kSignatureChair + QStringLiteral(": ") + header.chair));
    for (const QString &member : header.members)
        QVERIFY(flat.contains(protocol_text::kSignatureMember + QStringLiteral(": ") + member));
    const int pages = pdfPageCount(pdf);
    QVERIFY(pages >= 1);
    // The last page's footer carries the page count twice. The regex then finds one "strana N z
    // <pages>" per page.
    QVERIFY(text.contains(protocol_text::kPageNumber.arg(pages).arg(pages)));
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("strana \\d+ z %1").arg(pages))), pages);
    if (draws == 300)
        QVERIFY(pages > 5);

    // Whoever holds the paper can check the file.
    const JournalCheck check = verifyGeneratorFile(kvz);
    QVERIFY2(check.holds, qPrintable(check.lines.join(u'\n')));
    QVERIFY(check.lines.join(u'\n').contains(fingerprint));
}

void ExamProtocolTest::headerIsRememberedAndPdfSavedDirectly()
{
    const QDir dir(m_dir.filePath(QStringLiteral("header")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    FormFixture f;
    prepareExam(f, dir.filePath(QStringLiteral("dennik")));
    control<QLineEdit>(f.form, "StudentEdit")->setText(QStringLiteral("Jana Malá"));
    f.drawOnce();
    const QString kvz = dir.filePath(QStringLiteral("hlavicka.kvz"));
    f.saveAs(kvz);

    ProtocolHeader header;
    header.school = QStringLiteral("Gymnázium Poprad");
    header.chair = QStringLiteral("RNDr. Ján Veľký");
    const QString pdf = dir.filePath(QStringLiteral("hlavicka.pdf"));
    protocolPdf(f, header, pdf);
    QVERIFY2(f.prompts->errors.isEmpty(), qPrintable(f.prompts->errors.join(u'\n')));
    QVERIFY(QFile::exists(pdf));
    // The PDF's existence is checked whether or not pdftotext is present. Only the text checks
    // need it.
    if (popplerAvailable()) {
        const QString text = pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("Gymnázium Poprad")));
        QVERIFY(text.contains(QStringLiteral("Jana Malá")));
        // The protocol names the generator file as well as the school and the candidate.
        QVERIFY(text.contains(QStringLiteral("hlavicka.kvz")));
    }

    // Saved with the file, the header comes back with it.
    f.saveAs(kvz);
    f.prompts->answers << true << false;   // close it; do not save again
    f.form->MenuItem7Click();
    f.form->OtvorKVZ(kvz);
    QCOMPARE(f.form->statusText(2), text::kStatusOpened);
    // Cancel prints nothing. shownHeaders records what the dialog was filled with, and that must
    // be the header read back from the file.
    f.prompts->protocolHeaders.enqueue([](ProtocolHeader &) { return ProtocolOutput::Cancel; });
    f.form->examProtocolClick();
    QCOMPARE(f.prompts->shownHeaders.last(), header);
}

void ExamProtocolTest::openWarnsWhenFileAndJournalDisagree()
{
    const QDir dir(m_dir.filePath(QStringLiteral("disagree")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    FormFixture f;
    prepareExam(f, dir.filePath(QStringLiteral("dennik")));
    f.drawOnce();
    f.drawOnce();
    const QString kvz = dir.filePath(QStringLiteral("zmeneny.kvz"));
    f.saveAs(kvz);
    f.prompts->answers << true << false;
    f.form->MenuItem7Click();

    // A number edited in the file by another program.
    FileReadResult read = readGeneratorFile(kvz);
    QVERIFY(read.ok);
    QByteArray &item = read.record.subject(2).history.last();
    // Always changes the value: a "7" becomes "8" and anything else becomes "7".
    item = item == "7" ? "8" : "7";
    QVERIFY(writeGeneratorFile(kvz, encodeRecord(read.record).bytes).ok);
    f.form->OtvorKVZ(kvz);
    QCOMPARE(f.form->statusText(2), journal_text::kStatusNotMatching);
    // The warning names the subject whose history was changed.
    QVERIFY(f.form->journal()->protocol().warning.contains(QStringLiteral("predmet II.")));

    // The journal gone while the program saved the file with one.
    f.saveAs(kvz);
    f.prompts->answers << true << false;
    f.form->MenuItem7Click();
    // The file was saved with a journal, so removing the journal afterwards must be reported as
    // missing rather than as unjournaled.
    QVERIFY(QFile::remove(kvz + QStringLiteral(".dennik")));
    f.form->OtvorKVZ(kvz);
    QCOMPARE(f.form->statusText(2), journal_text::kStatusJournalMissing);
}

void ExamProtocolTest::journalThatCannotBeWrittenIsReportedOnce()
{
    // A plain file at the journal folder's path, so the folder cannot be created.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked-folder"));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    FormFixture f;
    prepareExam(f, blocked);
    // Exactly one warning appears when the journal fails at start. The repeat check after three
    // draws shows that later draws do not warn again.
    QCOMPARE(f.prompts->warnings.size(), 1);
    QVERIFY(f.prompts->warnings.first().contains(QStringLiteral("Denník žrebovania sa nedá zapísať")));
    for (int i = 0; i < 3; ++i)
        f.drawOnce();
    QCOMPARE(f.prompts->warnings.size(), 1);
    QCOMPARE(f.history(1).size(), 3);   // the draws go on
    // The first Save puts the whole journal beside the file.
    const QString kvz = m_dir.filePath(QStringLiteral("blocked-then-saved.kvz"));
    // The journal check after Save As must hold even though the journal could not be written
    // earlier.
    f.saveAs(kvz);
    const JournalCheck check = verifyGeneratorFile(kvz);
    QVERIFY2(check.holds, qPrintable(check.lines.join(u'\n')));
}

void ExamProtocolTest::resultsWindowNamesTheCandidate()
{
    FormFixture f;
    prepareExam(f, m_dir.filePath(QStringLiteral("results-dennik")));
    // With CheckBox11 checked, the draw is expected to leave a TForm6 window, whose title must end
    // with the candidate's name.
    control<QCheckBox>(f.form, "CheckBox11")->setChecked(true);
    control<QLineEdit>(f.form, "StudentEdit")->setText(QStringLiteral("Tomáš Bielik"));
    f.drawOnce();
    const QList<TForm6 *> windows = f.form->findChildren<TForm6 *>();
    QVERIFY(!windows.isEmpty());
    QVERIFY2(windows.last()->windowTitle().endsWith(QStringLiteral(" – Tomáš Bielik")),
             qPrintable(windows.last()->windowTitle()));
    windows.last()->close();
}

// Close and Open in the middle of the day: the class list and the next
// candidate come back from the journal, nobody is offered twice, and the
// protocol says how far each cycle had gone. The Študent field is locked
// while the numbers spin.
void ExamProtocolTest::dayGoesOnAfterCloseAndOpen()
{
    const QDir dir(m_dir.filePath(QStringLiteral("day")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    FormFixture f;
    prepareExam(f, dir.filePath(QStringLiteral("dennik")));
    const QStringList names{QStringLiteral("Ana"), QStringLiteral("Boris"), QStringLiteral("Cyril"),
                            QStringLiteral("Dana"), QStringLiteral("Eva")};
    f.prompts->classLists.enqueue([names](QStringList &list) {
        list = names;
        return true;
    });
    f.form->classListClick();
    QLineEdit *student = control<QLineEdit>(f.form, "StudentEdit");
    bool lockedWhileSpinning = false;
    // The callback runs in the middle of a draw and records whether the Študent field was
    // read-only and the class-list button was disabled at that moment.
    f.duringDraw(2, [&] {
        lockedWhileSpinning = student->isReadOnly() && !control<QPushButton>(f.form, "ClassListButton")->isEnabled();
    });
    for (int i = 0; i < 3; ++i)
        f.drawOnce();
    QVERIFY(lockedWhileSpinning);
    QVERIFY(!student->isReadOnly());
    // Three of five names were drawn, so the fourth is offered next.
    QCOMPARE(student->text(), QStringLiteral("Dana"));

    const QString kvz = dir.filePath(QStringLiteral("den.kvz"));
    // Saves, closes, dirties the field, then reopens. The class list and the next candidate must
    // come from the file and its journal, not from the field.
    auto closeAndOpen = [&] {
        f.saveAs(kvz);
        f.prompts->answers << true;
        f.form->MenuItem7Click();
        QVERIFY(!f.form->generator().isOpen());
        student->setText(QStringLiteral("niekto"));   // what a closed window's field holds does not count
        f.form->OtvorKVZ(kvz);
        QVERIFY(f.form->generator().isOpen());
    };
    closeAndOpen();
    QCOMPARE(f.form->classList(), names);
    QCOMPARE(student->text(), QStringLiteral("Dana"));
    f.drawOnce();
    f.drawOnce();
    // Dana and Eva were the last two names.
    QCOMPARE(student->text(), QString());   // the list is used up
    closeAndOpen();
    QCOMPARE(student->text(), QString());   // and stays so after Open

    const ExamProtocol protocol = f.form->journal()->protocol();
    QStringList candidates, events;
    // Rows with an empty event are candidate rows. All other rows are cycle events.
    for (const ProtocolRow &row : protocol.rows) {
        if (row.event.isEmpty())
            candidates << row.candidate;
        else
            events << row.event;
    }
    QCOMPARE(candidates, names);
    QCOMPARE(events.count(protocol_text::kFirstCycle), 1);
    // The numbers 3 and 30 match the three draws made before the first Close and each subject's
    // thirty questions.
    for (const QString &subject : {QStringLiteral("I. Matematika"), QStringLiteral("II. Fyzika")})
        QVERIFY2(events.contains(protocol_text::kCycleGoesOn.arg(subject).arg(3).arg(30)), qPrintable(events.join(u'\n')));
}

// The fingerprint on the paper checks the file with `kvz --verify --fingerprint`:
// found while the journal is as printed, not found once its last entry (the
// protocol's header) was changed, which the chain alone cannot show.
void ExamProtocolTest::printedFingerprintChecksTheFile()
{
    if (!popplerAvailable())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QDir dir(m_dir.filePath(QStringLiteral("paper")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    FormFixture f;
    prepareExam(f, dir.filePath(QStringLiteral("dennik")));
    f.drawOnce();
    f.drawOnce();
    const QString kvz = dir.filePath(QStringLiteral("papier.kvz"));
    f.saveAs(kvz);
    ProtocolHeader header;
    header.className = QStringLiteral("4.B");
    const QString pdf = dir.filePath(QStringLiteral("papier.pdf"));
    protocolPdf(f, header, pdf);

    // As a checker reads it off the paper: two lines of eight groups.
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("--fingerprint")));
    QStringList halves;
    // Matches half a fingerprint: eight groups of four lower-case hex digits joined by dashes.
    const QRegularExpression eight(QStringLiteral("[0-9a-f]{4}(?:-[0-9a-f]{4}){7}"));
    for (auto it = eight.globalMatch(text); it.hasNext();)
        halves << it.next().captured();
    QVERIFY(halves.size() >= 2);
    // Takes the last two matches, because the fingerprint is printed on the last page.
    const QString fingerprint = halves.mid(halves.size() - 2).join(u'-');

    auto verify = [&](const QStringList &extra) {
        QProcess program;
        // Runs the built program in verify mode on the saved file and waits up to 60 seconds. It
        // returns the exit code and the standard output.
        program.start(QStringLiteral(KVZ_EXECUTABLE), QStringList{QStringLiteral("--verify"), kvz} + extra);
        program.waitForFinished(60'000);
        return std::pair{program.exitCode(), QString::fromUtf8(program.readAllStandardOutput())};
    };
    const auto [found, said] = verify({QStringLiteral("--fingerprint"), fingerprint});
    QVERIFY2(found == 0, qPrintable(said));
    QVERIFY2(said.contains(journal_text::kFingerprintNothingAfter), qPrintable(said));

    QFile journal(journalPathFor(kvz));
    QVERIFY(journal.open(QIODevice::ReadOnly));
    QByteArray bytes = journal.readAll();
    journal.close();
    // The class from the header is stored in the journal's last entry.
    QVERIFY(bytes.endsWith("\"4.B\"}\n") || bytes.contains("\"class\":\"4.B\""));
    // Edits only the class inside that entry, so the printed fingerprint no longer matches any
    // entry.
    bytes.replace("\"class\":\"4.B\"", "\"class\":\"4.C\"");
    QVERIFY(journal.open(QIODevice::WriteOnly | QIODevice::Truncate));
    journal.write(bytes);
    journal.close();
    QCOMPARE(verify({}).first, 0);   // the chain itself cannot tell
    const auto [changed, saidAfter] = verify({QStringLiteral("--fingerprint"), fingerprint});
    // Exit code 1 together with the not-found text shows that the printed fingerprint caught the
    // edit.
    QVERIFY2(changed == 1, qPrintable(saidAfter));
    QVERIFY(saidAfter.contains(journal_text::kFingerprintResultNotFound));
}

// "Zoznam triedy…", "Načítať zo súboru…": a list that is read replaces the
// form's; a file that is refused is told and leaves the form's list as it was.
void ExamProtocolTest::classListFromFile_data()
{
    // hostile names the kind of special file for makeRowFile; empty means a plain file holding
    // `bytes`. An empty `said` means the file is accepted and `names` is the list expected.
    QTest::addColumn<QString>("hostile");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("said");

    const QStringList read{QStringLiteral("Ján Novák"), QStringLiteral("Žofia Červená")};
    QString utf16 = read.join(u'\n');
    QByteArray marked("\xff\xfe");
    // The two-byte mark followed by the string's raw UTF-16 code units in host byte order.
    marked.append(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2);
    QTest::newRow("UTF-16 with its mark") << "" << marked << read << "";
    // A zip holding only content.xml. Each text:p paragraph is expected to become one name.
    QTest::newRow("Writer document")
        << "" << zipArchive({{"content.xml",
                              "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                              "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>"
                              "<text:p>Ján Novák</text:p><text:p>Žofia Červená</text:p></office:text></office:body>"
                              "</office:document-content>"}})
        << read << "";
    QTest::newRow("fifo") << "fifo" << QByteArray() << QStringList() << read_text::kReasonNotRegular;
    QTest::newRow("link to a device") << "link to device" << QByteArray() << QStringList()
                                      << read_text::kReasonLinkNotRegular;
    QTest::newRow("1 GiB sparse file") << "huge" << QByteArray() << QStringList()
                                       << QStringLiteral("je príliš veľký na zoznam triedy");
    // Starts with the zip signature but is no archive, so it must be refused as a damaged document
    // rather than read as text.
    QTest::newRow("a Word document read as garbage before")
        << "" << QByteArray("PK\x03\x04 not really an archive") << QStringList() << candidate_text::kReasonDamagedDocument;
    QTest::newRow("binary") << "" << QByteArray("\x01\x00\xfe\xff\x00\x10", 6) << QStringList()
                            << candidate_text::kReasonNotText;
}

void ExamProtocolTest::classListFromFile()
{
    QFETCH(QString, hostile);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(QString, said);
    // One file per data row, named after the row's tag.
    const QString path = m_dir.filePath(QStringLiteral("trieda-%1.txt").arg(QTest::currentDataTag()));
    // Skips when the system cannot make this kind of special file.
    if (const QString notMade = makeRowFile(hostile, path, bytes); !notMade.isEmpty())
        QSKIP(qPrintable(notMade));

    FormFixture f;
    prepareExam(f, m_dir.filePath(QStringLiteral("class-list-dennik")));
    // A first list is loaded so that a refused file can be shown to leave it unchanged.
    const QStringList before{QStringLiteral("Pôvodné Meno")};
    f.prompts->classLists.enqueue([before](QStringList &list) {
        list = before;
        return true;
    });
    f.form->classListClick();

    ScriptedPrompts *prompts = f.prompts;
    // The second prompt opens a real ClassListDialog, queues the file for the read prompt, presses
    // Load and returns whatever names the dialog then holds.
    prompts->classLists.enqueue([prompts, path](QStringList &list) {
        ClassListDialog dialog(list, *prompts);
        prompts->readNames.enqueue(path);
        control<QPushButton>(&dialog, "ClassListLoad")->click();
        list = dialog.names();
        return true;
    });
    f.form->classListClick();
    // The read dialog must be offered the class-list filter.
    QCOMPARE(f.prompts->readFilters.last(), candidate_text::kClassListFilter);
    if (said.isEmpty()) {
        QVERIFY2(f.prompts->warnings.isEmpty(), qPrintable(f.prompts->warnings.join(u'\n')));
        QCOMPARE(f.form->classList(), names);
        return;
    }
    QCOMPARE(f.prompts->warnings.size(), 1);
    QCOMPARE(f.prompts->warningTitles.last(), candidate_text::kClassListTitle);
    // The warning names the file in native separators and gives the expected reason.
    QVERIFY2(f.prompts->warnings.last().contains(QDir::toNativeSeparators(path)), qPrintable(f.prompts->warnings.last()));
    QVERIFY2(f.prompts->warnings.last().contains(said), qPrintable(f.prompts->warnings.last()));
    QCOMPARE(f.form->classList(), before);
}

// Open of a file whose journal is something odd, or whose journal ends with an
// entry no program writes, or whose data folder's list of files saved with a
// journal is a pipe: the window opens the file at once, says what is wrong,
// and the protocol is made from the entries that hold.
void ExamProtocolTest::openWithOddJournal_data()
{
    // draws is the number of draws the protocol counts after Open. It is 0 when the journal yields
    // no entry, 2 when the last stop entry is dropped, and 3 when only the saved-files list is
    // odd.
    QTest::addColumn<QString>("odd");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("draws");

    // An odd journal gives no entry; the protocol starts at this Open.
    QTest::newRow("journal is a fifo") << "fifo" << read_text::kReasonNotRegular << 0;
    QTest::newRow("journal is a link to a device") << "link to device" << read_text::kReasonLinkNotRegular << 0;
    QTest::newRow("journal past its bound") << "huge" << QStringLiteral("je príliš veľký na denník žrebovania") << 0;
    QTest::newRow("last stop names subject 11") << "k 11" << journal_text::kEntryBadSubject.arg(11) << 2;
    QTest::newRow("last stop names subject 0") << "k 0" << journal_text::kEntryBadSubject.arg(0) << 2;
    QTest::newRow("last stop names subject -7") << "k -7" << journal_text::kEntryBadSubject.arg(-7) << 2;
    QTest::newRow("list of saved files is a fifo") << "saved list" << QString() << 3;
}

void ExamProtocolTest::openWithOddJournal()
{
    QFETCH(QString, odd);
    QFETCH(QString, said);
    QFETCH(int, draws);
    const QDir dir(m_dir.filePath(QStringLiteral("odd-%1").arg(QTest::currentDataTag())));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    FormFixture f;
    const QString folder = dir.filePath(QStringLiteral("dennik"));
    prepareExam(f, folder);
    f.drawOnce();
    f.drawOnce();
    const QString kvz = dir.filePath(QStringLiteral("skuska.kvz"));
    f.saveAs(kvz);
    f.drawOnce();   // its stop entry is the journal's last line, covered by no later hash
    f.prompts->answers << true << false;   // close; do not save
    f.form->MenuItem7Click();

    const QString journal = kvz + QStringLiteral(".dennik");
    if (odd.startsWith(u'k')) {
        QFile file(journal);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // The last "\"k\":2" must come after the last save entry, so it lies in the third draw's
        // stop entry.
        const qsizetype at = bytes.lastIndexOf("\"k\":2");
        QVERIFY(at > bytes.lastIndexOf("\"kind\":\"save\""));
        // Replaces the five bytes of "\"k\":2" with the row's number, e.g. "k -7" gives
        // "\"k\":-7".
        bytes.replace(at, 5, "\"k\":" + odd.mid(2).toUtf8());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    } else if (odd == QLatin1String("saved list")) {
        // Replaces the data folder's list of files saved with a journal by a fifo.
        const QString list = QDir(folder).filePath(QStringLiteral("ulozene-s-dennikom.txt"));
        QVERIFY(QFile::remove(list));
        if (const QString notMade = makeHostileFile(QStringLiteral("fifo"), list); !notMade.isEmpty())
            QSKIP(qPrintable(notMade));
    } else {
        QVERIFY(QFile::remove(journal));
        // For "huge", the file is made one byte past kLargestJournal.
        if (const QString notMade = makeHostileFile(odd, journal, kLargestJournal + 1); !notMade.isEmpty())
            QSKIP(qPrintable(notMade));
    }

    f.form->OtvorKVZ(kvz);
    // The subject history is the one from the saved file, two draws long, whatever the journal
    // held.
    QCOMPARE(f.history(1).size(), 2);   // the file as saved
    const ExamProtocol protocol = f.form->journal()->protocol();
    if (said.isEmpty()) {
        QCOMPARE(f.form->statusText(2), text::kStatusOpened);
        QCOMPARE(protocol.warning, QString());
    } else {
        QCOMPARE(f.form->statusText(2), journal_text::kStatusNotMatching);
        QVERIFY2(protocol.warning.contains(said), qPrintable(protocol.warning));
    }
    QCOMPARE(protocol.draws, draws);

    // The protocol is printed from the entries that hold.
    f.prompts->protocolHeaders.enqueue([](ProtocolHeader &) { return ProtocolOutput::Pdf; });
    const QString pdf = dir.filePath(QStringLiteral("protokol.pdf"));
    f.prompts->pdfNames.enqueue(pdf);
    f.form->examProtocolClick();
    QVERIFY2(f.prompts->errors.isEmpty(), qPrintable(f.prompts->errors.join(u'\n')));
    QVERIFY(QFile::exists(pdf));

    // Saved again, the program never waits on the odd list either.
    f.saveAs(kvz);
    QVERIFY(QFile::exists(kvz));
}

QTEST_MAIN(ExamProtocolTest)
#include "tst_exam_protocol.moc"
