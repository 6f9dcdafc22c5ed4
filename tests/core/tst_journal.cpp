/*
 * Tests the journal that goes with a generator file. The journal is a chain of JSON lines, each
 * carrying its number n and the hash of the line before it in prev, with one line per New, STOP,
 * CLEAR, Save, Open, restore and other events. The tests cover reading, replaying and verifying
 * the journal against the saved file, finding a printed fingerprint, building the exam protocol
 * and the class list. Session drives the real recordStop rule and a JournalKeeper side by side, so
 * each STOP entry carries the lists as they stand after the draw. The helpers linesOf, joined,
 * rechained and tampered edit journal bytes line by line, and rebuild n and prev with
 * makeEntryLine and entryHash when a forger would. The switches in JournalWriter::faults() stay
 * set until a test assigns {} back, which each test does right after the step under test.
 */
#include "engine/history_recording.h"
#include "app/bounded_file.h"
#include "files/generator_file.h"
#include "app/read_texts.h"
#include "files/record_codec.h"
#include "journal/candidate_list.h"
#include "journal/exam_protocol.h"
#include "journal/protocol_texts.h"
#include "journal/journal_keeper.h"
#include "journal/journal_reading.h"
#include "journal/journal_replay.h"
#include "journal/journal_texts.h"
#include "journal/journal_verify.h"
#include "support/hostile_files.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace kvz;
using kvz::testing::makeHostileFile;

namespace {

// A session as the main window runs it: the real recording rule fills the
// lists, the keeper journals each STOP from the lists before and after.
struct Session
{
    explicit Session(const QString &pendingFolder) : keeper(pendingFolder) { keeper.startNew(tick()); }

    // Each call moves the clock 7 seconds on from 08:00, so entry times strictly increase; the
    // first tick gives 08:00:07.
    QDateTime tick()
    {
        moment = moment.addSecs(7);
        return moment;
    }

    // The labels' numbers, "" for an inactive subject.
    void stop(bool repetitionAllowed, const QStringList &shown, const QString &candidate = {})
    {
        // The number of labels becomes the subject count, so a test passes exactly one label per
        // subject in use.
        const int count = int(shown.size());
        std::array<SubjectAtStop, kSubjects> seen;
        StopRecord record;
        record.repetitionAllowed = repetitionAllowed;
        record.count = count;
        // A fixed value that invalidEntriesNeverUsed finds and edits in the STOP line.
        record.passes = 100;
        record.candidate = candidate;
        for (int k = 1; k <= kSubjects; ++k) {
            const QString label = k <= count ? shown[k - 1] : QString();
            SubjectAtStop &s = seen[static_cast<size_t>(k - 1)];
            s.active = !label.isEmpty();
            s.numberText = label;
            const QStringList &list = lists[static_cast<size_t>(k - 1)];
            s.historyCount = list.size();
            if (!list.isEmpty())
                s.lastItem = list.last();
            StopSubject &r = record.subjects[static_cast<size_t>(k - 1)];
            // Every subject has the range 1..30; rows that rewrite "to":"30" and the "of 30" cycle
            // texts rely on it.
            r.name = QStringLiteral("Predmet %1").arg(k);
            r.from = QStringLiteral("1");
            r.to = QStringLiteral("30");
            r.active = s.active;
            r.number = label;
            // Inactive subjects get no question; protocolTellsDrawsAndCycles expects only "Otázka
            // číslo 5" from "5: Otázka číslo 5".
            r.question = label.isEmpty() ? QString() : label + QStringLiteral(": Otázka číslo ") + label;
        }
        // The same rule and the same order of replace, then append, as in Histories, so the lists
        // handed to the keeper are the ones the window would hold.
        const auto changes = recordStop(repetitionAllowed, count, seen, state);
        for (int k = 1; k <= kSubjects; ++k) {
            QStringList &list = lists[static_cast<size_t>(k - 1)];
            const HistoryChange &c = changes[static_cast<size_t>(k - 1)];
            if (c.replaceLast)
                list.last() = c.last;
            list << c.appended;
        }
        // The keeper receives the lists after the change. A failing QVERIFY here returns only from
        // this helper, so callers that go on must check QTest::currentTestFailed.
        QVERIFY(keeper.recordStop(record, lists, tick()));
    }

    void clear()
    {
        // CLEAR empties the lists and resets the draw counters before the entry is written,
        // matching the state a replay rebuilds.
        lists = {};
        state.resetDrawCounters();
        QVERIFY(keeper.recordClear(tick()));
    }

    void switchRepetition(bool allowed)
    {
        // Clearing the counters is what the repetition switch does; the entry records the new
        // setting.
        state.clearCounters();
        QVERIFY(keeper.recordCycleEnd(allowed, tick()));
    }

    // The file content as the tests see it: only the count field and the histories as UTF-8, with
    // no names or ranges.
    TGeneratorRecord record() const
    {
        TGeneratorRecord r;
        r.RADIOB2 = "4";
        for (int k = 1; k <= kSubjects; ++k) {
            for (const QString &item : lists[static_cast<size_t>(k - 1)])
                r.subject(k).history << item.toUtf8();
        }
        return r;
    }

    // Saves the lists to `path` as Save does: the file first, then the journal.
    QByteArray save(const QString &path)
    {
        // The file is written before keeper.saved receives the same bytes, so the Save entry
        // describes what is on disk. qFatal is used because QVERIFY cannot return from a function
        // that returns a value.
        const QByteArray bytes = encodeRecord(record()).bytes;
        if (!writeGeneratorFile(path, bytes).ok)
            qFatal("the test could not write %s", qPrintable(path));
        if (!keeper.saved(path, bytes, lists, tick()))
            qFatal("the journal of %s was not written", qPrintable(path));
        return bytes;
    }

    QDateTime moment = QDateTime(QDate(2026, 6, 14), QTime(8, 0));
    GeneratorState state;
    HistoryLists lists;
    JournalKeeper keeper;
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file yields empty bytes, which a comparison then reports.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncate lets shorter contents replace a longer journal completely.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QList<QByteArray> linesOf(const QByteArray &journal)
{
    QList<QByteArray> lines = journal.split('\n');
    // A journal ends with '\n', so split leaves an empty last piece: "a\nb\n" gives "a" and "b". A
    // torn line with no newline is kept.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray joined(const QList<QByteArray> &lines)
{
    // The inverse of linesOf, restoring the final newline.
    return lines.join('\n') + '\n';
}

// The lines with every n and prev made right again, as a forger would.
QByteArray rechained(QList<QByteArray> lines)
{
    // The chain starts at kNoPreviousHash, and every prev is the hash of the line written just
    // before it.
    QByteArray previous = kNoPreviousHash;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QJsonObject object = QJsonDocument::fromJson(lines[i]).object();
        // kind and time become arguments to makeEntryLine, and n and prev are rebuilt, so only the
        // payload fields remain in `object`; after a dropped line, the numbers run on without a
        // gap.
        const QString kind = object.take(QStringLiteral("kind")).toString();
        const QDateTime time = QDateTime::fromString(object.take(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        object.remove(QStringLiteral("n"));
        object.remove(QStringLiteral("prev"));
        lines[i] = makeEntryLine(int(i + 1), time, kind, previous, object);
        // The hash of the rewritten line, so the next line links to the new text.
        previous = entryHash(lines[i]);
    }
    return joined(lines);
}

// Line `at` (1-based) changed as a forger would change it: a header's class
// "4.B" becomes "4.C", any other entry's time moves by a second. Without
// `rechain` the line keeps its n and prev and the chain breaks after it; with
// it every n and prev is made right again.
QByteArray tampered(QList<QByteArray> lines, int at, bool rechain)
{
    // `at` is 1-based; n, kind, prev and time are taken out so that makeEntryLine can write them
    // back.
    QJsonObject object = QJsonDocument::fromJson(lines[at - 1]).object();
    const int n = object.take(QStringLiteral("n")).toInt();
    const QString kind = object.take(QStringLiteral("kind")).toString();
    const QByteArray previous = object.take(QStringLiteral("prev")).toString().toLatin1();
    QDateTime time = QDateTime::fromString(object.take(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    // Only the second header in paperFingerprint has class "4.B"; every other entry is changed
    // through its time.
    if (object.value(QStringLiteral("class")).toString() == QLatin1String("4.B"))
        object.insert(QStringLiteral("class"), QStringLiteral("4.C"));
    else
        time = time.addSecs(1);
    // The old n and prev stay, so this line still links back, but the next line's prev no longer
    // matches its hash.
    lines[at - 1] = makeEntryLine(n, time, kind, previous, object);
    return rechain ? rechained(lines) : joined(lines);
}

} // namespace

class TestJournal : public QObject
{
    Q_OBJECT

private slots:
    void entryLineReadsBack();
    void chainTampering_data();
    void chainTampering();
    void replayFollowsEveryLayout_data();
    void replayFollowsEveryLayout();
    void replayRefusesEntriesThatDoNotFit_data();
    void replayRefusesEntriesThatDoNotFit();
    void fileAgainstJournal_data();
    void fileAgainstJournal();
    void twoSavesUnderTwoNames();
    void restoreContinuesTheJournal_data();
    void restoreContinuesTheJournal();
    void writeFaultsKeepWhatWasThere_data();
    void writeFaultsKeepWhatWasThere();
    void anotherJournalIsKeptBeside_data();
    void anotherJournalIsKeptBeside();
    void reopenedAfterUnsavedDraws_data();
    void reopenedAfterUnsavedDraws();
    void journalThatCannotBeWrittenGoesWholeWithSave();
    void openingChecksTheFile();
    void tornLineStaysAndTheChainGoesOn();
    void protocolTellsDrawsAndCycles();
    void protocolTellsTheCycleAfterOpenAndRestore_data();
    void protocolTellsTheCycleAfterOpenAndRestore();
    void paperFingerprint_data();
    void paperFingerprint();
    void everyKindHasASlovakName();
    void candidates_data();
    void candidates();
    void classListFromJournal();
    void journalFilesRefused_data();
    void journalFilesRefused();
    void invalidEntriesNeverUsed_data();
    void invalidEntriesNeverUsed();
    void entriesFollowTheJournal();

private:
    // Removed with its contents when the test object is destroyed; each test uses its own names
    // inside it.
    QTemporaryDir m_dir;
};

void TestJournal::entryLineReadsBack()
{
    // An offset of 7200 seconds is UTC+2, with milliseconds, to check that both survive a round
    // trip.
    const QDateTime time(QDate(2026, 6, 14), QTime(9, 31, 7, 250), QTimeZone(7200));
    const QByteArray line = makeEntryLine(3, time, journal_kind::kStop, kNoPreviousHash,
                                          {{QStringLiteral("candidate"), QStringLiteral("Žofia Ďurčová")}});
    // The line must begin with n, then time, so the check can rely on a fixed prefix.
    QVERIFY2(line.startsWith("{\"n\":3,\"time\":\"2026-06-14T"), line.constData());
    QVERIFY(!line.contains('\n'));
    QVERIFY(line.contains("Žofia Ďurčová"));   // UTF-8 as it reads, not escaped
    const auto entry = parseEntryLine(line);
    QVERIFY(entry);
    QCOMPARE(entry->number, 3);
    QCOMPARE(entry->kind, journal_kind::kStop);
    QCOMPARE(entry->time, time);
    // The parsed time is expressed in local time, while the comparison above it compares only the
    // instant.
    QCOMPARE(entry->time.offsetFromUtc(), time.toLocalTime().offsetFromUtc());
    QCOMPARE(entry->fields.value(QStringLiteral("candidate")).toString(), QStringLiteral("Žofia Ďurčová"));
    // groupedHash splits 64 digits into 16 groups of four joined by dashes. fingerprintDigits
    // undoes this and accepts capitals, but gives nothing for "aaaa-bbbb", which has eight digits,
    // or for a non-hex 'g'.
    QCOMPARE(groupedHash(QByteArray(64, 'a')), QStringLiteral("aaaa-").repeated(15) + QStringLiteral("aaaa"));
    QCOMPARE(fingerprintDigits(groupedHash(QByteArray(64, 'a')).toUpper()), QByteArray(64, 'a'));
    QVERIFY(fingerprintDigits(QStringLiteral("aaaa-bbbb")).isEmpty());
    QVERIFY(fingerprintDigits(QString(64, u'g')).isEmpty());
}

void TestJournal::chainTampering_data()
{
    QTest::addColumn<QString>("tampering");
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("line");

    // The journal built in chainTampering has seven lines: New, STOP, STOP, CLEAR, STOP, Save and
    // STOP. The rows give the line where reading stops.
    QTest::newRow("intact") << "intact" << int(ChainProblem::None) << 0;
    QTest::newRow("entry changed") << "changed" << int(ChainProblem::BrokenChain) << 4;
    QTest::newRow("entry dropped") << "dropped" << int(ChainProblem::WrongNumber) << 3;
    QTest::newRow("entries swapped") << "swapped" << int(ChainProblem::WrongNumber) << 3;
    QTest::newRow("torn last line") << "torn" << int(ChainProblem::TornLastLine) << 7;
    QTest::newRow("line added without a valid hash") << "added" << int(ChainProblem::BrokenChain) << 8;
    QTest::newRow("line made unreadable") << "garbled" << int(ChainProblem::Unreadable) << 5;
    QTest::newRow("empty") << "empty" << int(ChainProblem::Empty) << 0;
}

void TestJournal::chainTampering()
{
    QFETCH(QString, tampering);
    QFETCH(int, problem);
    QFETCH(int, line);

    Session session(m_dir.filePath(QStringLiteral("pending-chain")));
    session.stop(false, {QStringLiteral("4"), QStringLiteral("17")});
    session.stop(false, {QStringLiteral("9"), QString()});
    session.clear();
    session.stop(false, {QStringLiteral("2"), QStringLiteral("30")});
    const QString path = m_dir.filePath(QStringLiteral("chain-%1.kvz").arg(tampering));
    const QByteArray kvz = session.save(path);
    session.stop(false, {QStringLiteral("5"), QStringLiteral("6")});   // 7 lines: new, 3 stops, clear, save, stop
    QByteArray journal = fileBytes(journalPathFor(path));
    QList<QByteArray> lines = linesOf(journal);
    QCOMPARE(lines.size(), 7);

    if (tampering == QLatin1String("changed"))
        lines[2].replace("\"number\":\"9\"", "\"number\":\"8\"");
    else if (tampering == QLatin1String("dropped"))
        lines.removeAt(2);
    else if (tampering == QLatin1String("swapped"))
        lines.swapItemsAt(2, 3);
    else if (tampering == QLatin1String("added"))
        lines << makeEntryLine(8, session.tick(), journal_kind::kClear, QByteArray(64, 'f'), {});
    else if (tampering == QLatin1String("garbled"))
        lines[4].chop(1);
    // The empty row has no bytes at all, not even a newline.
    journal = tampering == QLatin1String("empty") ? QByteArray() : joined(lines);
    if (tampering == QLatin1String("torn"))
        journal.chop(20);

    const JournalReading reading = readJournal(journal);
    QCOMPARE(int(reading.problem), problem);
    QCOMPARE(reading.problemLine, line);
    // Checks the record against the journal; it may hold only while the chain is intact, and a
    // failure names the problem line in its last message.
    const JournalCheck check = checkAgainstJournal(session.record(), kvz, journal);
    QCOMPARE(check.holds, problem == int(ChainProblem::None));
    if (!check.holds && line > 0)
        QVERIFY2(check.lines.last().contains(QString::number(line)), qPrintable(check.lines.last()));
}

void TestJournal::replayFollowsEveryLayout_data()
{
    QTest::addColumn<QString>("script");
    // Each step: "A" repetition allowed, "C" forbidden, then the labels ("." inactive);
    // "clear" and "switch" as the commands.
    QTest::newRow("layout A") << "A 12|A 5|A .|A 7";
    QTest::newRow("layout B") << "A 4 17 2|A 9 . 30|A 1 1 1";
    QTest::newRow("layout C, cycles and a repeat") << "C 2|C 3|C 1|C 3|C 3|C 1";
    QTest::newRow("layout C, three subjects") << "C 4 17 2|C 9 . 30|C 4 17 5|C . 3 2";
    QTest::newRow("A, then the switch, then C") << "A 12|A 5|switch|C 7|C 8";
    QTest::newRow("B, CLEAR, C") << "A 4 17|clear|C 3 3|C 1 .";
    QTest::newRow("C, the switch, C: new cycles marked") << "C 4 17|switch|C 5 18|C . 2";
}

void TestJournal::replayFollowsEveryLayout()
{
    QFETCH(QString, script);
    Session session(m_dir.filePath(QStringLiteral("pending-replay")));
    for (const QString &step : script.split(u'|')) {
        if (step == QLatin1String("clear")) {
            session.clear();
        } else if (step == QLatin1String("switch")) {
            // Always switches to forbidden; the C steps that follow pass their own setting too.
            session.switchRepetition(false);
        } else {
            QStringList parts = step.split(u' ');
            const bool allowed = parts.takeFirst() == QLatin1String("A");
            for (QString &label : parts)
                label.replace(u'.', QString());
            session.stop(allowed, parts);
        }
        // A failed QVERIFY in Session::stop returns only from the helper, so the loop stops here
        // instead of piling up more steps.
        if (QTest::currentTestFailed())
            return;
    }
    // Subject I's range 1..3 of the C rows is not needed: the rule sees only the numbers.
    const JournalReplay replay = replayJournal(session.keeper.entries());
    QVERIFY2(replay.holds, qPrintable(replay.problem));
    QCOMPARE(replay.lists, session.lists);
    // Keeps the comparison from passing on two empty sets of lists.
    QVERIFY(!session.lists[0].isEmpty());
}

void TestJournal::replayRefusesEntriesThatDoNotFit_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("entry");

    // A forger who edits an entry and makes the chain right again still meets the replay.
    QTest::newRow("number not what the list got") << QByteArray("\"number\":\"17\"") << QByteArray("\"number\":\"16\"") << 2;
    QTest::newRow("number outside its range") << QByteArray("\"to\":\"30\"") << QByteArray("\"to\":\"10\"") << 2;
    QTest::newRow("layout that does not exist") << QByteArray("\"layout\":\"B\"") << QByteArray("\"layout\":\"D\"") << 2;
}

void TestJournal::replayRefusesEntriesThatDoNotFit()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, entry);
    Session session(m_dir.filePath(QStringLiteral("pending-refuse")));
    session.stop(true, {QStringLiteral("4"), QStringLiteral("17")});
    session.stop(true, {QStringLiteral("5"), QStringLiteral("6")});
    // The in-memory journal; the keeper has just written the same lines.
    QList<QByteArray> lines = linesOf(session.keeper.bytes());
    QVERIFY(lines[entry - 1].contains(from));
    // Replaces every match within that one line.
    lines[entry - 1].replace(from, to);
    // Refused with the chain when no entry can have it, else by the replay.
    const JournalReading reading = readJournal(rechained(lines));
    // The test accepts either refusal but requires one of them, and both must name the edited
    // entry.
    if (!reading.holds()) {
        QCOMPARE(reading.problem, ChainProblem::InvalidEntry);
        QCOMPARE(reading.problemLine, entry);
        return;
    }
    const JournalReplay replay = replayJournal(reading.entries);
    QVERIFY(!replay.holds);
    QCOMPARE(replay.problemEntry, entry);
}

void TestJournal::fileAgainstJournal_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("holds");
    QTest::addColumn<QString>("said");

    QTest::newRow("the file as saved") << "none" << true << "presne ten";
    QTest::newRow("a number edited in the file") << "number" << false << "predmet II., položka 2 – v súbore „18“, podľa denníka „17“";
    QTest::newRow("an item removed from the file") << "removed" << false << "predmet I., položka 3 – v súbore „(nič)“";
    // Only the histories count: a changed name is reported as other data while the check still
    // holds.
    QTest::newRow("a name edited in the file") << "name" << true << "Iné údaje súboru";
    QTest::newRow("draws after the last Save") << "later draws" << true << "ďalšie žrebovania";
    // The lines run 1 New, 2 to 4 STOP, 5 Save, 6 Open, and entry 6 is the Open that saw the
    // edited list.
    QTest::newRow("opened with a list that changed meanwhile") << "reopened changed" << false << "Záznam 6 nesedí";
}

void TestJournal::fileAgainstJournal()
{
    QFETCH(QString, change);
    QFETCH(bool, holds);
    QFETCH(QString, said);

    Session session(m_dir.filePath(QStringLiteral("pending-file")));
    session.stop(false, {QStringLiteral("4"), QStringLiteral("9")});
    session.stop(false, {QStringLiteral("5"), QStringLiteral("17")});
    session.stop(false, {QStringLiteral("6"), QString()});
    // Spaces in the row names would otherwise end up in the file names.
    const QString path = m_dir.filePath(QStringLiteral("file-%1.kvz").arg(change).replace(u' ', u'-'));
    QByteArray bytes = session.save(path);
    TGeneratorRecord record = session.record();
    if (change == QLatin1String("number")) {
        record.subject(2).history[1] = "18";
    } else if (change == QLatin1String("removed")) {
        record.subject(1).history.removeLast();
    } else if (change == QLatin1String("name")) {
        record.subject(1).name = "Dejepis";
    } else if (change == QLatin1String("later draws")) {
        session.stop(false, {QStringLiteral("7"), QStringLiteral("1")});
    } else if (change == QLatin1String("reopened changed")) {
        TGeneratorRecord edited = record;
        edited.subject(2).history[1] = "18";
        const QByteArray editedBytes = encodeRecord(edited).bytes;
        // With a journal expected (the fourth argument true), the disagreement is written into the
        // journal and shown as a warning.
        session.keeper.startOpened(path, edited, editedBytes, true, session.tick());
        QVERIFY(!session.keeper.warning().isEmpty());
        // Saved again by the program, the file matches what the journal last saw...
        session.lists = historyListsOf(edited);
        bytes = session.save(path);
        record = edited;
    }
    // The rows that changed only the in-memory record are written to disk here; "later draws"
    // keeps the saved bytes while the journal has moved on.
    if (change != QLatin1String("none") && change != QLatin1String("later draws")
        && change != QLatin1String("reopened changed"))
        bytes = encodeRecord(record).bytes;
    QVERIFY(writeGeneratorFile(path, bytes).ok);

    // ...yet the journal keeps the Open that found the list changed.
    const JournalCheck check = verifyGeneratorFile(path);
    QCOMPARE(check.holds, holds);
    QVERIFY2(check.lines.join(u'\n').contains(said), qPrintable(check.lines.join(u'\n')));
    // An intact report names the fingerprint of the journal's last line, in its grouped form.
    if (holds)
        QVERIFY(check.lines.join(u'\n').contains(groupedHash(entryHash(linesOf(fileBytes(journalPathFor(path))).last()))));
}

void TestJournal::twoSavesUnderTwoNames()
{
    const QString pending = m_dir.filePath(QStringLiteral("pending-two"));
    Session session(pending);
    session.stop(false, {QStringLiteral("3")});
    QCOMPARE(QDir(pending).entryList(QDir::Files).size(), 1);   // kept in the program's folder before the first Save
    // The journal as it stood in the pending folder, to compare with the start of the file's
    // journal.
    const QByteArray beforeSave = fileBytes(session.keeper.path());
    const QString first = m_dir.filePath(QStringLiteral("exam.kvz"));
    session.save(first);
    // Save moved the journal out of the pending folder to sit beside the file.
    QCOMPARE(QDir(pending).entryList(QDir::Files).size(), 0);
    QCOMPARE(session.keeper.path(), first + QStringLiteral(".dennik"));
    // The draws before the first Save, with their times, lead the file's journal.
    QVERIFY(fileBytes(journalPathFor(first)).startsWith(beforeSave));
    session.stop(false, {QStringLiteral("8")});
    session.save(first);
    session.stop(false, {QStringLiteral("1")});
    // Taken after a second Save and one more STOP, so the first journal ends with a draw that came
    // after its last Save.
    const QByteArray firstJournal = fileBytes(journalPathFor(first));

    // Another name: the new file's journal holds the whole history, and goes on.
    const QString second = m_dir.filePath(QStringLiteral("exam-oprava.kvz"));
    // Saving under another name starts the new journal with the whole first one; the first journal
    // stays as it was.
    session.save(second);
    session.stop(false, {QStringLiteral("2")});
    session.save(second);
    QCOMPARE(fileBytes(journalPathFor(first)), firstJournal);
    QVERIFY(fileBytes(journalPathFor(second)).startsWith(firstJournal));

    const JournalCheck firstCheck = verifyGeneratorFile(first);
    QVERIFY2(firstCheck.holds, qPrintable(firstCheck.lines.join(u'\n')));
    QVERIFY(firstCheck.lines.join(u'\n').contains(QStringLiteral("ďalšie žrebovania")));
    const JournalCheck secondCheck = verifyGeneratorFile(second);
    QVERIFY2(secondCheck.holds, qPrintable(secondCheck.lines.join(u'\n')));
    // The second journal holds the draws 3, 8, 1 and 2.
    QVERIFY(secondCheck.lines.join(u'\n').contains(QStringLiteral("počet žrebovaní v ňom: 4")));
    QVERIFY(secondCheck.lines.join(u'\n').contains(QStringLiteral("presne ten")));
}

void TestJournal::restoreContinuesTheJournal_data()
{
    QTest::addColumn<QString>("copy");
    // The "crash" and "waiting" copies carry the keeper's unwritten state. The "kept" copy names
    // only the file. In the "never saved" row the journal is still in the pending folder.
    QTest::newRow("copy for a restart, naming its journal") << "crash";
    QTest::newRow("kept copy naming only the file") << "kept";
    QTest::newRow("copy for a restart of a generator never saved") << "never saved";
    QTest::newRow("copy for a restart holding entries that waited") << "waiting";
}

void TestJournal::restoreContinuesTheJournal()
{
    QFETCH(QString, copy);
    const QString pending = m_dir.filePath(QStringLiteral("pending-restore-%1").arg(copy).replace(u' ', u'-'));
    const QString path = m_dir.filePath(QStringLiteral("restore-%1.kvz").arg(copy).replace(u' ', u'-'));
    Session session(pending);
    session.stop(false, {QStringLiteral("4"), QStringLiteral("9")}, QStringLiteral("Adam"));
    if (copy != QLatin1String("never saved"))
        session.save(path);
    // The header line's hash is the fingerprint a printed protocol would show; the report after
    // the restore must still find it.
    QVERIFY(session.keeper.recordHeader({QStringLiteral("Gymnázium"), {}, QStringLiteral("4.B"), {}, {}, {}},
                                        session.tick()));
    const QByteArray printedFingerprint = entryHash(linesOf(session.keeper.bytes()).last());
    session.stop(false, {QStringLiteral("5"), QStringLiteral("17")}, QStringLiteral("Beáta"));
    if (copy == QLatin1String("waiting")) {
        // The failed flush leaves the reset entry waiting in memory, and the carry must bring it
        // to the next program.
        JournalWriter::faults().flushFails = true;
        session.keeper.recordReset(session.tick());
        JournalWriter::faults() = {};
        QCOMPARE(session.keeper.waitingCount(), 1);
    }
    // keeper.bytes() includes the waiting entries, as writeFaultsKeepWhatWasThere shows.
    const QByteArray beforeCrash = session.keeper.bytes();

    // The program ends unexpectedly; the next one restores the copy.
    RestoredCopy restored;
    restored.afterCrash = copy != QLatin1String("kept");
    restored.written = session.tick();
    restored.fileName = copy == QLatin1String("never saved") ? QString() : path;
    if (copy != QLatin1String("kept"))
        restored.carry = session.keeper.carry();
    // Two draws per subject, matching the two STOPs in which both subjects were active.
    restored.drawCounts = {2, 2};
    JournalKeeper next(pending);
    QVERIFY(next.startRestored(restored, session.lists, session.tick()));
    // A generator that was never saved keeps its journal in the pending folder; otherwise the
    // journal goes beside the named file.
    QCOMPARE(next.path(), copy == QLatin1String("never saved") ? session.keeper.path() : journalPathFor(path));
    QVERIFY(next.bytes().startsWith(beforeCrash));
    // Nothing is left waiting after the restore: the journal on disk equals the one in memory.
    QCOMPARE(fileBytes(next.path()), next.bytes());
    const auto restoreEntry = parseEntryLine(linesOf(next.bytes()).last());
    QVERIFY(restoreEntry);
    QCOMPARE(restoreEntry->kind, journal_kind::kRestored);
    QCOMPARE(restoreEntry->fields.value(journal_field::kSource).toString(),
             restored.afterCrash ? QStringLiteral("crash") : QStringLiteral("kept"));

    // Draws after the restore follow in the same chain, and Save keeps it whole.
    session.keeper = std::move(next);
    session.stop(false, {QStringLiteral("6"), QStringLiteral("2")}, QStringLiteral("Cyril"));
    session.save(path);
    QVERIFY(fileBytes(journalPathFor(path)).startsWith(beforeCrash));
    const JournalCheck check = verifyGeneratorFile(path);
    const QString said = check.lines.join(u'\n');
    QVERIFY2(check.holds, qPrintable(said));
    QVERIFY2(said.contains(groupedHash(printedFingerprint)), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("obnovený zo zálohy")), qPrintable(said));
    const ExamProtocol protocol = examProtocolOf(session.keeper.entries());
    // Adam, Beáta and Cyril; the restore adds no draw of its own.
    QCOMPARE(protocol.draws, 3);
}

void TestJournal::writeFaultsKeepWhatWasThere_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a write cut short") << "short";
    QTest::newRow("no space when flushed") << "flush";
}

void TestJournal::writeFaultsKeepWhatWasThere()
{
    QFETCH(QString, fault);
    Session session(m_dir.filePath(QStringLiteral("pending-fault-%1").arg(fault)));
    session.stop(false, {QStringLiteral("4"), QStringLiteral("9")});
    const QString path = m_dir.filePath(QStringLiteral("fault-%1.kvz").arg(fault));
    session.save(path);
    const QByteArray before = fileBytes(journalPathFor(path));

    JournalWriteFaults &faults = JournalWriter::faults();
    if (fault == QLatin1String("short"))
        faults.shortWriteAfter = 30;
    else
        faults.flushFails = true;
    for (const QString &n : {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}) {
        StopRecord stop;
        stop.count = 1;
        stop.subjects[0] = {QStringLiteral("Predmet 1"), QStringLiteral("1"), QStringLiteral("30"), true, n, {}};
        HistoryLists after = session.lists;
        after[0] << n;
        // recordStop fails, yet the lists still advance, as the window's draws go on without a
        // journal.
        QVERIFY(!session.keeper.recordStop(stop, after, session.tick()));
        session.lists = after;
        QVERIFY(!session.keeper.errorString().isEmpty());
        // Never less than it held, never half a line.
        QCOMPARE(fileBytes(journalPathFor(path)), before);
    }
    QCOMPARE(session.keeper.waitingCount(), 3);
    // The waiting entries are exactly the bytes past what the file holds.
    QCOMPARE(session.keeper.carry().waiting, session.keeper.bytes().mid(before.size()));
    faults = {};

    // Space again: the waiting entries go out in order with the next one.
    QVERIFY(session.keeper.recordReset(session.tick()));
    QCOMPARE(session.keeper.waitingCount(), 0);
    QCOMPARE(fileBytes(journalPathFor(path)), session.keeper.bytes());
    QCOMPARE(readJournal(session.keeper.bytes()).entries.size(), linesOf(before).size() + 4);
}

void TestJournal::anotherJournalIsKeptBeside_data()
{
    QTest::addColumn<bool>("renameFails");
    QTest::newRow("set aside") << false;
    QTest::newRow("rename refused") << true;
}

void TestJournal::anotherJournalIsKeptBeside()
{
    QFETCH(bool, renameFails);
    const QString folder = m_dir.filePath(QStringLiteral("beside-%1").arg(renameFails));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("beside.kvz"));
    // The place already holds a journal of another generator.
    Session other(QDir(folder).filePath(QStringLiteral("pending-other")));
    other.stop(false, {QStringLiteral("1")});
    other.save(path);
    const QByteArray othersJournal = fileBytes(journalPathFor(path));

    Session session(QDir(folder).filePath(QStringLiteral("pending-this")));
    session.stop(false, {QStringLiteral("2"), QStringLiteral("3")});
    // Makes moving the other generator's journal aside fail.
    JournalWriter::faults().renameFails = renameFails;
    const QByteArray bytes = encodeRecord(session.record()).bytes;
    QVERIFY(writeGeneratorFile(path, bytes).ok);
    // When the move fails, the Save entry cannot be written over the other journal, so saved
    // returns false.
    const bool written = session.keeper.saved(path, bytes, session.lists, session.tick());
    JournalWriter::faults() = {};
    const QString notice = session.keeper.takeNotice();
    QCOMPARE(written, !renameFails);
    const QStringList beside = QDir(folder).entryList({QStringLiteral("beside.kvz.dennik.odlozeny-*")}, QDir::Files);
    if (renameFails) {
        QCOMPARE(fileBytes(journalPathFor(path)), othersJournal);   // untouched
        QVERIFY(beside.isEmpty());
        QVERIFY2(notice.contains(QStringLiteral("nedá sa odložiť")), qPrintable(notice));
        // New, STOP and Save wait in memory, and nothing is written over the other journal.
        QCOMPARE(session.keeper.waitingCount(), 3);
        return;
    }
    QCOMPARE(beside.size(), 1);
    // The other journal is kept byte for byte under the set-aside name, and the notice gives that
    // name.
    QCOMPARE(fileBytes(QDir(folder).filePath(beside.first())), othersJournal);
    QVERIFY2(notice.contains(beside.first()), qPrintable(notice));
    const JournalCheck check = verifyGeneratorFile(path);
    QVERIFY2(check.holds, qPrintable(check.lines.join(u'\n')));
    QVERIFY(check.lines.join(u'\n').contains(QStringLiteral("ponechal vedľa")));
    // The protocol tells it too, under the name it was kept as.
    const ExamProtocol protocol = examProtocolOf(session.keeper.entries());
    QVERIFY(std::any_of(protocol.rows.begin(), protocol.rows.end(), [&](const ProtocolRow &row) {
        return row.event == protocol_text::kAsideJournal.arg(beside.first());
    }));
}

void TestJournal::reopenedAfterUnsavedDraws_data()
{
    QTest::addColumn<bool>("closeEntry");
    QTest::newRow("closed with an entry") << true;
    QTest::newRow("a journal from before close entries") << false;
}

void TestJournal::reopenedAfterUnsavedDraws()
{
    QFETCH(bool, closeEntry);
    // A file that never had a journal, drawn on and closed without saving.
    const QString path = m_dir.filePath(QStringLiteral("unsaved-%1.kvz").arg(closeEntry));
    TGeneratorRecord record;
    record.RADIOB2 = "4";
    // The file gets its history without any journal, as a file from before journals would have.
    record.subject(1).history << "3";
    const QByteArray bytes = encodeRecord(record).bytes;
    QVERIFY(writeGeneratorFile(path, bytes).ok);
    Session session(m_dir.filePath(QStringLiteral("pending-unsaved")));
    session.lists = historyListsOf(record);
    // A fourth argument of false accepts that no journal exists yet.
    QVERIFY(session.keeper.startOpened(path, record, bytes, false, session.tick()));
    // The draw makes subject I's lists "3" and "7", while the file keeps only "3".
    session.stop(false, {QStringLiteral("7")});
    if (closeEntry)
        QVERIFY(session.keeper.close(false, true, session.tick()));

    JournalKeeper again(m_dir.filePath(QStringLiteral("pending-unsaved")));
    // In both rows the reopen expects no warning and the verification to hold, although the
    // journal's last lists go beyond the file.
    QVERIFY(again.startOpened(path, record, bytes, true, session.tick()));
    QCOMPARE(again.warning(), QString());
    const JournalCheck check = verifyGeneratorFile(path);
    QVERIFY2(check.holds, qPrintable(check.lines.join(u'\n')));
}

void TestJournal::journalThatCannotBeWrittenGoesWholeWithSave()
{
    // The pending folder is a file: nothing can be written there.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    // A plain file sits where the pending folder should be, so no journal can be created inside
    // it.
    writeBytes(blocked, "x");
    JournalKeeper keeper(blocked);
    QVERIFY(!keeper.startNew(QDateTime::currentDateTime()));
    QVERIFY(!keeper.errorString().isEmpty());
    StopRecord stop;
    stop.count = 1;
    stop.subjects[0].number = QStringLiteral("5");
    stop.subjects[0].from = QStringLiteral("1");
    stop.subjects[0].to = QStringLiteral("10");
    HistoryLists after;
    after[0] << QStringLiteral("5");
    QVERIFY(!keeper.recordStop(stop, after, QDateTime::currentDateTime()));
    // The New and STOP entries stay in memory although nothing was written.
    QCOMPARE(keeper.entries().size(), 2);   // the draws go on

    TGeneratorRecord record;
    record.subject(1).history << "5";
    const QByteArray bytes = encodeRecord(record).bytes;
    const QString path = m_dir.filePath(QStringLiteral("blocked-then-saved.kvz"));
    QVERIFY(writeGeneratorFile(path, bytes).ok);
    // Save writes the whole journal beside the file in one go: New, STOP and Save.
    QVERIFY(keeper.saved(path, bytes, after, QDateTime::currentDateTime()));
    const JournalCheck check = verifyGeneratorFile(path);
    QVERIFY2(check.holds, qPrintable(check.lines.join(u'\n')));
    QCOMPARE(linesOf(fileBytes(journalPathFor(path))).size(), 3);
}

void TestJournal::openingChecksTheFile()
{
    Session session(m_dir.filePath(QStringLiteral("pending-open")));
    session.stop(true, {QStringLiteral("4"), QStringLiteral("9")});
    const QString path = m_dir.filePath(QStringLiteral("open.kvz"));
    const QByteArray bytes = session.save(path);

    JournalKeeper keeper(m_dir.filePath(QStringLiteral("pending-open")));
    // Same bytes and the same record, so there is no warning; the keeper takes over the lists and
    // moves beside the file.
    QVERIFY(keeper.startOpened(path, session.record(), bytes, true, QDateTime::currentDateTime()));
    QCOMPARE(keeper.warning(), QString());
    QCOMPARE(keeper.lists(), session.lists);
    QCOMPARE(keeper.path(), journalPathFor(path));

    TGeneratorRecord edited = session.record();
    // Subject I's first item goes from "4" to "5", and the warning points at that item.
    edited.subject(1).history[0] = "5";
    QVERIFY(keeper.startOpened(path, edited, encodeRecord(edited).bytes, true, QDateTime::currentDateTime()));
    QVERIFY2(keeper.warning().contains(QStringLiteral("predmet I., položka 1")), qPrintable(keeper.warning()));

    // With the journal moved away and one expected, Open warns that it is missing.
    QVERIFY(QFile::rename(journalPathFor(path), journalPathFor(path) + QStringLiteral(".preč")));
    QVERIFY(keeper.startOpened(path, session.record(), bytes, true, QDateTime::currentDateTime()));
    QVERIFY2(keeper.warning().contains(QStringLiteral("chýba")), qPrintable(keeper.warning()));
    // The Open above made a new journal beside the file, so there is something to remove.
    QVERIFY(QFile::remove(journalPathFor(path)));
    // With no journal expected there is no warning; verification reports that the file is not
    // verified.
    QVERIFY(keeper.startOpened(path, session.record(), bytes, false, QDateTime::currentDateTime()));
    QCOMPARE(keeper.warning(), QString());   // a file from before journals: nothing to miss
    QVERIFY(verifyGeneratorFile(path).lines.join(u'\n').contains(QStringLiteral("nie je overená")));
}

void TestJournal::tornLineStaysAndTheChainGoesOn()
{
    Session session(m_dir.filePath(QStringLiteral("pending-torn")));
    session.stop(true, {QStringLiteral("4"), QStringLiteral("9")});
    const QString path = m_dir.filePath(QStringLiteral("torn.kvz"));
    const QByteArray bytes = session.save(path);
    const QByteArray whole = fileBytes(journalPathFor(path));
    // The start of a fourth entry after New, STOP and Save, cut before its newline.
    const QByteArray cut = QByteArrayLiteral("{\"n\":4,\"time\":\"2026-06-14T08:0");
    writeBytes(journalPathFor(path), whole + cut);   // a power cut inside an append

    JournalKeeper keeper(m_dir.filePath(QStringLiteral("pending-torn")));
    // Open ends the cut bytes with a newline and adds a kCut entry whose prev is the hash of those
    // bytes, so the chain goes on past them.
    QVERIFY(keeper.startOpened(path, session.record(), bytes, true, QDateTime::currentDateTime()));
    QCOMPARE(keeper.warning(), QString());   // no disagreement: the file is as saved
    QVERIFY2(keeper.takeNotice().contains(QStringLiteral("neúplný")), "the user hears of the cut line");
    const QByteArray repaired = fileBytes(journalPathFor(path));
    QVERIFY(repaired.startsWith(whole + cut + '\n'));   // the cut bytes stay where they were
    const JournalReading reading = readJournal(repaired);
    QVERIFY(reading.holds());
    QCOMPARE(reading.cutLines, QList<int>{4});
    const auto setAside = parseEntryLine(linesOf(repaired).at(4));
    QVERIFY(setAside);
    QCOMPARE(setAside->kind, journal_kind::kCut);
    QCOMPARE(setAside->previous, entryHash(cut));
    // Saved after the cut line: the Save is found by its number.
    Session later(m_dir.filePath(QStringLiteral("pending-torn")));
    later.lists = session.lists;
    later.keeper = std::move(keeper);
    // The lines are now 1 New, 2 STOP, 3 Save, 4 cut bytes, 5 kCut, 6 Open, 7 Save, which is why
    // the report names entry 7.
    later.save(path);
    const JournalCheck check = verifyGeneratorFile(path);
    QVERIFY2(check.holds, qPrintable(check.lines.join(u'\n')));
    QVERIFY(check.lines.join(u'\n').contains(QStringLiteral("Nejde o zmenu denníka")));
    QVERIFY(check.lines.join(u'\n').contains(QStringLiteral("Súbor je presne ten, ktorý program uložil (záznam 7")));

    // A line made unreadable and dressed up as a cut one is caught: it does not
    // begin as the entry in its place would.
    const QByteArray after = fileBytes(journalPathFor(path));
    for (const QByteArray &line : {QByteArrayLiteral("{\"n\":4,\"time\":\"2026"), QByteArrayLiteral("{\"n\":9,\"time\":\"2026"),
                                   QByteArrayLiteral("{\"n\":4,\"time\":\"x\",\"kind\":\"stop\",\"prev\":\"0000")}) {
        QList<QByteArray> forged = linesOf(after).mid(0, 3);
        forged << line;
        forged << makeEntryLine(5, QDateTime::currentDateTime(), journal_kind::kCut, entryHash(line), {});
        // Only a cut line that begins with the right n=4 and has not yet reached prev passes; a
        // wrong number, or a prev already written, gives it away.
        const bool genuine = line.startsWith("{\"n\":4,") && !line.contains("prev");
        QCOMPARE(readJournal(joined(forged)).holds(), genuine);
    }
}

void TestJournal::protocolTellsDrawsAndCycles()
{
    Session session(m_dir.filePath(QStringLiteral("pending-protocol")));
    // Forbidden STOPs: the second one repeats subject I's 2 with II inactive, and the CLEAR then
    // starts a fresh cycle.
    session.stop(false, {QStringLiteral("2"), QStringLiteral("5")}, QStringLiteral("Adam Bielik"));
    session.stop(false, {QStringLiteral("2"), QString()}, QStringLiteral("Beáta Cibuľová"));
    session.clear();
    session.stop(false, {QStringLiteral("7"), QStringLiteral("1")}, QStringLiteral("Cyril Dudáš"));
    ProtocolHeader header;
    header.school = QStringLiteral("Gymnázium");
    header.members = QStringList{QStringLiteral("Eva"), QStringLiteral("Fero")};
    session.keeper.recordHeader(header, session.tick());

    const ExamProtocol protocol = examProtocolOf(session.keeper.entries());
    QCOMPARE(protocol.header, header);
    QCOMPARE(protocol.draws, 3);
    // The header is the last line, so its hash is the fingerprint.
    QCOMPARE(protocol.fingerprint, entryHash(linesOf(session.keeper.bytes()).last()));
    QStringList candidates, events;
    for (const ProtocolRow &row : protocol.rows) {
        // Draw rows have no event text; event rows have one.
        if (row.event.isEmpty())
            candidates << row.candidate;
        else
            events << row.event;
    }
    QCOMPARE(candidates, (QStringList{QStringLiteral("Adam Bielik"), QStringLiteral("Beáta Cibuľová"),
                                      QStringLiteral("Cyril Dudáš")}));
    QVERIFY(events.contains(QStringLiteral("História žrebovania bola vymazaná (CLEAR).")));
    QCOMPARE(events.count(QStringLiteral("Začiatok žrebovania: všetky otázky sú k dispozícii.")), 2);
    // The test expects the first draw's row at index 2, with one pick per subject of the
    // two-subject STOP.
    const ProtocolRow &first = protocol.rows.at(2);
    QCOMPARE(first.picks.size(), 2);
    QCOMPARE(first.picks[1].subject, QStringLiteral("II. Predmet 2"));
    QCOMPARE(first.picks[1].number, QStringLiteral("5"));
    QCOMPARE(first.picks[1].question, QStringLiteral("Otázka číslo 5"));
    // The second draw repeats subject I's number: shown, and said to be unrecorded.
    QVERIFY(protocol.rows.at(3).picks[0].question.contains(QStringLiteral("nezaznamenané")));
}

// After an Open or a restore the draws go on with the cycles the lists show;
// the protocol says how far each subject is instead of a fresh start.
void TestJournal::protocolTellsTheCycleAfterOpenAndRestore_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("clearAfter");
    QTest::addColumn<QStringList>("expected");   // the events before the draw after it

    const QString first = QStringLiteral("Začiatok žrebovania: všetky otázky sú k dispozícii.");
    const QStringList goingOn{QStringLiteral("Predmet I. Predmet 1 pokračuje v cykle otázok: použitých 3 z 30 otázok."),
                              QStringLiteral("Predmet II. Predmet 2 pokračuje v cykle otázok: použitých 2 z 30 otázok.")};
    QTest::newRow("Open") << "open" << false << goingOn;
    QTest::newRow("restore") << "restore" << false << goingOn;
    // CLEAR after the Open empties the cycles, so a fresh start is told instead.
    QTest::newRow("Open, then CLEAR") << "open" << true << QStringList{first};
}

void TestJournal::protocolTellsTheCycleAfterOpenAndRestore()
{
    QFETCH(QString, how);
    QFETCH(bool, clearAfter);
    QFETCH(QStringList, expected);

    Session session(m_dir.filePath(QStringLiteral("pending-cycle-%1-%2").arg(how).arg(clearAfter)));
    session.stop(false, {QStringLiteral("1"), QStringLiteral("2")});
    session.stop(false, {QStringLiteral("3"), QString()});
    session.stop(false, {QStringLiteral("5"), QStringLiteral("6")});
    const QString path = m_dir.filePath(QStringLiteral("cycle-%1-%2.kvz").arg(how).arg(clearAfter));
    const QByteArray bytes = session.save(path);
    if (how == QLatin1String("open"))
        QVERIFY(session.keeper.startOpened(path, session.record(), bytes, true, session.tick()));
    else
        QVERIFY(session.keeper.startRestored(RestoredCopy{true, session.tick(), QString(), {}, {}}, session.lists,
                                             session.tick()));
    if (clearAfter)
        session.clear();
    session.stop(false, {QStringLiteral("7"), QStringLiteral("8")}, QStringLiteral("Dana"));

    const ExamProtocol protocol = examProtocolOf(session.keeper.entries());
    QStringList events;
    for (const ProtocolRow &row : protocol.rows) {
        // Only the events written before Dana's draw count.
        if (row.candidate == QLatin1String("Dana"))
            break;
        if (!row.event.isEmpty())
            events << row.event;
    }
    // Compares the last events before the draw, so earlier start events do not matter.
    QCOMPARE(events.mid(events.size() - expected.size()), expected);
}

// The fingerprint printed on a protocol is found only while every entry up to
// the one it was printed with is as it was: a change to any of them, that one
// (the last) included, is caught, also when the forger made the chain whole again.
void TestJournal::paperFingerprint_data()
{
    QTest::addColumn<int>("changed");    // 0 for none
    QTest::addColumn<bool>("rechain");
    QTest::addColumn<int>("paper");      // 1: printed mid-session, 2: printed last
    QTest::addColumn<bool>("found");

    // The journal: new, 3 draws, header 1 (entry 5), 2 draws, header 2 "4.B" (entry 8).
    QTest::newRow("untouched, first paper") << 0 << false << 1 << true;
    QTest::newRow("untouched, last paper") << 0 << false << 2 << true;
    for (bool rechain : {false, true}) {
        const char *how = rechain ? "rechained" : "chain broken";
        for (int changed : {1, 3, 5, 6, 8}) {
            for (int paper : {1, 2}) {
                // A change at or before the paper's entry hides the paper, even after rechaining.
                // Only paper 1, printed at entry 5, survives changes to entries 6 and 8; for
                // example, changing entry 3 hides both papers.
                const bool found = paper == 1 && changed > 5;
                QTest::addRow("entry %d changed, %s, paper %d", changed, how, paper)
                    << changed << rechain << paper << found;
            }
        }
    }
}

// `kvz --verify` counts the entries after a paper by their kinds: each is
// named in Slovak, never by the journal's own word.
void TestJournal::everyKindHasASlovakName()
{
    QSet<QString> names;
    for (const QString &kind : journal_kind::kAll) {
        const QString name = journalKindText(kind);
        // The Slovak name must differ from the kind's own word.
        QVERIFY2(name != kind, qPrintable(kind));
        names.insert(name);
    }
    // No two kinds share a name.
    QCOMPARE(names.size(), journal_kind::kAll.size());
}

void TestJournal::paperFingerprint()
{
    QFETCH(int, changed);
    QFETCH(bool, rechain);
    QFETCH(int, paper);
    QFETCH(bool, found);

    Session session(m_dir.filePath(QStringLiteral("pending-paper")));
    for (int i = 1; i <= 3; ++i)
        session.stop(false, {QString::number(i), QString::number(10 + i)}, QStringLiteral("Kandidát %1").arg(i));
    ProtocolHeader header;
    header.className = QStringLiteral("4.A");
    QVERIFY(session.keeper.recordHeader(header, session.tick()));
    const QList<QByteArray> original = linesOf(session.keeper.bytes());
    const QByteArray firstPaper = entryHash(original.last());
    session.stop(false, {QStringLiteral("4"), QStringLiteral("14")});
    session.stop(false, {QStringLiteral("5"), QStringLiteral("15")});
    header.className = QStringLiteral("4.B");
    QVERIFY(session.keeper.recordHeader(header, session.tick()));
    const QList<QByteArray> lines = linesOf(session.keeper.bytes());
    QCOMPARE(lines.size(), 8);
    const QByteArray lastPaper = entryHash(lines.last());
    QCOMPARE(examProtocolOf(session.keeper.entries()).fingerprint, lastPaper);

    const QByteArray journal = changed ? tampered(lines, changed, rechain) : joined(lines);
    // As the paper shows it: grouped by dashes; spaces and capitals work as well.
    QString typed = groupedHash(paper == 1 ? firstPaper : lastPaper);
    // Rechained rows type capitals and spaces, so both ways of typing are exercised.
    if (rechain)
        typed = typed.toUpper().replace(u'-', u' ');
    const FingerprintMatch match = findFingerprint(readJournal(journal), typed);
    const QString said = match.lines.join(u'\n');
    QVERIFY2(match.found == found, qPrintable(said));
    if (!found) {
        QVERIFY2(said.contains(QStringLiteral("nie je stavom tohto denníka")), qPrintable(said));
        return;
    }
    // The match names the header entry the paper was printed with: 5 or 8.
    QCOMPARE(match.entry, paper == 1 ? 5 : 8);
    QVERIFY2(said.contains(QStringLiteral("po zázname %1 z 8").arg(match.entry)), qPrintable(said));
    if (paper == 2)
        QVERIFY2(said.contains(QStringLiteral("Po ňom sa do denníka nič nezapísalo.")), qPrintable(said));
    else if (changed && changed < 8 && !rechain)   // the break after the paper is told
        QVERIFY2(said.contains(QStringLiteral("Ďalej však denník neplatí: Záznam %1 nenadväzuje").arg(changed + 1)),
                 qPrintable(said));
    else
        QVERIFY2(said.contains(QStringLiteral("(3): žrebovanie 2×, hlavička protokolu 1×"))
                     && said.contains(QStringLiteral("Žrebovania po vytlačení protokolu (2)")),
                 qPrintable(said));
}

void TestJournal::candidates_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<QString>("next");

    const QStringList none;
    QTest::newRow("first after an empty field") << "Ana\nBoris\nCyril" << "" << none << "Ana";
    // nextCandidate gives the first name after `current` that is not in `drawn`, then goes back to
    // earlier names that were passed over.
    QTest::newRow("the one after") << "Ana\nBoris\nCyril" << "Boris" << QStringList{"Ana", "Boris"} << "Cyril";
    QTest::newRow("none after the last") << "Ana\nBoris\nCyril" << "Cyril" << QStringList{"Ana", "Boris", "Cyril"}
                                         << "";
    // A name missing from the list counts as no position, so the first name not yet drawn comes
    // next.
    QTest::newRow("a name not in the list") << "Ana\nBoris" << "Zora" << QStringList{"Zora"} << "Ana";
    // Names are trimmed, and blank lines, CR-LF line ends included, are dropped.
    QTest::newRow("blank lines and blanks") << "\r\n  Ana  \r\n\r\nBoris\n" << "Ana" << QStringList{"Ana"} << "Boris";
    QTest::newRow("no list") << "" << "Ana" << QStringList{"Ana"} << "";
    // Boris was already drawn, so the name after Ana is Cyril.
    QTest::newRow("drawn ones are passed") << "Ana\nBoris\nCyril\nDana" << "Ana" << QStringList{"Boris", "Ana"}
                                           << "Cyril";
    QTest::newRow("one passed over comes back at the end") << "Ana\nBoris\nCyril" << "Cyril"
                                                           << QStringList{"Ana", "Cyril"} << "Boris";
    QTest::newRow("an empty field after a used-up list") << "Ana\nBoris" << "" << QStringList{"Ana", "Boris"} << "";
    QTest::newRow("an empty field after some were drawn") << "Ana\nBoris\nCyril" << "" << QStringList{"Ana"}
                                                          << "Boris";
}

void TestJournal::candidates()
{
    QFETCH(QString, list);
    QFETCH(QString, current);
    QFETCH(QStringList, drawn);
    QFETCH(QString, next);
    QCOMPARE(nextCandidate(classListNames(list), current, drawn), next);
}

// The class list and the candidates drawn come back from the journal: the
// list set last, the names drawn since New or CLEAR.
void TestJournal::classListFromJournal()
{
    Session session(m_dir.filePath(QStringLiteral("pending-class")));
    const QStringList names{QStringLiteral("Ana"), QStringLiteral("Boris"), QStringLiteral("Cyril")};
    // The list set before the CLEAR, and Zora drawn before it, must not come back.
    QVERIFY(session.keeper.recordClassList({QStringLiteral("Staré meno")}, session.tick()));
    session.stop(false, {QStringLiteral("1")}, QStringLiteral("Zora"));
    session.clear();
    QVERIFY(session.keeper.recordClassList(names, session.tick()));
    session.stop(false, {QStringLiteral("2")}, QStringLiteral("Ana"));
    // A STOP without a candidate adds no name to `drawn`.
    session.stop(false, {QStringLiteral("3")});
    session.stop(false, {QStringLiteral("4")}, QStringLiteral("Cyril"));

    const ClassListState state = classListOf(session.keeper.entries());
    QCOMPARE(state.names, names);
    QCOMPARE(state.drawn, (QStringList{QStringLiteral("Ana"), QStringLiteral("Cyril")}));
    // Boris was passed over: he is the one offered next.
    QCOMPARE(nextCandidate(state.names, state.drawn.last(), state.drawn), QStringLiteral("Boris"));
}

// A journal that is no plain file, or far larger than days of draws, is not
// read: Open says why and starts no replay from it, and --verify answers at once.
void TestJournal::journalFilesRefused_data()
{
    QTest::addColumn<QString>("hostile");
    QTest::addColumn<QString>("reason");

    QTest::newRow("fifo") << "fifo" << read_text::kReasonNotRegular;
    QTest::newRow("device") << "device" << read_text::kReasonNotRegular;
    QTest::newRow("link to a device") << "link to device" << read_text::kReasonLinkNotRegular;
    QTest::newRow("folder") << "folder" << read_text::kReasonFolder;
    QTest::newRow("sparse file past the bound") << "huge" << QStringLiteral("súbor je príliš veľký na denník žrebovania");
}

void TestJournal::journalFilesRefused()
{
    QFETCH(QString, hostile);
    QFETCH(QString, reason);
    Session session(m_dir.filePath(QStringLiteral("pending-hostile")));
    session.stop(true, {QStringLiteral("4"), QStringLiteral("9")});
    const QString path = m_dir.filePath(QStringLiteral("hostile-%1.kvz").arg(QTest::currentDataTag()));
    const QByteArray bytes = session.save(path);
    // The saved journal is removed so that a hostile file can take its place.
    QVERIFY(QFile::remove(journalPathFor(path)));
    // "huge" is made one byte past the bound; a kind that this system cannot create skips the row
    // with the reason given.
    if (const QString notMade = makeHostileFile(hostile, journalPathFor(path), kLargestJournal + 1); !notMade.isEmpty())
        QSKIP(qPrintable(notMade));

    const JournalCheck check = verifyGeneratorFile(path);
    QVERIFY(!check.holds);
    QVERIFY2(check.lines.last().startsWith(QStringLiteral("Denník „%1“ sa nedá prečítať: %2").arg(journalPathFor(path), reason)),
             qPrintable(check.lines.last()));

    JournalKeeper keeper(m_dir.filePath(QStringLiteral("pending-hostile")));
    keeper.startOpened(path, session.record(), bytes, true, session.tick());
    QVERIFY2(keeper.warning().contains(reason), qPrintable(keeper.warning()));
    QVERIFY2(keeper.warning().contains(QDir::toNativeSeparators(journalPathFor(path))), qPrintable(keeper.warning()));
    // Open writes its own entry and takes nothing from the odd file.
    QCOMPARE(keeper.entries().size(), 1);   // its own open entry, nothing of the odd file
    QCOMPARE(keeper.entries().first().kind, journal_kind::kOpen);
}

// The last line of a journal is covered by no later hash: one edited field is
// enough to reach the protocol. An entry with a field no entry can have is
// refused with the chain, and neither the replay nor the protocol use it.
void TestJournal::invalidEntriesNeverUsed_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("said");

    // The two-subject STOP has "k":2 for subject II; values outside 1 to 10, zero and negatives
    // included, or a value given as text, are refused.
    QTest::newRow("subject 11") << QByteArray("\"k\":2") << QByteArray("\"k\":11")
                                << journal_text::kEntryBadSubject.arg(11);
    QTest::newRow("subject 0") << QByteArray("\"k\":2") << QByteArray("\"k\":0") << journal_text::kEntryBadSubject.arg(0);
    QTest::newRow("subject -7") << QByteArray("\"k\":2") << QByteArray("\"k\":-7")
                                << journal_text::kEntryBadSubject.arg(-7);
    QTest::newRow("subject as text") << QByteArray("\"k\":2") << QByteArray("\"k\":\"2\"")
                                     << journal_text::kEntryBadSubject.arg(2);
    // Two subjects then both carry k 1.
    QTest::newRow("subjects swapped") << QByteArray("\"k\":2") << QByteArray("\"k\":1") << journal_text::kEntryBadSubjects;
    QTest::newRow("count 11") << QByteArray("\"count\":2") << QByteArray("\"count\":11")
                              << journal_text::kEntryBadCount.arg(11);
    QTest::newRow("count -1") << QByteArray("\"count\":2") << QByteArray("\"count\":-1")
                              << journal_text::kEntryBadCount.arg(-1);
    QTest::newRow("number outside its range") << QByteArray("\"number\":\"9\"") << QByteArray("\"number\":\"600\"")
                                              << journal_text::kEntryBadNumber.arg(QStringLiteral("600"), QStringLiteral("II"));
    // Subject I's drawn 4 is reported once its range ends past 500.
    QTest::newRow("range past 500") << QByteArray("\"to\":\"30\"") << QByteArray("\"to\":\"900\"")
                                    << journal_text::kEntryBadNumber.arg(QStringLiteral("4"), QStringLiteral("I"));
    QTest::newRow("negative passes") << QByteArray("\"passes\":100") << QByteArray("\"passes\":-5")
                                     << journal_text::kEntryBadField;
    QTest::newRow("an item that is no text") << QByteArray("\"items\":[\"9\"]") << QByteArray("\"items\":[9]")
                                             << journal_text::kEntryBadField;
    QTest::newRow("subjects that are no list") << QByteArray("\"subjects\":[") << QByteArray("\"subjects\":{\"x\":[")
                                               << journal_text::kEntryBadSubjects;
}

void TestJournal::invalidEntriesNeverUsed()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, said);
    Session session(m_dir.filePath(QStringLiteral("pending-invalid")));
    session.stop(true, {QStringLiteral("4"), QStringLiteral("9")});
    const QString path = m_dir.filePath(QStringLiteral("invalid-%1.kvz").arg(QTest::currentDataTag()));
    const QByteArray bytes = session.save(path);
    // A STOP after the Save is the last line, covered by no later hash, so a one-field edit keeps
    // the chain whole.
    session.stop(true, {QStringLiteral("4"), QStringLiteral("9")});   // the last line, after the save
    QList<QByteArray> lines = linesOf(fileBytes(journalPathFor(path)));
    QVERIFY2(lines.last().contains(from), lines.last().constData());
    lines.last().replace(from, to);
    // Rewriting the list as an object needs another closing brace after "]}", so the line still
    // parses and only the field is wrong.
    if (from.startsWith("\"subjects\""))
        lines.last().replace("]}", "]}}");
    const QByteArray journal = joined(lines);
    // Written to disk so that Open and verification meet the edited line.
    writeBytes(journalPathFor(path), journal);

    const JournalReading reading = readJournal(journal);
    const int last = int(lines.size());
    QCOMPARE(reading.problem, ChainProblem::InvalidEntry);
    QCOMPARE(reading.entryProblem, said);
    QCOMPARE(chainProblemText(reading), journal_text::kChainInvalidEntry.arg(last).arg(said));
    QCOMPARE(reading.problemLine, last);
    // Every entry before the invalid one is kept.
    QCOMPARE(reading.entries.size(), last - 1);
    // Only the first, valid STOP counts as a draw.
    QCOMPARE(examProtocolOf(reading.entries).draws, 1);

    JournalKeeper keeper(m_dir.filePath(QStringLiteral("pending-invalid")));
    keeper.startOpened(path, session.record(), bytes, true, session.tick());
    // The warning names the number of the refused line.
    QVERIFY2(keeper.warning().contains(QString::number(last)), qPrintable(keeper.warning()));
    const ExamProtocol protocol = examProtocolOf(keeper.entries());
    QCOMPARE(protocol.draws, 1);
    const JournalCheck check = verifyGeneratorFile(path);
    QVERIFY(!check.holds);
}

// The entries handed on, asked between the steps, follow every new line (one
// whose fields do not hold left out) and every journal taken over.
void TestJournal::entriesFollowTheJournal()
{
    auto kinds = [](const QList<JournalEntry> &entries) {
        QStringList all;
        for (const JournalEntry &entry : entries)
            all << entry.kind;
        return all;
    };
    namespace k = journal_kind;
    Session session(m_dir.filePath(QStringLiteral("pending-entries")));
    JournalKeeper &keeper = session.keeper;
    QCOMPARE(kinds(keeper.entries()), QStringList{k::kNew});
    session.stop(true, {QStringLiteral("4")});
    session.clear();
    QCOMPARE(kinds(keeper.entries()), (QStringList{k::kNew, k::kStop, k::kClear}));
    // Accepted as written, but with subject 11 its entry is not among the entries handed on.
    QVERIFY(keeper.recordQuestions(11, {QStringLiteral("1: a")}, session.tick()));   // no such subject
    QVERIFY(keeper.recordQuestions(2, {QStringLiteral("1: a")}, session.tick()));
    QCOMPARE(kinds(keeper.entries()), (QStringList{k::kNew, k::kStop, k::kClear, k::kQuestions}));
    QCOMPARE(keeper.entries().last().fields.value(journal_field::kSubject).toInt(), 2);
    const QString path = m_dir.filePath(QStringLiteral("entries.kvz"));
    const QByteArray bytes = session.save(path);

    // A new journal hands on only its own New.
    QVERIFY(keeper.startNew(session.tick()));
    QCOMPARE(kinds(keeper.entries()), QStringList{k::kNew});
    // Open takes over the saved file's journal: all of its entries, then the Open.
    QVERIFY(keeper.startOpened(path, session.record(), bytes, true, session.tick()));
    QCOMPARE(kinds(keeper.entries()), (QStringList{k::kNew, k::kStop, k::kClear, k::kQuestions, k::kSave, k::kOpen}));
    // After end, the keeper hands on no entries at all.
    keeper.end();
    QVERIFY(keeper.entries().isEmpty());
}

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
