/*
 * Saves and opens generator files through the main form TForm1, then checks both the bytes on disk
 * and the controls afterwards. Helpers write files from TGeneratorRecord values with encodeRecord,
 * capture every control a file keeps in a Snapshot, compare two snapshots, and fill every field so
 * a save followed by an open can be checked field by field. The fixture's prompts are scripted:
 * each test queues the answers, save names and open names its commands will ask for, in order. The
 * prompts record questions, warnings, errors and dialogs for checking. Further tests cover
 * failures that must leave disk and memory unchanged, draw cycles that continue across Save and
 * Open, and commands ignored while a file operation waits.
 */
#include "support/form_fixture.h"
#include "app/window_title.h"

#include "app/date_time_text.h"
#include "files/generator_file.h"
#include "files/ole_date_time.h"
#include "files/record_codec.h"
#include "files/record_layout.h"
#include "support/held_file.h"
#include "support/small_disk.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

#include <optional>
#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace kvz;
using namespace kvz::testing;
namespace layout = kvz::record_layout;

namespace {

// Status text of panel 2 after a successful open, followed by the two questions Open can ask:
// close the current generator, then save it.
const QString kOpened = QStringLiteral("Otvorenie skončené / pre spustenie stlač ŠTART!");
const QString kClose = QStringLiteral("Zatvoriť súčasný generátor ?");
const QString kSaveOnClose = QStringLiteral("Uložiť stav generátora ?");

// A missing or unreadable file yields empty bytes, so a comparison with expected content fails
// instead of the test stopping here.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A failed check here marks the running test failed but returns only from this helper; the caller
// goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The parent of the returned name is a regular file, so nothing can be created there.
QString unwritablePath(const QTemporaryDir &dir)
{
    // A regular file named blocker takes a directory's place, so no path beneath it can be
    // created.
    writeAll(dir.filePath(QStringLiteral("blocker")), "x");
    return dir.filePath(QStringLiteral("blocker/generator.kvz"));
}

// Save moment written into sample records; openAppliesTheRecord expects the status bar to show
// exactly this moment.
const QDateTime kStoredMoment(QDate(2024, 12, 13), QTime(10, 42, 7));

// A record as another program run could have saved it.
TGeneratorRecord sampleRecord(const QByteArray &countText, const QByteArray &firstName = "Zo súboru 1")
{
    TGeneratorRecord r;
    r.RADIOB2 = countText;
    for (int k = 1; k <= kSubjects; ++k) {
        TGeneratorSubject &s = r.subject(k);
        s.from = "2";
        s.to = "20";
        s.name = k == 1 ? firstName : "Zo súboru " + QByteArray::number(k);
        s.active = true;
    }
    r.subject(1).history = {"4", "9", "13", "7", "1"};
    const OleSaveMoment m = oleSaveMoment(kStoredMoment);
    r.RADIOB63 = m.date;
    r.RADIOB64 = m.time;
    return r;
}

// Concatenates the encoded records and any tail into one file. Two records test which one applies,
// no record gives an empty file, and a tail after a whole record gives a partial second one.
QString recordFile(const QTemporaryDir &dir, const QString &name, const QList<TGeneratorRecord> &records,
                   const QByteArray &tail = {})
{
    QByteArray bytes;
    for (const TGeneratorRecord &r : records)
        bytes += encodeRecord(r).bytes;
    const QString path = dir.filePath(name);
    writeAll(path, bytes + tail);
    return path;
}

// Every value of the window that a generator file keeps.
struct Snapshot
{
    // RadioButton1, checked when repetition is allowed.
    bool allowed = false;
    int count = 0;
    bool showTexts = false;
    QStringList from, to, names;
    QList<bool> active, shown;
    QList<QStringList> history;
    // Per-subject question counts copied from the state's KON array.
    std::array<std::int32_t, kSubjects> kon{};
    // Question texts flattened subject by subject: kQuestions entries for subject I, then those
    // for II, and so on.
    QList<QByteArray> texts;
};

// `shown` records that a subject's panel is not hidden, which does not depend on whether the
// window itself is on screen, as isVisible would.
Snapshot snapshot(const FormFixture &f)
{
    const TForm1 &w = *f.form;
    Snapshot s;
    s.allowed = control<QRadioButton>(w, "RadioButton1")->isChecked();
    s.count = w.subjectCount();
    s.showTexts = control<QCheckBox>(w, "CheckBox11")->isChecked();
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &c = subjectControls(w, k);
        s.from << c.fromEdit->text();
        s.to << c.toEdit->text();
        s.names << c.nameEdit->text();
        s.active << c.activeBox->isChecked();
        s.shown << !c.panel->isHidden();
        s.history << f.history(k);
        for (int n = 1; n <= kQuestions; ++n)
            s.texts << w.generator().state().OTAZKYX.text(k, n);
    }
    s.kon = w.generator().state().KON;
    return s;
}

// Histories are compared one subject at a time, so a mismatch names just that list; kon is
// compared with == inside QVERIFY.
void compareSnapshots(const Snapshot &actual, const Snapshot &expected)
{
    QCOMPARE(actual.allowed, expected.allowed);
    QCOMPARE(actual.count, expected.count);
    QCOMPARE(actual.showTexts, expected.showTexts);
    QCOMPARE(actual.from, expected.from);
    QCOMPARE(actual.to, expected.to);
    QCOMPARE(actual.names, expected.names);
    QCOMPARE(actual.active, expected.active);
    QCOMPARE(actual.shown, expected.shown);
    for (int k = 0; k < kSubjects; ++k)
        QCOMPARE(actual.history[k], expected.history[k]);
    QVERIFY(actual.kon == expected.kon);
    QCOMPARE(actual.texts, expected.texts);
}

// A generator that uses every field of the file, the three history layouts among them.
void fillEveryControl(TForm1 &w)
{
    // Repetition allowed, seven subjects in use and question texts shown: each differs from a new
    // generator's default.
    control<QRadioButton>(w, "RadioButton1")->setChecked(true);
    subjectControls(w, 7).countButton->setChecked(true);
    control<QCheckBox>(w, "CheckBox11")->setChecked(true);
    for (int k = 1; k <= kSubjects; ++k)
        subjectControls(w, k).nameEdit->setText(QStringLiteral("Predmet č. %1").arg(k));
    subjectControls(w, 1).nameEdit->setText(QStringLiteral("Slovenský jazyk a literatúra"));
    subjectControls(w, 2).nameEdit->setText(QStringLiteral("Dejepis – ľudové povstania"));
    subjectControls(w, 7).nameEdit->setText(QStringLiteral("Ťažká matematika"));
    subjectControls(w, 2).fromEdit->setText(QStringLiteral("3"));
    subjectControls(w, 2).toEdit->setText(QStringLiteral("250"));
    // Texts such as " 7" and "$1F" are kept as typed; the round trip expects the same strings
    // back.
    subjectControls(w, 4).fromEdit->setText(QStringLiteral(" 7"));
    subjectControls(w, 4).toEdit->setText(QStringLiteral("$1F"));
    subjectControls(w, 6).fromEdit->setText(QStringLiteral("500"));
    subjectControls(w, 6).toEdit->setText(QStringLiteral("500"));
    subjectControls(w, 2).activeBox->setChecked(false);
    subjectControls(w, 5).activeBox->setChecked(false);

    // Layout A: one growing item of comma-terminated entries, far longer than a slot.
    QString growing;
    // Entries are i·37 mod 500 + 1, or "-" whenever i mod 7 is 3: i=0 gives 1, i=1 gives 38, i=3
    // gives -, i=14 gives 19. All sixty entries are joined into one comma-terminated item.
    for (int i = 0; i < 60; ++i)
        growing += (i % 7 == 3 ? QStringLiteral("-") : QString::number(i * 37 % 500 + 1)) + u',';
    subjectControls(w, 1).historyList->addItem(growing);
    subjectControls(w, 2).historyList->addItems({"4", "17", "-", "9"});          // layout B
    subjectControls(w, 3).historyList->addItems({"2", "3", "1", "---", "3", "-"}); // layout C
    QStringList full;
    // Five hundred items: --- wherever i mod 50 is 49 (ten markers), otherwise i+1.
    for (int i = 0; i < 500; ++i)
        full << (i % 50 == 49 ? QStringLiteral("---") : QString::number(i % 500 + 1));
    subjectControls(w, 10).historyList->addItems(full);   // every slot of the file in use

    GeneratorState &state = w.generator().state();
    state.kon(1) = 2;
    state.OTAZKYX.setText(1, 1, QByteArrayLiteral("1: Čo je ľúbostná lyrika?"));
    state.OTAZKYX.setText(1, 2, QByteArrayLiteral("2: Kto napísal Hájnikovu ženu?"));
    state.kon(5) = 250;
    state.OTAZKYX.setText(5, 250, QByteArrayLiteral("250: Otázka v strede"));
    state.kon(10) = 500;
    state.OTAZKYX.setText(10, 500, QByteArrayLiteral("500: Posledná otázka"));
}

void verifyOpenedState(const TForm1 &w)
{
    QVERIFY(w.generator().isOpen());
    QCOMPARE(w.generator().state().I, 0);
    QVERIFY(control<QGroupBox>(w, "GroupBox2")->isVisible());
    QVERIFY(control<QGroupBox>(w, "GroupBox3")->isVisible());
    for (QAction *a :
         actionsNamed(w, {"MenuItem3", "MenuItem7", "MenuItem14", "MenuItem16", "MenuItem17", "MenuItem4", "MenuItem13"}))
        QVERIFY(a->isEnabled());
    for (int i = 1; i <= 5; ++i)
        QVERIFY(speedButton(w, i)->isEnabled());
    QVERIFY(!speedButton(w, 6)->isEnabled());
    QCOMPARE(w.statusText(2), kOpened);
}

// After an open that failed once the old generator was closed: nothing is open, and the group
// boxes and all panels are hidden. Save, Close, the MenuItem13 submenu and speed button 3 are
// disabled, while New and Open stay usable.
void verifyClosedAfterFailedOpen(const TForm1 &w)
{
    QVERIFY(!w.generator().isOpen());
    QVERIFY(control<QGroupBox>(w, "GroupBox2")->isHidden());
    QVERIFY(control<QGroupBox>(w, "GroupBox3")->isHidden());
    for (int k = 1; k <= kSubjects; ++k)
        QVERIFY(subjectControls(w, k).panel->isHidden());
    QVERIFY(!control<QAction>(w, "MenuItem3")->isEnabled());
    QVERIFY(!control<QAction>(w, "MenuItem7")->isEnabled());
    QVERIFY(!control<QMenu>(w, "MenuItem13")->menuAction()->isEnabled());
    QVERIFY(!speedButton(w, 3)->isEnabled());
    QVERIFY(speedButton(w, 1)->isEnabled());
    QVERIFY(speedButton(w, 2)->isEnabled());
}

// True when the centre of the last item's rectangle lies inside the viewport, meaning the list has
// been scrolled to its end.
bool lastItemInView(const QListWidget *list)
{
    const QRect item = list->visualItemRect(list->item(list->count() - 1));
    return list->viewport()->rect().contains(item.center());
}

#ifndef Q_OS_WIN
// Files written by this process may grow no larger than `bytes`; the signal
// that would end the process is ignored so that the write fails instead, as on
// a full disk.
class FileSizeLimit
{
public:
    // Only the soft limit is lowered, so the destructor can raise it back. With SIGXFSZ ignored, a
    // write past the limit fails with EFBIG instead of ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Restores the old limit and handler when the scope ends; while the object lives, every file
    // this process writes is capped.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
#endif

} // namespace

class SaveOpenTest : public QObject
{
    Q_OBJECT

private slots:
    // No New was given, so no generator is open: both the click handler and UlozitAkoKVZ must
    // return without proposing a save name.
    void saveWithNothingOpenDoesNothing()
    {
        FormFixture f;
        f.form->UlozAkoKVZClick();   // an unscripted dialog would fail the test
        QCOMPARE(f.form->UlozitAkoKVZ(), SaveOutcome::NothingOpen);
        QVERIFY(f.prompts->proposedSaveNames.isEmpty());
    }

    // .kvz is added unless the chosen name already ends in it, in any letter case; a name shorter
    // than the extension gets it too. The Kelvin sign, which Unicode case folding maps to k, must
    // not count as K.
    void savedName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("exam") << "exam" << "exam.kvz";
        QTest::newRow("exam.KVZ") << "exam.KVZ" << "exam.KVZ";
        QTest::newRow("exam.kVz") << "exam.kVz" << "exam.kVz";
        QTest::newRow("exam.txt") << "exam.txt" << "exam.txt.kvz";
        QTest::newRow("shorter than the extension") << "ab" << "ab.kvz";
        QTest::newRow("Kelvin sign is no K") << QStringLiteral("exam.\u212Avz") << QStringLiteral("exam.\u212Avz.kvz");
    }

    // Saves a new generator with speed button 3 into a directory that already holds a file under
    // the final name. That file must be replaced by exactly one record with nothing else left
    // behind, and the remembered name, title and both status panels must show the written path.
    void savedName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        const QString path = dir.filePath(written);
        writeAll(path, "an older file");   // replaced without a question: the dialog asked about the chosen name
        w.MenuItem6Click();
        f.prompts->saveNames << dir.filePath(chosen);

        QTest::mouseClick(speedButton(w, 3), Qt::LeftButton);
        QCOMPARE(f.prompts->proposedSaveNames, QStringList{QStringLiteral("Novy.kvz")});
        QCOMPARE(QFileInfo(path).size(), layout::kRecordSize);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        QCOMPARE(w.generator().fileName(), path);
        QCOMPARE(titleWithoutMark(w), QStringLiteral("Zelmaro KVZ - ") + QDir::toNativeSeparators(path));
        QCOMPARE(w.statusText(2), QStringLiteral("Zápis skončený"));
        QVERIFY(w.statusText(1).startsWith(QStringLiteral("Uložené: ")));
    }

    void defaultGeneratorFile()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("novy.kvz"));
        w.MenuItem6Click();
        f.prompts->saveNames << path;
        const QDateTime before = QDateTime::currentDateTime();
        QCOMPARE(w.UlozitAkoKVZ(), SaveOutcome::Written);

        const QByteArray bytes = readAll(path);
        QCOMPARE(bytes.size(), layout::kRecordSize);
        QCOMPARE(bytes.at(0), '\0');                       // RADIOB1: repetition forbidden
        QCOMPARE(bytes.mid(1, 2), QByteArray("\x01" "4")); // RADIOB2: four subjects
        const QByteArray name = QByteArrayLiteral("Zadaj názov predmetu");
        for (int k = 1; k <= kSubjects; ++k) {
            const layout::SubjectOffsets at = layout::subjectOffsets(k);
            QCOMPARE(bytes.mid(at.from, 2), QByteArray("\x01" "1"));
            QCOMPARE(bytes.mid(at.to, 3), QByteArray("\x02" "10"));
            QCOMPARE(int(quint8(bytes.at(at.name))), name.size());
            QCOMPARE(bytes.mid(at.name + 1, name.size()), name);
            QCOMPARE(bytes.at(at.active), '\x01');
            QCOMPARE(bytes.mid(at.count, 2), QByteArray(2, '\0'));
            for (int n : {1, 500})
                QCOMPARE(bytes.mid(layout::questionTextOffset(k, n), 2), QByteArray("\x01" "w"));
        }
        // The offset computed for subject 11, question 1, holds zeros, as do the forty bytes of
        // question counts and the show-texts flag.
        QCOMPARE(bytes.mid(layout::questionTextOffset(11, 1), 2), QByteArray(2, '\0'));
        QCOMPARE(bytes.mid(layout::kQuestionCountsOffset, 40), QByteArray(40, '\0'));
        QCOMPARE(bytes.at(layout::kShowQuestionTextsOffset), '\0');

        // The save moment: now, and the same as the status bar shows.
        const FileReadResult read = readGeneratorFile(path);
        QVERIFY(read.ok);
        const QDateTime saved = saveMomentFromOle(read.record.RADIOB63, read.record.RADIOB64);
        // The moment read back from the OLE date and time must lie within ten seconds of the
        // moment before saving, and must match what the status bar shows.
        QVERIFY(qAbs(before.msecsTo(saved)) < 10'000);
        QCOMPARE(w.statusText(1), QStringLiteral("Uložené: ") + dateDashTimeText(saved));
    }

    // Three failures possible on any system, plus on Windows an older file held open by another
    // program.
    void saveFailureKeepsTheFileOnDisk_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("parent is a regular file") << "blocked";
        QTest::newRow("directory does not exist") << "missing";
        QTest::newRow("file too large, older file present") << "full";
#ifdef Q_OS_WIN
        QTest::newRow("older file held open by another program") << "held";
#endif
    }

    // Builds the failing target, opens a new generator with a remembered name and one history
    // entry, then saves. The save must fail at once with one error that names the path and gives a
    // cause, and that mentions the file was kept only if an older file existed. The directory
    // listing must be unchanged, and so must the generator in memory, its title, remembered name
    // and panel 1, while panel 2 reports the failure.
    void saveFailureKeepsTheFileOnDisk()
    {
        QFETCH(QString, kind);
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        QString path;
        QByteArray older;
        if (kind == QLatin1String("blocked")) {
            path = unwritablePath(dir);
        } else if (kind == QLatin1String("missing")) {
            path = dir.filePath(QStringLiteral("nie/je/tu.kvz"));
        } else {
#ifdef Q_OS_WIN
            if (kind == QLatin1String("full"))
                QSKIP("Windows has no limit of a process's file size; saveOnAFullDisk fills a small volume instead");
#endif
            path = dir.filePath(QStringLiteral("skuska.kvz"));
            older = encodeRecord(sampleRecord("3")).bytes;
            writeAll(path, older);
        }
        // On Windows the older file stays held, with read and write sharing, until `held` leaves
        // scope at the end of the test.
        std::optional<HeldFile> held;
        if (kind == QLatin1String("held")) {
            held.emplace(path, HeldFile::Sharing::ReadAndWrite);
            QVERIFY(held->isOpen());
        }
        // Taken before the save, hidden files included, so any file left over by the save would
        // show in the comparison.
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

        w.MenuItem6Click();
        const QString remembered = dir.filePath(QStringLiteral("predtým.kvz"));
        w.generator().setFileName(remembered);
        subjectControls(w, 1).historyList->addItem(QStringLiteral("8"));
        w.setStatusText(1, QStringLiteral("Uložené: skôr"));
        f.prompts->saveNames << path;
        SaveOutcome outcome;
        {
#ifndef Q_OS_WIN
            // The limit lives only in this block: it covers the save and is lifted before the
            // files are read back.
            std::optional<FileSizeLimit> limit;
            if (kind == QLatin1String("full"))
                limit.emplace(1024 * 1024);
#endif
            outcome = w.UlozitAkoKVZ();
        }
        QCOMPARE(outcome, SaveOutcome::Failed);
        QCOMPARE(f.waits->count(), 0);   // the failure is told at once
        QCOMPARE(f.prompts->errors.size(), 1);
        const QString message = f.prompts->errors.constFirst();
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        // The text after "Príčina: " must be longer than two characters, so an empty or near-empty
        // cause fails.
        QVERIFY2(message.section(QStringLiteral("Príčina: "), 1).size() > 2, qPrintable(message));
        // "As it was" only of a file that was there.
        QCOMPARE(message.contains(QStringLiteral("Súbor na disku zostal taký, aký bol")), !older.isEmpty());

        // The disk holds what it held, without leftovers.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
        if (!older.isEmpty())
            QVERIFY(readAll(path) == older);
        else
            QVERIFY(!QFileInfo::exists(path));
        // The generator in memory is untouched; the second panel keeps the last
        // save; the title and the remembered name still name the file saved before.
        QVERIFY(w.generator().isOpen());
        QCOMPARE(f.history(1), QStringList{QStringLiteral("8")});
        QCOMPARE(w.statusText(1), QStringLiteral("Uložené: skôr"));
        QCOMPARE(w.statusText(2), QStringLiteral("Uloženie zlyhalo."));
        QCOMPARE(titleWithoutMark(w), QStringLiteral("Zelmaro KVZ - Novy.kvz"));
        QCOMPARE(w.generator().fileName(), remembered);
    }

    // A full disk, named in the message; needs a small file system of its own.
    void saveOnAFullDisk()
    {
        SmallDisk disk(layout::kRecordSize * 3 / 2);   // no room for a second copy
        if (!disk.mounted())
            QSKIP("a small file system cannot be mounted here (needs root)");
        // The message must name the full disk, say the old file was kept, advise freeing space and
        // not suggest another file name; the disk must still hold only the unchanged older file.
        const QString path = disk.filePath(QStringLiteral("plný.kvz"));
        const QByteArray older = encodeRecord(sampleRecord("3")).bytes;
        writeAll(path, older);

        FormFixture f;
        TForm1 &w = *f.form;
        w.MenuItem6Click();
        f.prompts->saveNames << path;
        QCOMPARE(w.UlozitAkoKVZ(), SaveOutcome::Failed);
        QCOMPARE(f.prompts->errors.size(), 1);
        const QString message = f.prompts->errors.constFirst();
        QVERIFY2(message.contains(QStringLiteral("Príčina: disk je plný")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Súbor na disku zostal taký, aký bol")), qPrintable(message));
        // Another name on the same full disk would not help.
        QVERIFY2(message.contains(QStringLiteral("Uvoľnite miesto na disku")) && !message.contains(QStringLiteral("názvom")),
                 qPrintable(message));
        QVERIFY(readAll(path) == older);
        QCOMPARE(disk.entries(), QStringList{QStringLiteral("plný.kvz")});
    }

    // Subject III gets 501 history entries, one more than the file's 500, so the save is refused
    // with a warning before any dialog. The warning names the subject by numeral and name and
    // states the limit; file, title and list stay as they were.
    void historyBeyondTheFileIsRefused()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dlhy.kvz"));
        const QByteArray older = encodeRecord(sampleRecord("2")).bytes;
        writeAll(path, older);
        w.MenuItem6Click();
        w.generator().setFileName(path);
        subjectControls(w, 3).nameEdit->setText(QStringLiteral("Chémia"));
        QStringList items;
        for (int i = 0; i < 501; ++i)
            items << QString::number(i % 10 + 1);
        subjectControls(w, 3).historyList->addItems(items);

        QCOMPARE(w.UlozitAkoKVZ(), SaveOutcome::Failed);
        QVERIFY(f.prompts->proposedSaveNames.isEmpty());   // refused before the dialog
        QCOMPARE(f.prompts->warnings.size(), 1);
        const QString message = f.prompts->warnings.constFirst();
        QVERIFY2(message.contains(QStringLiteral("III. (Chémia)")) && message.contains(QStringLiteral("500")),
                 qPrintable(message));
        // The archive first: the protocol is printed before CLEAR empties the history.
        const qsizetype print = message.indexOf(QStringLiteral("vytlačte"));
        QVERIFY2(print >= 0 && print < message.indexOf(QStringLiteral("CLEAR")), qPrintable(message));
        QVERIFY(readAll(path) == older);
        QCOMPARE(titleWithoutMark(w), QStringLiteral("Zelmaro KVZ - Novy.kvz"));
        QCOMPARE(subjectControls(w, 3).historyList->count(), 501);
    }

    // Round trip: every field is filled and saved, New replaces it, and speed button 2 opens the
    // file again. The snapshot must match, panel 1 must show the stored moment, and the last-file
    // folder must follow the file on save and on open. A second save must equal the first file
    // byte for byte once the 16 bytes at kSaveDateOffset are zeroed in both.
    void openRestoresWhatSaveWrote()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plný generátor.kvz"));
        w.MenuItem6Click();
        fillEveryControl(w);
        const Snapshot saved = snapshot(f);
        f.prompts->saveNames << path;
        QCOMPARE(w.UlozitAkoKVZ(), SaveOutcome::Written);
        const QString stamp = w.statusText(1);
        QCOMPARE(view_settings::lastFileFolder(), dir.path());   // where the dialogs start next time
        // Cleared so that the later check proves Open sets the folder again.
        view_settings::setLastFileFolder(QString());

        f.prompts->answers << true;   // New: "Otvoriť nový program?"; saved just now, so no save question
        w.MenuItem6Click();
        QCOMPARE(subjectControls(w, 1).nameEdit->text(), QStringLiteral("Zadaj názov predmetu"));

        f.prompts->answers << true;   // Close before Open; New's defaults are nothing to save
        f.prompts->openNames << path;
        QTest::mouseClick(speedButton(w, 2), Qt::LeftButton);
        QCOMPARE(f.prompts->openDialogs, 1);
        compareSnapshots(snapshot(f), saved);
        // Stops once the snapshots differ, so later checks add no further failures.
        if (QTest::currentTestFailed())
            return;
        verifyOpenedState(w);
        QCOMPARE(w.statusText(1), stamp);   // the stored moment, not the moment of opening
        QCOMPARE(titleWithoutMark(w), QStringLiteral("Zelmaro KVZ - ") + QDir::toNativeSeparators(path));
        QCOMPARE(w.generator().fileName(), path);
        QVERIFY(lastItemInView(subjectControls(w, 3).historyList));
        QCOMPARE(view_settings::lastFileFolder(), dir.path());

        // Saved again, the file differs only in the save moment.
        const QString again = dir.filePath(QStringLiteral("znova.kvz"));
        f.prompts->saveNames << again;
        w.UlozAkoKVZClick();
        QByteArray first = readAll(path);
        QByteArray second = readAll(again);
        QCOMPARE(second.size(), layout::kRecordSize);
        first.replace(layout::kSaveDateOffset, 16, QByteArray(16, '\0'));
        second.replace(layout::kSaveDateOffset, 16, QByteArray(16, '\0'));
        QVERIFY(first == second);
    }

    // Rows give the stored count text, how many panels must be shown and which count button must
    // be checked. A count of "11" or an empty count applies nothing: all ten panels stay shown and
    // button 4 stays checked.
    void openAppliesTheRecord_data()
    {
        QTest::addColumn<QByteArray>("countText");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("selected");
        QTest::newRow("3") << QByteArray("3") << 3 << 3;
        QTest::newRow("10") << QByteArray("10") << 10 << 10;
        QTest::newRow("11 applies no count") << QByteArray("11") << 10 << 4;
        QTest::newRow("empty applies no count") << QByteArray() << 10 << 4;
    }

    // Opens a sample record, with subject III made inactive, into a form whose lists and draw
    // counter hold leftovers. Names, ranges and panels must come from the record, and subject I's
    // list must hold its five entries scrolled to the end. Subject II's list must be empty, III's
    // name edit disabled, and the status bar must show kStoredMoment.
    void openAppliesTheRecord()
    {
        QFETCH(QByteArray, countText);
        QFETCH(int, shown);
        QFETCH(int, selected);
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        TGeneratorRecord record = sampleRecord(countText);
        record.subject(3).active = false;
        const QString path = recordFile(dir, QStringLiteral("g.kvz"), {record});
        // Left in the controls by an earlier generator.
        for (int i = 0; i < 20; ++i)
            subjectControls(w, 1).historyList->addItem(QString::number(i + 1));
        subjectControls(w, 2).historyList->addItems({"5", "6", "7"});
        w.generator().state().draw(1).counter = 3;

        f.prompts->openNames << path;   // nothing open: no question before the dialog
        control<QAction>(w, "MenuItem2")->trigger();
        QVERIFY(f.prompts->questions.isEmpty());
        verifyOpenedState(w);
        for (int k = 1; k <= kSubjects; ++k) {
            QCOMPARE(subjectControls(w, k).panel->isHidden(), k > shown);
            QCOMPARE(subjectControls(w, k).countButton->isChecked(), k == selected);
            QCOMPARE(subjectControls(w, k).nameEdit->text(), QStringLiteral("Zo súboru %1").arg(k));
            QCOMPARE(subjectControls(w, k).fromEdit->text(), QStringLiteral("2"));
            QCOMPARE(subjectControls(w, k).toEdit->text(), QStringLiteral("20"));
        }
        QCOMPARE(f.history(1), (QStringList{"4", "9", "13", "7", "1"}));
        QVERIFY(lastItemInView(subjectControls(w, 1).historyList));
        QVERIFY(f.history(2).isEmpty());
        // The Active box's change handler ran.
        QVERIFY(!subjectControls(w, 3).activeBox->isChecked());
        QVERIFY(!subjectControls(w, 3).nameEdit->isEnabled());
        QVERIFY(control<QPushButton>(w, "Button1")->isEnabled());
        QCOMPARE(w.statusText(1), QStringLiteral("Uložené: ") + dateDashTimeText(kStoredMoment));
    }

    // With repetition forbidden the cycle goes on across Save, Close and Open:
    // the third draw of 1..3 gives the number not drawn yet, and only the
    // fourth begins a new cycle.
    void reopenedGeneratorContinuesItsCycles()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dopoludnia.kvz"));
        w.MenuItem6Click();
        subjectControls(w, 1).countButton->setChecked(true);
        subjectControls(w, 1).toEdit->setText(QStringLiteral("3"));
        // Two draws before the save make the morning list of two different numbers.
        f.drawOnce();
        f.drawOnce(9);
        const QStringList morning = f.history(1);
        QCOMPARE(morning.size(), 2);
        f.prompts->saveNames << path;
        w.UlozAkoKVZClick();

        f.prompts->answers << true;   // "Zatvoriť súčasný generátor ?"; nothing to save since Save
        f.prompts->openNames << path;
        w.OtvorKVZClick();
        QCOMPARE(f.prompts->questions, QStringList{kClose});
        QVERIFY(w.generator().isOpen());
        QVERIFY(control<QRadioButton>(w, "RadioButton2")->isChecked());

        f.drawOnce(4);
        // The third draw must give the one number of 1 to 3 not yet drawn; for a morning of 2 and
        // 3 that is 1.
        QStringList third = {"1", "2", "3"};
        for (const QString &n : morning)
            third.removeOne(n);
        QCOMPARE(f.history(1), morning + third);

        // The fourth draw finds 1 to 3 used up, so it appends the marker --- and a new number:
        // five entries, with the marker at index 3.
        f.drawOnce(7);
        const QStringList afternoon = f.history(1);
        QCOMPARE(afternoon.size(), 5);
        QCOMPARE(afternoon.at(3), QStringLiteral("---"));
    }

    // A subject whose list is empty or ends a used-up cycle starts a new one:
    // only the used-up list gets the marker.
    void openedCyclesStartAnewWhenUsedUp()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        TGeneratorRecord record = sampleRecord("2");
        // Subject I's range is the single number 4 and its history already holds 4, so its cycle
        // is used up on opening; subject II keeps the sample's empty history.
        record.subject(1).from = "4";
        record.subject(1).to = "4";
        record.subject(1).history = {"4"};
        const QString path = recordFile(dir, QStringLiteral("g.kvz"), {record});
        f.prompts->openNames << path;
        w.OtvorKVZClick();
        QVERIFY(control<QRadioButton>(w, "RadioButton2")->isChecked());
        QCOMPARE(f.history(1), QStringList{"4"});   // opening writes no marker
        f.drawOnce();
        QCOMPARE(f.history(1), (QStringList{"4", "---", "4"}));
        QCOMPARE(f.history(2), QStringList{f.number(2)});   // an empty list gets no marker
    }

    // Close switches the menu's CLEAR and RESET off and Open switches them on,
    // whatever the lists hold; the two buttons keep the states they had.
    void closeAndOpenSwitchClearAndReset_data()
    {
        QTest::addColumn<bool>("clearedBeforeClose");
        QTest::addColumn<bool>("fileHasHistory");
        QTest::newRow("after a draw, file with a history") << false << true;
        QTest::newRow("after a draw, file without a history") << false << false;
        QTest::newRow("after CLEAR, file with a history") << true << true;
        QTest::newRow("after CLEAR, file without a history") << true << false;
    }

    // Draws, or clears with a yes, then closes without saving and opens the file. Only the menu
    // items follow the open state. Button3 and Button4 keep what the draw or CLEAR left: enabled
    // after a draw, disabled after CLEAR.
    void closeAndOpenSwitchClearAndReset()
    {
        QFETCH(bool, clearedBeforeClose);
        QFETCH(bool, fileHasHistory);
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        TGeneratorRecord record = sampleRecord("4");
        if (!fileHasHistory)
            record.subject(1).history.clear();
        const QString path = recordFile(dir, QStringLiteral("g.kvz"), {record});
        QPushButton *clear = control<QPushButton>(w, "Button3");
        QPushButton *reset = control<QPushButton>(w, "Button4");
        QAction *clearItem = control<QAction>(w, "MenuItem17");
        QAction *resetItem = control<QAction>(w, "MenuItem16");

        w.MenuItem6Click();
        f.drawOnce();
        if (clearedBeforeClose) {
            f.prompts->answers << true;
            w.Button3Click();
        }
        const bool buttonsOn = !clearedBeforeClose;
        QCOMPARE(clear->isEnabled(), buttonsOn);
        QCOMPARE(reset->isEnabled(), buttonsOn);

        f.prompts->answers << true << false;   // Close, not saved
        w.MenuItem7Click();
        QVERIFY(!w.generator().isOpen());
        QVERIFY(!clearItem->isEnabled());
        QVERIFY(!resetItem->isEnabled());
        QCOMPARE(clear->isEnabled(), buttonsOn);
        QCOMPARE(reset->isEnabled(), buttonsOn);

        f.prompts->openNames << path;
        w.OtvorKVZClick();
        QVERIFY(w.generator().isOpen());
        QVERIFY(clearItem->isEnabled());
        QVERIFY(resetItem->isEnabled());
        QCOMPARE(clear->isEnabled(), buttonsOn);
        QCOMPARE(reset->isEnabled(), buttonsOn);
    }

    // Of two records in one file the second is applied: its first name, its count of 5 and its
    // RADIOB1, which checks RadioButton1.
    void twoRecordsInAFileTheSecondApplies()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        TGeneratorRecord second = sampleRecord("5", "Druhý");
        second.RADIOB1 = true;
        const QString path = recordFile(dir, QStringLiteral("dva.kvz"), {sampleRecord("2", "Prvý"), second});
        f.prompts->openNames << path;
        w.OtvorKVZClick();
        QCOMPARE(subjectControls(w, 1).nameEdit->text(), QStringLiteral("Druhý"));
        QCOMPARE(w.subjectCount(), 5);
        QVERIFY(control<QRadioButton>(w, "RadioButton1")->isChecked());
    }

    // Each kind of unreadable target with the phrase its error must contain; the held row exists
    // only on Windows.
    void openFailureAppliesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "missing" << "súbor neexistuje";
        QTest::newRow("partial record") << "partial" << "je neúplný, poškodený";
        QTest::newRow("empty file") << "empty" << "prázdny";
        QTest::newRow("pipe, no writer") << "fifo" << "nie je to bežný súbor";
        QTest::newRow("folder") << "folder" << "je to priečinok";
#ifdef Q_OS_WIN
        QTest::newRow("held open by another program, sharing nothing") << "held" << "nedovoľuje súbor čítať";
#endif
    }

    // Builds the failing target, starts a new generator with a remembered name and an edited
    // subject name, then opens, answering yes to closing and no to saving. The close goes through,
    // so the failed open leaves nothing open, and the edited name stays in the hidden edit because
    // nothing was applied.
    void openFailureAppliesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("nie je.kvz"));
        // partial is one whole record followed by 100 extra bytes, empty is a file with no record,
        // folder is a directory at the path, and missing leaves the path absent.
        if (kind == QLatin1String("partial"))
            path = recordFile(dir, QStringLiteral("g.kvz"), {sampleRecord("2")}, QByteArray(100, 'x'));
        else if (kind == QLatin1String("empty"))
            path = recordFile(dir, QStringLiteral("g.kvz"), {});
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_WIN
        if (kind == QLatin1String("fifo"))
            QSKIP("a Windows program finds no pipe among a folder's files");
        // The file stays open, sharing nothing, until `held` leaves scope at the end of the test.
        std::optional<HeldFile> held;
        if (kind == QLatin1String("held")) {
            path = recordFile(dir, QStringLiteral("držaný.kvz"), {sampleRecord("2")});
            held.emplace(path, HeldFile::Sharing::Nothing);
            QVERIFY(held->isOpen());
        }
#else
        // A named pipe with no writer is created at the path.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
#endif

        w.MenuItem6Click();
        const QString remembered = dir.filePath(QStringLiteral("predtým.kvz"));
        w.generator().setFileName(remembered);
        subjectControls(w, 1).nameEdit->setText(QStringLiteral("Pôvodný"));
        f.prompts->answers << true << false;
        f.prompts->openNames << path;
        w.OtvorKVZClick();

        // Only the wait before reading: nothing is applied, so no wait for it.
        QCOMPARE(f.waits->lengths(), QList<int>{300});
        QCOMPARE(f.prompts->errors.size(), 1);
        const QString message = f.prompts->errors.constFirst();
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)) && message.contains(reason), qPrintable(message));
        verifyClosedAfterFailedOpen(w);
        QCOMPARE(subjectControls(w, 1).nameEdit->text(), QStringLiteral("Pôvodný"));
        // Nothing is open, and the window says so.
        QCOMPARE(w.generator().fileName(), remembered);
        // The title carries no file name, the remembered name is unchanged, and the save-moment
        // panel is empty.
        QCOMPARE(w.windowTitle(), QStringLiteral("Zelmaro KVZ"));
        QCOMPARE(w.statusText(2), QStringLiteral("Otvorenie zlyhalo."));
        QVERIFY(w.statusText(1).isEmpty());

        // The program goes on: New opens a generator without a question.
        w.MenuItem6Click();
        QVERIFY(w.generator().isOpen());
        QVERIFY(subjectControls(w, 1).panel->isVisible());
    }

    // A name of 205 bytes is kept whole, shown from its beginning, and saved again
    // whole; typing adds nothing to it.
    void openKeepsLongNamesWhole()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        QByteArray longName;
        // Letters A to Z repeated until the name is 205 bytes, all ASCII, so also 205 characters.
        for (int i = 0; longName.size() < 205; ++i)
            longName += char('A' + i % 26);
        const QByteArray diacritics = QStringLiteral("Ľ").repeated(102).toUtf8() + 'x';   // 205 bytes, 103 characters
        TGeneratorRecord record = sampleRecord("2", longName);
        record.subject(2).name = diacritics;
        const QString path = recordFile(dir, QStringLiteral("dlhé mená.kvz"), {record});
        f.prompts->openNames << path;
        w.OtvorKVZClick();

        QLineEdit *name = subjectControls(w, 1).nameEdit;
        QCOMPARE(name->text().toUtf8(), longName);
        QCOMPARE(subjectControls(w, 2).nameEdit->text().toUtf8(), diacritics);
        // Cursor position 0 shows each name from its start.
        for (int k : {1, 2})
            QCOMPARE(subjectControls(w, k).nameEdit->cursorPosition(), 0);
        name->setFocus();
        // Three letters typed at the end of a name longer than the usual limit must not be added.
        name->end(false);
        QTest::keyClicks(name, QStringLiteral("xyz"));
        QCOMPARE(name->text().toUtf8(), longName);

        const QString again = dir.filePath(QStringLiteral("znova.kvz"));
        f.prompts->saveNames << again;
        // The save writes both names back byte for byte.
        QCOMPARE(w.UlozitAkoKVZ(), SaveOutcome::Written);
        const FileReadResult read = readGeneratorFile(again);
        QVERIFY(read.ok);
        QCOMPARE(read.record.subject(1).name, longName);
        QCOMPARE(read.record.subject(2).name, diacritics);

        // A shorter name brings the typing limit back to 200 characters.
        f.prompts->answers << true << false;
        // Answers yes to closing and no to saving. The reopened record has a short first name,
        // after which setText cuts a 250-character text to 200.
        record.subject(1).name = "Krátky";
        f.prompts->openNames << recordFile(dir, QStringLiteral("krátke.kvz"), {record});
        w.OtvorKVZClick();
        name->setText(QString(250, u'n'));
        QCOMPARE(name->text().size(), 200);
    }

    // `answers` holds the Y and N replies in order. N refuses the close. YY agrees to close and to
    // save, but the save goes to an unwritable path and fails. YN closes without saving, and the
    // open dialog then returns an empty name.
    void openStopsWhenCloseDoesNot_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("close answered No") << "N" << false << 0 << true;
        QTest::newRow("save before closing failed") << "YY" << true << 0 << true;
        QTest::newRow("closed, then dialog cancelled") << "YN" << false << 1 << false;
    }

    // A draw gives the generator something to save, so Close asks about saving; Open shows its
    // dialog only after the close went through.
    void openStopsWhenCloseDoesNot()
    {
        QFETCH(QString, answers);
        QFETCH(bool, saveFails);
        QFETCH(int, dialogs);
        QFETCH(bool, stillOpen);
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        w.MenuItem6Click();
        f.drawOnce();   // something to save
        for (QChar c : answers)
            f.prompts->answers << (c == u'Y');
        // The save before closing is sent to a path that cannot be created.
        if (saveFails)
            f.prompts->saveNames << unwritablePath(dir);
        // An empty name from the open dialog; Open then opens nothing.
        if (dialogs > 0)
            f.prompts->openNames << QString();
        w.OtvorKVZClick();
        QCOMPARE(f.prompts->openDialogs, dialogs);
        QCOMPARE(w.generator().isOpen(), stillOpen);
        QCOMPARE(control<QGroupBox>(w, "GroupBox3")->isVisible(), stillOpen);
        QCOMPARE(f.prompts->errors.size(), saveFails ? 1 : 0);
    }

    // The hook runs inside Open's 1000 ms wait, after the generator is marked open and before the
    // record is applied. START, New, Ctrl+N, Open, Save, CLEAR and closing the window must all do
    // nothing: no extra wait or question, no draw, and close() returns false.
    void commandsWaitWhileOpenWaits()
    {
        FormFixture f;
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        const QString path = recordFile(dir, QStringLiteral("g.kvz"), {sampleRecord("3")});
        bool checked = false;
        bool drew = false;
        w.MenuItem6Click();
        f.waits->onWaitOf(1000, [&] {
            // Open's long wait: OPEN is set and nothing of the record is applied yet.
            checked = true;
            QVERIFY(w.generator().isOpen());
            QVERIFY(w.isFileBusy());
            QCOMPARE(subjectControls(w, 1).nameEdit->text(), QStringLiteral("Pred otvorením"));
            QVERIFY(control<QPushButton>(w, "Button1")->isVisible() && control<QPushButton>(w, "Button1")->isEnabled());
            // Should START get through, its first pass wait stops it again.
            f.waits->onWait(1, [&] {
                drew = w.isDrawing();
                if (drew)
                    w.Button2Click();
            });
            QTest::mouseClick(control<QPushButton>(w, "Button1"), Qt::LeftButton);
            QTest::mouseClick(speedButton(w, 1), Qt::LeftButton);      // New
            QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);     // New's shortcut
            control<QAction>(w, "MenuItem6")->trigger();
            control<QAction>(w, "MenuItem2")->trigger();                                  // Open again
            control<QAction>(w, "MenuItem3")->trigger();                                  // Save
            w.Button3Click();                                        // CLEAR
            QVERIFY(!w.close());                                     // no close query meanwhile
        });
        subjectControls(w, 1).nameEdit->setText(QStringLiteral("Pred otvorením"));
        // Yes to closing the new generator and no to saving it; these are the only two questions
        // expected.
        f.prompts->answers << true << false;
        f.prompts->openNames << path;
        w.OtvorKVZClick();

        QVERIFY(checked);
        QVERIFY(!drew);
        // Only Open's own waits are recorded: 300 ms, then 1000 ms.
        QCOMPARE(f.waits->lengths(), (QList<int>{300, 1000}));   // no command waited in between
        QCOMPARE(f.waits->pending(), 1);   // START ran no pass
        QCOMPARE(f.prompts->questions, (QStringList{kClose, kSaveOnClose}));
        QCOMPARE(f.prompts->openDialogs, 1);
        QVERIFY(!w.isFileBusy());
        verifyOpenedState(w);
        QCOMPARE(subjectControls(w, 1).nameEdit->text(), QStringLiteral("Zo súboru 1"));
        QCOMPARE(w.subjectCount(), 3);
        QCOMPARE(f.history(1), (QStringList{"4", "9", "13", "7", "1"}));
        QCOMPARE(titleWithoutMark(w), QStringLiteral("Zelmaro KVZ - ") + QDir::toNativeSeparators(path));
        QVERIFY(w.isVisible());
    }

    // Runs once with scripted waits and once with the program's real waits, where the clicks come
    // from a single-shot timer.
    void commandsWaitWhileSaveWaits_data()
    {
        QTest::addColumn<bool>("realTime");
        QTest::newRow("stepped waits") << false;
        QTest::newRow("the program's waits, clicks as timer events") << true;
    }

    // The clicks come during Save's second wait, after the file is written.
    void commandsWaitWhileSaveWaits()
    {
        // With real waits the timer, started before the save, fires at 250 ms: after the 200 ms
        // first wait and inside the 300 ms second one, where the scripted hook also fires. The
        // status text is checked only in scripted mode.
        QFETCH(bool, realTime);
        FormFixture f(realTime ? Waiting::Real : Waiting::Scripted);
        TForm1 &w = *f.form;
        QTemporaryDir dir;
        w.MenuItem6Click();
        f.prompts->saveNames << dir.filePath(QStringLiteral("g.kvz"));

        bool checked = false;
        bool drew = false;
        const auto clicks = [&] {
            checked = true;
            QVERIFY(w.isFileBusy());
            if (!realTime)
                QCOMPARE(w.statusText(2), QStringLiteral("Zápis skončený"));
            // Should START get through, it is stopped again after a few passes.
            f.duringDraw(5, [&] {
                drew = w.isDrawing();
                if (drew)
                    w.Button2Click();
            });
            QTest::mouseClick(control<QPushButton>(w, "Button1"), Qt::LeftButton);
            QTest::mouseClick(speedButton(w, 1), Qt::LeftButton);   // New would ask
            QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);  // Close would ask
            QVERIFY(!w.close());                                  // the close box
        };
        if (realTime)
            QTimer::singleShot(250, &w, clicks);
        else
            f.waits->onWaitOf(300, clicks);
        w.UlozAkoKVZClick();

        QVERIFY(checked);
        QVERIFY(!drew);
        if (!realTime) {
            QCOMPARE(f.waits->lengths(), (QList<int>{200, 300}));
            QCOMPARE(f.waits->pending(), 1);   // START ran no pass
        }
        // No command asked anything and no draw added history; the generator stays open and the
        // save completed.
        QVERIFY(f.prompts->questions.isEmpty());
        QVERIFY(f.history(1).isEmpty());
        QVERIFY(w.generator().isOpen());
        QCOMPARE(w.statusText(2), QStringLiteral("Zápis skončený"));
        QVERIFY(w.statusText(1).startsWith(QStringLiteral("Uložené: ")));
    }
};

// QTEST_MAIN supplies main: it creates the application object and runs each private slot as a
// test, with each _data slot giving its rows.
QTEST_MAIN(SaveOpenTest)
#include "tst_save_open.moc"
