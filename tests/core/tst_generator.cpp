#include "app/generator.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace kvz;

namespace {

using Edit = std::function<void(Generator &)>;

// Subject 2 with a name, a range and two history lines; option defaults.
void fill(Generator &g)
{
    g.setName(2, QStringLiteral("Fyzika"));
    g.setFrom(2, QStringLiteral("1"));
    g.setTo(2, QStringLiteral("30"));
    g.setHistory(2, {QStringLiteral("7"), QStringLiteral("12")});
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class GeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    void editsAnnounceTheirFamily_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QByteArray>("family");   // the signal of the edit's family, as SIGNAL() names it
        QTest::addColumn<bool>("kept");           // the file keeps the value: it marks an open generator
        QTest::addColumn<bool>("again");          // the same edit once more announces itself again
        const auto row = [](const char *name, Edit edit, const char *family, bool kept, bool again = false) {
            QTest::newRow(name) << std::move(edit) << QByteArray(family) << kept << again;
        };
        row("name", [](Generator &g) { g.setName(2, QStringLiteral("Chémia")); }, SIGNAL(subjectChanged(int)), true);
        row("from", [](Generator &g) { g.setFrom(2, QStringLiteral("5")); }, SIGNAL(subjectChanged(int)), true);
        row("to", [](Generator &g) { g.setTo(2, QStringLiteral("40")); }, SIGNAL(subjectChanged(int)), true);
        row("Active box", [](Generator &g) { g.setActive(2, false); }, SIGNAL(subjectChanged(int)), true);
        row("shown number", [](Generator &g) { g.setShownNumber(2, QStringLiteral("9")); },
            SIGNAL(subjectChanged(int)), false);
        row("history anew", [](Generator &g) { g.setHistory(2, {}); }, SIGNAL(historyReset(int)), true);
        row("history appended", [](Generator &g) { g.appendHistory(2, {QStringLiteral("3")}); },
            SIGNAL(historyAppended(int,QStringList)), true, true);
        row("last line replaced", [](Generator &g) { g.replaceLastHistoryLine(2, QStringLiteral("12,4,")); },
            SIGNAL(historyLastReplaced(int,QString)), true);
        row("repetition", [](Generator &g) { g.setRepetitionAllowed(true); }, SIGNAL(optionsChanged()), true);
        row("subject count", [](Generator &g) { g.setSubjectCount(7); }, SIGNAL(optionsChanged()), true);
        row("show texts", [](Generator &g) { g.setShowTexts(true); }, SIGNAL(optionsChanged()), true);
        row("question texts", [](Generator &g) { g.questionTextsStored(2); }, SIGNAL(questionTextsChanged(int)), true, true);
        row("file name", [](Generator &g) { g.setFileName(QStringLiteral("/tmp/b.kvz")); },
            SIGNAL(fileNameChanged(QString)), false);
        row("save moment", [](Generator &g) { g.setSaveMoment(QDateTime(QDate(2026, 6, 1), QTime(9, 30))); },
            SIGNAL(saveMomentChanged(QDateTime)), false);
    }

    // A change reaches its family's signal and changed(); while a generator is
    // open a change of what the file keeps marks it modified, once. The same
    // value again announces nothing; lines appended and texts stored are news each time.
    void editsAnnounceTheirFamily()
    {
        QFETCH(Edit, edit);
        QFETCH(QByteArray, family);
        QFETCH(bool, kept);
        QFETCH(bool, again);
        for (const bool open : {false, true}) {
            Generator g;
            fill(g);
            g.setOpen(open);
            QSignalSpy own(&g, family.constData());
            QSignalSpy changed(&g, &Generator::changed);
            QSignalSpy modified(&g, &Generator::modifiedChanged);

            edit(g);
            QCOMPARE(own.count(), 1);
            QCOMPARE(changed.count(), 1);
            QCOMPARE(g.isModified(), open && kept);
            QCOMPARE(modified.count(), open && kept ? 1 : 0);
            if (own.constFirst().size() > 0 && own.constFirst().constFirst().metaType() == QMetaType::fromType<int>())
                QCOMPARE(own.constFirst().constFirst().toInt(), 2);

            edit(g);   // the same once more
            QCOMPARE(own.count(), again ? 2 : 1);
            QCOMPARE(changed.count(), again ? 2 : 1);
            QCOMPARE(modified.count(), open && kept ? 1 : 0);
        }
    }

    // What the setters leave is what the getters and the history signals say.
    void historyFollowsItsEdits()
    {
        Generator g;
        fill(g);
        QSignalSpy appended(&g, &Generator::historyAppended);
        g.appendHistory(2, {QStringLiteral("3"), QStringLiteral("---")});
        g.appendHistory(2, {});   // nothing to add: no signal
        g.replaceLastHistoryLine(2, QStringLiteral("4"));
        QCOMPARE(g.subject(2).history,
                 QStringList({QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("4")}));
        QCOMPARE(appended.count(), 1);
        QCOMPARE(appended.constFirst().at(1).toStringList(), QStringList({QStringLiteral("3"), QStringLiteral("---")}));
        QVERIFY(g.subject(1).history.isEmpty());   // other subjects untouched
    }

    // Save, Open and New mark the generator saved; a later edit marks it again.
    // Opening and closing alone mark nothing.
    void savedUntilTheNextEdit()
    {
        Generator g;
        QSignalSpy modified(&g, &Generator::modifiedChanged);
        QSignalSpy open(&g, &Generator::openChanged);
        g.setOpen(true);
        QVERIFY(!g.isModified());
        g.setName(1, QStringLiteral("Dejepis"));
        QVERIFY(g.isModified());
        g.markSaved();
        QVERIFY(!g.isModified());
        g.markSaved();
        QCOMPARE(modified.count(), 2);
        QCOMPARE(modified.last().constFirst().toBool(), false);
        g.setTo(1, QStringLiteral("25"));
        QVERIFY(g.isModified());
        g.markSaved();
        g.setOpen(false);
        g.setName(1, QStringLiteral("Zemepis"));   // nothing open: nothing to save
        QVERIFY(!g.isModified());
        QCOMPARE(open.count(), 2);
        g.markModified();   // marked by other means
        QVERIFY(g.isModified());
    }
};

QTEST_GUILESS_MAIN(GeneratorTest)
#include "tst_generator.moc"
