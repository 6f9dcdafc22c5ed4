// What the file, the copy for a restart and the journal's stop entry take
// from the generator, and what Open and a restore give it back.
#include "app/generator.h"
#include "files/generator_record_of.h"
#include "journal/generator_stop.h"
#include "print/protocol_source.h"
#include "recovery/generator_copy.h"

#include <QTest>

using namespace kvz;

namespace {

// Subjects 1 and 3 filled; subject 3 inactive, with a name longer than the
// file's field and a question text for number 4.
void fill(Generator &g)
{
    g.setRepetitionAllowed(true);
    g.setSubjectCount(3);
    g.setShowTexts(true);
    g.setName(1, QStringLiteral("Matematika"));
    g.setFrom(1, QStringLiteral("1"));
    g.setTo(1, QStringLiteral("30"));
    g.setHistory(1, {QStringLiteral("7"), QStringLiteral("12")});
    g.setShownNumber(1, QStringLiteral("12"));
    g.setName(3, QString(210, u'ž'));
    g.setFrom(3, QStringLiteral("2"));
    g.setTo(3, QStringLiteral("9"));
    g.setActive(3, false);
    g.setHistory(3, {QStringLiteral("-")});
    g.state().OTAZKYX.setText(3, 4, "Štvrtá otázka");
    g.state().kon(3) = 4;
    g.questionTextsStored(3);
    g.state().draw(1).counter = 2;
    g.state().draw(1).setEntry(1, 7);
    g.state().draw(1).setEntry(2, 12);
    g.setFileName(QStringLiteral("/skuska/jún.kvz"));
}

} // namespace

class GeneratorRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    // Open gives a generator what Save took from another one.
    void recordRoundTrip()
    {
        Generator saved;
        fill(saved);
        TGeneratorRecord record = recordOf(saved);
        QCOMPARE(record.RADIOB1, true);
        QCOMPARE(record.RADIOB2, QByteArray("3"));
        QCOMPARE(record.RADIOB67, true);
        QCOMPARE(record.subject(3).active, false);
        QCOMPARE(record.subject(1).history, QList<QByteArray>({"7", "12"}));
        QCOMPARE(record.kon(3), 4);
        const QDateTime moment(QDate(2026, 6, 15), QTime(10, 30));
        stampSaveMoment(record, moment);

        Generator opened;
        applyRecord(record, opened);
        QCOMPARE(opened.repetitionAllowed(), true);
        QCOMPARE(opened.subjectCount(), 3);
        QCOMPARE(opened.showTexts(), true);
        for (int k = 1; k <= kSubjects; ++k) {
            GeneratorSubject expected = saved.subject(k);
            expected.shownNumber.clear();   // the file keeps no shown number
            QCOMPARE(opened.subject(k), expected);
        }
        QCOMPARE(opened.state().OTAZKYX.text(3, 4), QByteArray("Štvrtá otázka"));
        QCOMPARE(opened.state().kon(3), 4);
        QCOMPARE(opened.saveMoment(), moment);
        QVERIFY(opened.fileName().isEmpty());   // the file name is Open's
    }

    // A record naming no count leaves the count as it was.
    void recordWithoutCount()
    {
        Generator g;
        g.setSubjectCount(6);
        TGeneratorRecord record = recordOf(g);
        record.RADIOB2 = "11";
        applyRecord(record, g);
        QCOMPARE(g.subjectCount(), 6);
    }

    // A restore brings back what the file cannot hold: whole texts, the shown
    // numbers, the cycles, the file name.
    void copyRestoresBeyondTheRecord()
    {
        Generator kept;
        fill(kept);
        kept.setOpen(true);
        kept.setName(2, QStringLiteral("Zmenené"));   // modified since the last Save
        const RecoveryCopy copy = recoveryCopyOf(kept);
        QVERIFY(!copy.saved);
        QCOMPARE(copy.fileName, kept.fileName());
        QCOMPARE(copy.shown[2].name, QString(210, u'ž'));
        QCOMPARE(copy.shown[0].number, QStringLiteral("12"));

        Generator restored;
        applyRecord(copy.record, restored);
        restoreBeyondRecord(copy, restored);
        for (int k = 1; k <= kSubjects; ++k)
            QCOMPARE(restored.subject(k), kept.subject(k));
        QCOMPARE(restored.state().draw(1).counter, 2);
        QCOMPARE(restored.state().draw(1).entry(2), 12);
        QCOMPARE(restored.fileName(), kept.fileName());

        kept.markSaved();
        QVERIFY(recoveryCopyOf(kept).saved);
    }

    void stopRecordTakesTheQuestionText_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("question");
        QTest::newRow("a number with its text") << QStringLiteral("4") << QStringLiteral("Štvrtá otázka");
        QTest::newRow("a number without text") << QStringLiteral("5") << QString();
        QTest::newRow("inactive: no number") << QString() << QString();
        QTest::newRow("beyond the questions") << QStringLiteral("501") << QString();
    }

    // The stop entry holds every subject as the generator holds it after STOP,
    // with the text of the drawn question where there is one.
    void stopRecordTakesTheQuestionText()
    {
        QFETCH(QString, number);
        QFETCH(QString, question);
        Generator g;
        fill(g);
        g.setShownNumber(3, number);
        const StopRecord stop = stopRecordOf(g, QStringLiteral("  Jana Nová "), 812);
        QCOMPARE(stop.candidate, QStringLiteral("Jana Nová"));
        QCOMPARE(stop.passes, 812);
        QCOMPARE(stop.count, 3);
        QVERIFY(stop.repetitionAllowed);
        const StopSubject &third = stop.subjects[2];
        QCOMPARE(third.number, number);
        QCOMPARE(third.question, question);
        QVERIFY(!third.active);
        QCOMPARE(third.name, g.subject(3).name);
        QCOMPARE(stop.subjects[0].to, QStringLiteral("30"));
        QCOMPARE(historyListsOf(g)[0], g.subject(1).history);
    }

    // The text protocol lists the subjects in use with their whole histories,
    // under the settings as chosen; the save moment only once there is one.
    void protocolSource()
    {
        Generator g;
        fill(g);
        const QDateTime printed(QDate(2026, 6, 15), QTime(11, 0));
        ProtocolSource source = protocolSourceOf(g, QStringLiteral("Zelmaro KVZ - jún.kvz"), printed);
        QCOMPARE(source.title, QStringLiteral("Zelmaro KVZ - jún.kvz"));
        QVERIFY(source.savedAt.isEmpty());
        QCOMPARE(source.repetitionCaption, QStringLiteral("Povoliť opakovanie otázok"));
        QCOMPARE(source.countDigit, QStringLiteral("3"));
        QCOMPARE(source.subjects.size(), 3);
        QCOMPARE(source.subjects[0].panelCaption, QStringLiteral(" Predmet I. "));
        QCOMPARE(source.subjects[0].history, g.subject(1).history);
        QCOMPARE(source.subjects[2].name, g.subject(3).name);

        g.setRepetitionAllowed(false);
        g.setSaveMoment(QDateTime(QDate(2026, 6, 14), QTime(19, 40)));
        source = protocolSourceOf(g, QString(), printed);
        QCOMPARE(source.repetitionCaption, QStringLiteral("Zakázať opakovanie otázok"));
        QVERIFY(source.savedAt.startsWith(QStringLiteral("Uložené: ")));
        QVERIFY(source.savedAt.contains(QStringLiteral("19:40")));
    }
};

QTEST_GUILESS_MAIN(GeneratorRecordsTest)
#include "tst_generator_records.moc"
