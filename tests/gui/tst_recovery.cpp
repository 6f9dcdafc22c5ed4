// The copy of the generator that survives an unexpected end, through the real window.
#include "support/form_fixture.h"
#include "support/recovery_snapshot.h"

#include "app/ui_texts.h"
#include "window/lifecycle_texts.h"
#include "files/record_codec.h"
#include "files/record_layout.h"
#include "recovery/recovery_texts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>

using namespace kvz;
using namespace kvz::testing;

namespace {

QStringList recoveryFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.kvz")}, QDir::Files);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name of subject 1 in the recovery file of `folder`; empty while there is none.
QByteArray keptName(const QString &folder)
{
    const QStringList files = recoveryFiles(folder);
    if (files.size() != 1)
        return {};
    return decodeLastRecord(readAll(QDir(folder).filePath(files.first()))).record.subject(1).name;
}

void typeName(TForm1 &form, int k, const QString &name)
{
    typeInto(subjectControls(form, k).nameEdit, name);
}

// An instance that keeps its copy in `folder`, starts a new generator, names
// subject 1 and draws once, and then ends without closing its generator.
void leaveOrphan(const QString &folder, const QString &name)
{
    FormFixture f;
    QVERIFY(!f.form->startRecovery(folder));
    f.form->MenuItem6Click();
    typeName(*f.form, 1, name);
    f.drawOnce();
    QTRY_COMPARE(keptName(folder), name.toUtf8());
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void killedAfterStopIsRestored();
    void declinedCopy_data();
    void declinedCopy();
    void endOfTheGenerator_data();
    void endOfTheGenerator();
    void restoredGeneratorKeepsItsFileName();
    void twoInstancesKeepSeparateFiles();
    void damagedCopyIsRefusedAndPutAside();
    void writeFailureIsShownOnceAndDrawsGoOn();
    void editsAreKeptAfterAPause();
};

void TestRecovery::killedAfterStopIsRestored()
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess host;
    host.setProcessEnvironment(environment);
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(QStringLiteral(KVZ_RECOVERY_HOST), {});
    QVERIFY(host.waitForStarted());

    QByteArray snapshot;
    QByteArray line;
    QElapsedTimer waited;
    waited.start();
    while (line != "STOPPED" && waited.elapsed() < 120'000) {
        if (!host.canReadLine() && !host.waitForReadyRead(1000))
            continue;
        while (host.canReadLine() && line != "STOPPED") {
            snapshot = line;
            line = host.readLine().trimmed();
        }
    }
    QCOMPARE(line, QByteArray("STOPPED"));
    // Killed within a second of the third STOP.
    QTest::qWait(500);
    host.kill();
    QVERIFY(host.waitForFinished());
    QCOMPARE(host.exitStatus(), QProcess::CrashExit);

    const QString folder = home.filePath(QStringLiteral("data/Tarvelon/zelmaro-kvz"));
    QCOMPARE(recoveryFiles(folder).size(), 1);

    FormFixture f;
    f.prompts->answers << true;
    QVERIFY(f.form->startRecovery(folder));
    QCOMPARE(f.prompts->questions.size(), 1);
    QVERIFY2(f.prompts->questions.first().contains(text::kDefaultFileName), qPrintable(f.prompts->questions.first()));
    QCOMPARE(controlSnapshot(*f.form), snapshot);
    QCOMPARE(f.form->windowTitle(), text::kTitlePrefix + text::kDefaultFileName);
    QCOMPARE(f.form->statusText(2), text::kStatusRestored);
    QVERIFY(f.form->state().OPEN);
    QVERIFY(control<QPushButton>(f.form, "Button1")->isEnabled());
    QVERIFY(control<QAction>(f.form, "MenuItem3")->isEnabled());
    // Three draws of four subjects are in the history.
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!f.history(k).isEmpty());
    QCOMPARE(subjectControls(f.form, 2).nameEdit->text(), QStringLiteral("Fyzika"));

    // The restored copy is this instance's now: no other start offers it.
    QCOMPARE(recoveryFiles(folder).size(), 1);
    FormFixture other;
    QVERIFY(!other.form->startRecovery(folder));
    QVERIFY(other.prompts->questions.isEmpty());
}

void TestRecovery::declinedCopy_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("dropping confirmed") << true;
    QTest::newRow("dropping not confirmed") << false;
}

void TestRecovery::declinedCopy()
{
    QFETCH(bool, confirmed);
    QTemporaryDir dir;
    leaveOrphan(dir.path(), QStringLiteral("Dejepis"));

    {
        FormFixture f;
        f.prompts->answers << false << confirmed;
        QVERIFY(!f.form->startRecovery(dir.path()));
        QCOMPARE(f.prompts->questions.size(), 2);
        QVERIFY(f.prompts->questions.at(1).contains(QStringLiteral("nenávratne stratené")));
        QVERIFY(!f.form->state().OPEN);
        QCOMPARE(keptName(dir.path()), confirmed ? QByteArray() : QByteArray("Dejepis"));
    }
    FormFixture later;
    later.prompts->answers << false << false;
    later.form->startRecovery(dir.path());
    QCOMPARE(later.prompts->questions.size(), confirmed ? 0 : 2);
}

void TestRecovery::endOfTheGenerator_data()
{
    QTest::addColumn<bool>("exit");
    QTest::addColumn<int>("saveAnswer");   // 0 No, 1 Yes and written, 2 Yes and cancelled
    QTest::addColumn<bool>("kept");
    QTest::newRow("Exit, not saved") << true << 0 << false;
    QTest::newRow("Exit, saved") << true << 1 << false;
    QTest::newRow("Exit, save cancelled") << true << 2 << true;
    QTest::newRow("Close, not saved") << false << 0 << false;
    QTest::newRow("Close, saved") << false << 1 << false;
    QTest::newRow("Close, save cancelled") << false << 2 << true;
}

void TestRecovery::endOfTheGenerator()
{
    QFETCH(bool, exit);
    QFETCH(int, saveAnswer);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    QTemporaryDir documents;
    const QString folder = dir.filePath(QStringLiteral("obnova"));
    {
        FormFixture f;
        QVERIFY(!f.form->startRecovery(folder));
        f.form->MenuItem6Click();
        typeName(*f.form, 1, QStringLiteral("Zemepis"));
        f.drawOnce();
        QTRY_COMPARE(keptName(folder), QByteArray("Zemepis"));

        f.prompts->answers << true << (saveAnswer != 0);
        if (saveAnswer != 0)
            f.prompts->saveNames << (saveAnswer == 1 ? documents.filePath(QStringLiteral("g.kvz")) : QString());
        if (exit) {
            f.form->MenuItem5Click();
            QVERIFY(!f.form->isVisible());
        } else {
            f.form->MenuItem7Click();
            QVERIFY(!f.form->state().OPEN);
        }
        QCOMPARE(keptName(folder), kept ? QByteArray("Zemepis") : QByteArray());
        if (!exit) {
            // The program goes on; its next generator does not write over a copy kept aside.
            f.form->MenuItem6Click();
            typeName(*f.form, 1, QStringLiteral("Ďalší"));
            f.drawOnce();
            QTRY_COMPARE(recoveryFiles(folder).size(), kept ? 2 : 1);
            f.prompts->answers << true << false;
            f.form->MenuItem5Click();
        }
    }
    QCOMPARE(recoveryFiles(folder).size(), kept ? 1 : 0);
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden).size(), 0);
    if (kept) {
        FormFixture later;
        later.prompts->answers << true;
        QVERIFY(later.form->startRecovery(folder));
        QCOMPARE(subjectControls(later.form, 1).nameEdit->text(), QStringLiteral("Zemepis"));
    }
}

void TestRecovery::restoredGeneratorKeepsItsFileName()
{
    QTemporaryDir dir;
    QTemporaryDir documents;
    const QString saved = documents.filePath(QStringLiteral("skúšky jún.kvz"));
    {
        FormFixture f;
        QVERIFY(!f.form->startRecovery(dir.path()));
        f.form->MenuItem6Click();
        f.drawOnce();
        QTRY_COMPARE(keptName(dir.path()), text::kDefaultSubjectName.toUtf8());
        // Saved under a name, and ended before any other command.
        f.prompts->saveNames << saved;
        f.form->UlozAkoKVZClick();
        QString note = dir.filePath(recoveryFiles(dir.path()).first());
        note.replace(QStringLiteral(".kvz"), QStringLiteral(".txt"));
        QTRY_VERIFY(readAll(note).endsWith(saved.toUtf8()));
    }
    FormFixture f;
    f.prompts->answers << true;
    QVERIFY(f.form->startRecovery(dir.path()));
    QVERIFY2(f.prompts->questions.first().contains(saved), qPrintable(f.prompts->questions.first()));
    QCOMPARE(f.form->windowTitle(), text::kTitlePrefix + saved);
    QCOMPARE(f.form->MENOSUBORUKVZ, saved);
    QCOMPARE(f.history(1).size(), 1);
}

void TestRecovery::twoInstancesKeepSeparateFiles()
{
    QTemporaryDir dir;
    FormFixture a;
    FormFixture b;
    QVERIFY(!a.form->startRecovery(dir.path()));
    a.form->MenuItem6Click();
    typeName(*a.form, 1, QStringLiteral("Prvý"));
    a.drawOnce();
    QTRY_COMPARE(keptName(dir.path()), QStringLiteral("Prvý").toUtf8());

    // The second start does not offer the first one's copy, which is in use.
    QVERIFY(!b.form->startRecovery(dir.path()));
    QVERIFY(b.prompts->questions.isEmpty());
    b.form->MenuItem6Click();
    typeName(*b.form, 1, QStringLiteral("Druhý"));
    b.drawOnce();
    a.drawOnce();

    const QSet<QByteArray> expected{"Prvý/" + QByteArray::number(a.history(1).size()),
                                    "Druhý/" + QByteArray::number(b.history(1).size())};
    auto keptNames = [&] {
        QSet<QByteArray> names;
        for (const QString &file : recoveryFiles(dir.path())) {
            const TGeneratorRecord record = decodeLastRecord(readAll(dir.filePath(file))).record;
            names.insert(record.subject(1).name + '/' + QByteArray::number(record.subject(1).history.size()));
        }
        return names;
    };
    QTRY_COMPARE(keptNames(), expected);
}

void TestRecovery::damagedCopyIsRefusedAndPutAside()
{
    QTemporaryDir dir;
    leaveOrphan(dir.path(), QStringLiteral("Fyzika"));
    const QString damaged = dir.filePath(recoveryFiles(dir.path()).first());
    QVERIFY(QFile::resize(damaged, record_layout::kRecordSize - 1));

    FormFixture f;
    QVERIFY(!f.form->startRecovery(dir.path()));
    QVERIFY(f.prompts->questions.isEmpty());
    QCOMPARE(f.prompts->errors.size(), 1);
    const QString aside = dir.filePath(QStringLiteral("odlozene/") + QFileInfo(damaged).fileName());
    QVERIFY2(f.prompts->errors.first().contains(aside), qPrintable(f.prompts->errors.first()));
    QVERIFY(f.prompts->errors.first().contains(QStringLiteral("poškodený")));
    QVERIFY(!f.form->state().OPEN);
    QVERIFY(!control<QGroupBox>(f.form, "GroupBox2")->isVisible());
    QVERIFY(recoveryFiles(dir.path()).isEmpty());
    QCOMPARE(QFileInfo(aside).size(), record_layout::kRecordSize - 1);
}

void TestRecovery::writeFailureIsShownOnceAndDrawsGoOn()
{
    QTemporaryDir dir;
    FormFixture f;
    QVERIFY(!f.form->startRecovery(dir.path()));
    f.form->MenuItem6Click();
    QTRY_COMPARE(recoveryFiles(dir.path()).size(), 1);
    // A folder where the copy should be: no copy can replace it any more.
    const QString copy = dir.filePath(recoveryFiles(dir.path()).first());
    QVERIFY(QFile::remove(copy));
    QVERIFY(QDir().mkpath(copy));

    f.drawOnce();
    QTRY_VERIFY(f.form->statusText(2).startsWith(text::kStatusRecoveryFailed.left(20)));
    QCOMPARE(f.history(1).size(), 1);
    f.drawOnce();
    QCOMPARE(f.history(1).size(), 2);
    QTest::qWait(1000);
    QCOMPARE(f.form->statusText(2), text::kStatusStopped);
}

void TestRecovery::editsAreKeptAfterAPause()
{
    QTemporaryDir dir;
    FormFixture f;
    QVERIFY(!f.form->startRecovery(dir.path()));
    f.form->MenuItem6Click();
    QTRY_COMPARE(keptName(dir.path()), text::kDefaultSubjectName.toUtf8());

    QElapsedTimer sinceEdit;
    typeName(*f.form, 1, QStringLiteral("Náuka o spoločnosti"));
    sinceEdit.start();
    QTRY_COMPARE_WITH_TIMEOUT(keptName(dir.path()), QStringLiteral("Náuka o spoločnosti").toUtf8(), 6000);
    QVERIFY(sinceEdit.elapsed() >= 1900);
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
