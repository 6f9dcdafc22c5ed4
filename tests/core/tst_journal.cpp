#include "engine/history_recording.h"
#include "app/bounded_file.h"
#include "files/generator_file.h"
#include "app/read_texts.h"
#include "files/record_codec.h"
#include "journal/candidate_list.h"
#include "journal/exam_protocol.h"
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

    QDateTime tick()
    {
        moment = moment.addSecs(7);
        return moment;
    }

    // The labels' numbers, "" for an inactive subject.
    void stop(bool repetitionAllowed, const QStringList &shown, const QString &candidate = {})
    {
        const int count = int(shown.size());
        std::array<SubjectAtStop, kSubjects> seen;
        StopRecord record;
        record.repetitionAllowed = repetitionAllowed;
        record.count = count;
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
            r.name = QStringLiteral("Predmet %1").arg(k);
            r.from = QStringLiteral("1");
            r.to = QStringLiteral("30");
            r.active = s.active;
            r.number = label;
            r.question = label.isEmpty() ? QString() : label + QStringLiteral(": Otázka číslo ") + label;
        }
        const auto changes = recordStop(repetitionAllowed, count, seen, state);
        for (int k = 1; k <= kSubjects; ++k) {
            QStringList &list = lists[static_cast<size_t>(k - 1)];
            const HistoryChange &c = changes[static_cast<size_t>(k - 1)];
            if (c.replaceLast)
                list.last() = c.last;
            list << c.appended;
        }
        QVERIFY(keeper.recordStop(record, lists, tick()));
    }

    void clear()
    {
        lists = {};
        state.resetDrawCounters();
        QVERIFY(keeper.recordClear(tick()));
    }

    void switchRepetition(bool allowed)
    {
        state.clearCounters();
        QVERIFY(keeper.recordCycleEnd(allowed, tick()));
    }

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
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QList<QByteArray> linesOf(const QByteArray &journal)
{
    QList<QByteArray> lines = journal.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray joined(const QList<QByteArray> &lines)
{
    return lines.join('\n') + '\n';
}

// The lines with every n and prev made right again, as a forger would.
QByteArray rechained(QList<QByteArray> lines)
{
    QByteArray previous = kNoPreviousHash;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QJsonObject object = QJsonDocument::fromJson(lines[i]).object();
        const QString kind = object.take(QStringLiteral("kind")).toString();
        const QDateTime time = QDateTime::fromString(object.take(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        object.remove(QStringLiteral("n"));
        object.remove(QStringLiteral("prev"));
        lines[i] = makeEntryLine(int(i + 1), time, kind, previous, object);
        previous = entryHash(lines[i]);
    }
    return joined(lines);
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
    void journalThatCannotBeWrittenGoesWholeWithSave();
    void openingChecksTheFile();
    void tornLineStaysAndTheChainGoesOn();
    void protocolTellsDrawsAndCycles();
    void candidates_data();
    void candidates();
    void journalFilesRefused_data();
    void journalFilesRefused();
    void invalidEntriesNeverUsed_data();
    void invalidEntriesNeverUsed();

private:
    QTemporaryDir m_dir;
};

void TestJournal::entryLineReadsBack()
{
    const QDateTime time(QDate(2026, 6, 14), QTime(9, 31, 7, 250), QTimeZone(7200));
    const QByteArray line = makeEntryLine(3, time, journal_kind::kStop, kNoPreviousHash,
                                          {{QStringLiteral("candidate"), QStringLiteral("Žofia Ďurčová")}});
    QVERIFY2(line.startsWith("{\"n\":3,\"time\":\"2026-06-14T"), line.constData());
    QVERIFY(!line.contains('\n'));
    QVERIFY(line.contains("Žofia Ďurčová"));   // UTF-8 as it reads, not escaped
    const auto entry = parseEntryLine(line);
    QVERIFY(entry);
    QCOMPARE(entry->number, 3);
    QCOMPARE(entry->kind, journal_kind::kStop);
    QCOMPARE(entry->time, time);
    QCOMPARE(entry->time.offsetFromUtc(), time.toLocalTime().offsetFromUtc());
    QCOMPARE(entry->fields.value(QStringLiteral("candidate")).toString(), QStringLiteral("Žofia Ďurčová"));
    QCOMPARE(groupedHash(QByteArray(64, 'a')).size(), 16 * 4 + 15);
}

void TestJournal::chainTampering_data()
{
    QTest::addColumn<QString>("tampering");
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("line");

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
    journal = tampering == QLatin1String("empty") ? QByteArray() : joined(lines);
    if (tampering == QLatin1String("torn"))
        journal.chop(20);

    const JournalReading reading = readJournal(journal);
    QCOMPARE(int(reading.problem), problem);
    QCOMPARE(reading.problemLine, line);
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
            session.switchRepetition(false);
        } else {
            QStringList parts = step.split(u' ');
            const bool allowed = parts.takeFirst() == QLatin1String("A");
            for (QString &label : parts)
                label.replace(u'.', QString());
            session.stop(allowed, parts);
        }
        if (QTest::currentTestFailed())
            return;
    }
    // Subject I's range 1..3 of the C rows is not needed: the rule sees only the numbers.
    const JournalReplay replay = replayJournal(session.keeper.entries());
    QVERIFY2(replay.holds, qPrintable(replay.problem));
    QCOMPARE(replay.lists, session.lists);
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
    QList<QByteArray> lines = linesOf(session.keeper.bytes());
    QVERIFY(lines[entry - 1].contains(from));
    lines[entry - 1].replace(from, to);
    // Refused with the chain when no entry can have it, else by the replay.
    const JournalReading reading = readJournal(rechained(lines));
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
    QTest::newRow("a name edited in the file") << "name" << true << "Iné údaje súboru";
    QTest::newRow("draws after the last Save") << "later draws" << true << "ďalšie žrebovania";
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
        session.keeper.startOpened(path, edited, editedBytes, true, session.tick());
        QVERIFY(!session.keeper.warning().isEmpty());
        // Saved again by the program, the file matches what the journal last saw...
        session.lists = historyListsOf(edited);
        bytes = session.save(path);
        record = edited;
    }
    if (change != QLatin1String("none") && change != QLatin1String("later draws")
        && change != QLatin1String("reopened changed"))
        bytes = encodeRecord(record).bytes;
    QVERIFY(writeGeneratorFile(path, bytes).ok);

    // ...yet the journal keeps the Open that found the list changed.
    const JournalCheck check = verifyGeneratorFile(path);
    QCOMPARE(check.holds, holds);
    QVERIFY2(check.lines.join(u'\n').contains(said), qPrintable(check.lines.join(u'\n')));
    if (holds)
        QVERIFY(check.lines.join(u'\n').contains(groupedHash(entryHash(linesOf(fileBytes(journalPathFor(path))).last()))));
}

void TestJournal::twoSavesUnderTwoNames()
{
    const QString pending = m_dir.filePath(QStringLiteral("pending-two"));
    Session session(pending);
    session.stop(false, {QStringLiteral("3")});
    QCOMPARE(QDir(pending).entryList(QDir::Files).size(), 1);   // kept in the program's folder before the first Save
    const QString first = m_dir.filePath(QStringLiteral("exam.kvz"));
    session.save(first);
    QCOMPARE(QDir(pending).entryList(QDir::Files).size(), 0);
    QCOMPARE(session.keeper.path(), first + QStringLiteral(".dennik"));
    session.stop(false, {QStringLiteral("8")});
    session.save(first);
    session.stop(false, {QStringLiteral("1")});
    const QByteArray firstLastHash = entryHash(linesOf(fileBytes(journalPathFor(first))).last());

    const QString second = m_dir.filePath(QStringLiteral("exam-oprava.kvz"));
    session.save(second);
    session.stop(false, {QStringLiteral("2")});
    session.save(second);

    const QList<QByteArray> secondLines = linesOf(fileBytes(journalPathFor(second)));
    const auto opening = parseEntryLine(secondLines.first());
    QVERIFY(opening);
    QCOMPARE(opening->kind, journal_kind::kContinued);
    QCOMPARE(opening->fields.value(journal_field::kFrom).toString(), journalPathFor(first));
    QCOMPARE(opening->fields.value(journal_field::kFromHash).toString().toLatin1(), firstLastHash);
    QCOMPARE(opening->previous, kNoPreviousHash);

    const JournalCheck firstCheck = verifyGeneratorFile(first);
    QVERIFY2(firstCheck.holds, qPrintable(firstCheck.lines.join(u'\n')));
    QVERIFY(firstCheck.lines.join(u'\n').contains(QStringLiteral("ďalšie žrebovania")));
    const JournalCheck secondCheck = verifyGeneratorFile(second);
    QVERIFY2(secondCheck.holds, qPrintable(secondCheck.lines.join(u'\n')));
    QVERIFY(secondCheck.lines.join(u'\n').contains(QStringLiteral("nadväzuje na denník")));
    QVERIFY(secondCheck.lines.join(u'\n').contains(QStringLiteral("presne ten")));
}

void TestJournal::journalThatCannotBeWrittenGoesWholeWithSave()
{
    // The pending folder is a file: nothing can be written there.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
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
    QCOMPARE(keeper.entries().size(), 2);   // the draws go on

    TGeneratorRecord record;
    record.subject(1).history << "5";
    const QByteArray bytes = encodeRecord(record).bytes;
    const QString path = m_dir.filePath(QStringLiteral("blocked-then-saved.kvz"));
    QVERIFY(writeGeneratorFile(path, bytes).ok);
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
    QVERIFY(keeper.startOpened(path, session.record(), bytes, true, QDateTime::currentDateTime()));
    QCOMPARE(keeper.warning(), QString());
    QCOMPARE(keeper.lists(), session.lists);
    QCOMPARE(keeper.path(), journalPathFor(path));

    TGeneratorRecord edited = session.record();
    edited.subject(1).history[0] = "5";
    QVERIFY(keeper.startOpened(path, edited, encodeRecord(edited).bytes, true, QDateTime::currentDateTime()));
    QVERIFY2(keeper.warning().contains(QStringLiteral("predmet I., položka 1")), qPrintable(keeper.warning()));

    QVERIFY(QFile::rename(journalPathFor(path), journalPathFor(path) + QStringLiteral(".preč")));
    QVERIFY(keeper.startOpened(path, session.record(), bytes, true, QDateTime::currentDateTime()));
    QVERIFY2(keeper.warning().contains(QStringLiteral("chýba")), qPrintable(keeper.warning()));
    QVERIFY(QFile::remove(journalPathFor(path)));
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
    const QByteArray torn = whole + QByteArrayLiteral("{\"n\":4,\"time\":\"2026-06-14T08:0");
    writeBytes(journalPathFor(path), torn);

    JournalKeeper keeper(m_dir.filePath(QStringLiteral("pending-torn")));
    keeper.startOpened(path, session.record(), bytes, true, QDateTime::currentDateTime());
    QVERIFY2(keeper.warning().contains(QStringLiteral("neúplný")), qPrintable(keeper.warning()));
    const QByteArray after = fileBytes(journalPathFor(path));
    QVERIFY(after.startsWith(torn + '\n'));   // the torn bytes stay where they were
    const JournalReading reading = readJournal(after);
    QCOMPARE(reading.problem, ChainProblem::Unreadable);
    QCOMPARE(reading.problemLine, 4);
    const auto next = parseEntryLine(linesOf(after).last());
    QVERIFY(next);
    QCOMPARE(next->number, 5);
    QCOMPARE(next->previous, entryHash(torn.mid(whole.size())));
}

void TestJournal::protocolTellsDrawsAndCycles()
{
    Session session(m_dir.filePath(QStringLiteral("pending-protocol")));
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
    QCOMPARE(protocol.fingerprint, entryHash(linesOf(session.keeper.bytes()).last()));
    QStringList candidates, events;
    for (const ProtocolRow &row : protocol.rows) {
        if (row.event.isEmpty())
            candidates << row.candidate;
        else
            events << row.event;
    }
    QCOMPARE(candidates, (QStringList{QStringLiteral("Adam Bielik"), QStringLiteral("Beáta Cibuľová"),
                                      QStringLiteral("Cyril Dudáš")}));
    QVERIFY(events.contains(QStringLiteral("História žrebovania bola vymazaná (CLEAR).")));
    QCOMPARE(events.count(QStringLiteral("Začiatok žrebovania: všetky otázky sú k dispozícii.")), 2);
    const ProtocolRow &first = protocol.rows.at(2);
    QCOMPARE(first.picks.size(), 2);
    QCOMPARE(first.picks[1].subject, QStringLiteral("II. Predmet 2"));
    QCOMPARE(first.picks[1].number, QStringLiteral("5"));
    QCOMPARE(first.picks[1].question, QStringLiteral("Otázka číslo 5"));
    // The second draw repeats subject I's number: shown, and said to be unrecorded.
    QVERIFY(protocol.rows.at(3).picks[0].question.contains(QStringLiteral("nezaznamenané")));
}

void TestJournal::candidates_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");

    QTest::newRow("first after an empty field") << "Ana\nBoris\nCyril" << "" << "Ana";
    QTest::newRow("the one after") << "Ana\nBoris\nCyril" << "Boris" << "Cyril";
    QTest::newRow("none after the last") << "Ana\nBoris\nCyril" << "Cyril" << "";
    QTest::newRow("a name not in the list") << "Ana\nBoris" << "Zora" << "Ana";
    QTest::newRow("blank lines and blanks") << "\r\n  Ana  \r\n\r\nBoris\n" << "Ana" << "Boris";
    QTest::newRow("no list") << "" << "Ana" << "";
}

void TestJournal::candidates()
{
    QFETCH(QString, list);
    QFETCH(QString, current);
    QFETCH(QString, next);
    QCOMPARE(nextCandidate(classListNames(list), current), next);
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
    QVERIFY(QFile::remove(journalPathFor(path)));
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

    QTest::newRow("subject 11") << QByteArray("\"k\":2") << QByteArray("\"k\":11")
                                << journal_text::kEntryBadSubject.arg(11);
    QTest::newRow("subject 0") << QByteArray("\"k\":2") << QByteArray("\"k\":0") << journal_text::kEntryBadSubject.arg(0);
    QTest::newRow("subject -7") << QByteArray("\"k\":2") << QByteArray("\"k\":-7")
                                << journal_text::kEntryBadSubject.arg(-7);
    QTest::newRow("subject as text") << QByteArray("\"k\":2") << QByteArray("\"k\":\"2\"")
                                     << journal_text::kEntryBadSubject.arg(2);
    QTest::newRow("subjects swapped") << QByteArray("\"k\":2") << QByteArray("\"k\":1") << journal_text::kEntryBadSubjects;
    QTest::newRow("count 11") << QByteArray("\"count\":2") << QByteArray("\"count\":11")
                              << journal_text::kEntryBadCount.arg(11);
    QTest::newRow("count -1") << QByteArray("\"count\":2") << QByteArray("\"count\":-1")
                              << journal_text::kEntryBadCount.arg(-1);
    QTest::newRow("number outside its range") << QByteArray("\"number\":\"9\"") << QByteArray("\"number\":\"600\"")
                                              << journal_text::kEntryBadNumber.arg(QStringLiteral("600"), QStringLiteral("II"));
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
    session.stop(true, {QStringLiteral("4"), QStringLiteral("9")});   // the last line, after the save
    QList<QByteArray> lines = linesOf(fileBytes(journalPathFor(path)));
    QVERIFY2(lines.last().contains(from), lines.last().constData());
    lines.last().replace(from, to);
    if (from.startsWith("\"subjects\""))
        lines.last().replace("]}", "]}}");
    const QByteArray journal = joined(lines);
    writeBytes(journalPathFor(path), journal);

    const JournalReading reading = readJournal(journal);
    const int last = int(lines.size());
    QCOMPARE(reading.problem, ChainProblem::InvalidEntry);
    QCOMPARE(reading.entryProblem, said);
    QCOMPARE(chainProblemText(reading), journal_text::kChainInvalidEntry.arg(last).arg(said));
    QCOMPARE(reading.problemLine, last);
    QCOMPARE(reading.entries.size(), last - 1);
    QCOMPARE(examProtocolOf(reading.entries).draws, 1);

    JournalKeeper keeper(m_dir.filePath(QStringLiteral("pending-invalid")));
    keeper.startOpened(path, session.record(), bytes, true, session.tick());
    QVERIFY2(keeper.warning().contains(QString::number(last)), qPrintable(keeper.warning()));
    const ExamProtocol protocol = examProtocolOf(keeper.entries());
    QCOMPARE(protocol.draws, 1);
    const JournalCheck check = verifyGeneratorFile(path);
    QVERIFY(!check.holds);
}

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
