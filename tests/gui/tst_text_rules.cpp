// Every text the program wrote beyond the quoted ones follows the same rules of
// Slovak: a message is a whole sentence that ends with a full stop or a
// question mark; no text has " - " between words where a dash belongs, the
// wrong genitive "čísiel", straight double quotation marks (Slovak ones are
// „…“) or two blanks between words. The messages are checked as the user sees
// them, with their blanks filled.
#include "app/command_line.h"
#include "app/command_line_texts.h"
#include "app/ui_texts.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/information_texts.h"
#include "files/file_problem.h"
#include "files/file_texts.h"
#include "app/read_texts.h"
#include "journal/candidate_texts.h"
#include "journal/journal_texts.h"
#include "print/print_texts.h"
#include "recovery/recovery_texts.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>

using namespace kvz;

namespace {

// Kind decides which checks rules() applies. Message and Columns texts must end as a sentence;
// Label texts only have to keep the character rules. Columns is the one kind that may hold runs of
// blanks.
enum class Kind {
    Message,   // a whole sentence or several: ends with "." or "?"
    Columns,   // a message laid out in columns by blanks (--help)
    Label,     // a caption, a name for screen readers, a line of a document
};

// One text to check and how to judge it. The name starts the data tag, so a failing row points
// back to the table it came from.
struct Row
{
    const char *name;
    Kind kind;
    QString text;
};

// One path is filled into every message that takes a path. It holds a blank and accented letters,
// so the messages are checked with text like the user's in their slots.
const QString kPath = QStringLiteral("/home/ucitel/Skúška 2026.kvz");

// Each placeholder is filled with one moment and one file name, as the user would see it. Messages
// without placeholders are listed as they stand.
QList<Row> recoveryMessages()
{
    using namespace text;
    const QString when = backupMomentText(QDateTime(QDate(2026, 12, 14), QTime(7, 20)));
    const QString file = QStringLiteral("Skúška 2026.kvz");
    return {
        {"restore, unsaved", Kind::Message, kAskRestoreUnsaved.arg(when, file)},
        {"restore, never saved", Kind::Message, kAskRestoreNeverSaved.arg(when)},
        {"restore, saved", Kind::Message, kAskRestoreSaved.arg(when, file)},
        {"drop, unsaved", Kind::Message, kAskDropUnsaved.arg(file)},
        {"drop, never saved", Kind::Message, kAskDropNeverSaved},
        {"drop, saved", Kind::Message, kAskDropSaved.arg(file)},
        {"status: restored, unsaved", Kind::Message, kStatusRestoredUnsaved},
        {"status: restored, saved", Kind::Message, kStatusRestoredSaved},
        {"status: given file not opened", Kind::Message, kStatusGivenFileNotOpened.arg(file)},
        {"copy refused", Kind::Message, kRecoveryRefused.arg(kPath, kReasonChecksum, kPath)},
        {"copies failing", Kind::Message, kRecoveryFailing.arg(kFolderNotWritable.arg(kPath))},
        {"no backups", Kind::Message, kNoBackups},
        {"backup opened", Kind::Message, kStatusBackupOpened.arg(when)},
        {"backup unreadable", Kind::Message, kBackupUnreadable.arg(kPath, kReasonUnreadable)},
        {"put back old content", Kind::Message, kAskPutBackOldContent.arg(kPath, when)},
        {"old content kept", Kind::Message, kOldContentKept.arg(kPath, kPath)},
        {"old content not put back", Kind::Message, kOldContentNotPutBack.arg(kPath, kReasonCopyMissing, kPath)},
        {"backup list", Kind::Label, kBackupListTitle},
        {"backup menu item", Kind::Label, kMenuRestoreBackup},
    };
}

QList<Row> saveAndOpenMessages()
{
    using namespace text;
    QList<Row> rows;
    const QStringList lefts = {kSaveLeftNothing, kSaveLeftUnchanged, kSaveLeftDamaged};
    // The problems cover several errno values, including 0 with an empty system message, so each
    // reason and advice text is checked inside the sentence it ends up in.
    const QList<FileProblem> problems = {
        writeProblem(QFileInfo(QStringLiteral("/nikde/ani/tu/g.kvz")), 1, ENOENT, QStringLiteral("No such file")),
        writeProblem(QFileInfo(QStringLiteral("/proc/g.kvz")), 1, EROFS, QStringLiteral("Read-only file system")),
        writeProblem(QFileInfo(QStringLiteral("/tmp/g.kvz")), 1, EACCES, QStringLiteral("Permission denied")),
        writeProblem(QFileInfo(QStringLiteral("/tmp/g.kvz")), 1, ENOSPC, QStringLiteral("No space left on device")),
        writeProblem(QFileInfo(QStringLiteral("/tmp/g.kvz")), 1, EIO, QStringLiteral("Input/output error")),
        writeProblem(QFileInfo(QStringLiteral("/tmp/g.kvz")), 1, 0, QString()),
        {kReasonHeldOpenWrite, kAdviceHeldOpen},   // Windows only
    };
    // Each of the seven problems is combined with each of the three states of the file left
    // behind, which gives 21 "Save failed" rows.
    for (const FileProblem &problem : problems) {
        for (const QString &left : lefts)
            rows.append({"Save failed", Kind::Message, kSaveFailed.arg(kPath, problem.reason, left, problem.advice)});
    }
    // One system message already ends with a full stop, so the combined message is checked for a
    // stop doubled by the template's own.
    const QStringList readReasons = {
        kReasonEmptyFile, kReasonPartialRecord, kReasonMissing, kReasonFolder, kReasonNotRegular, kReasonHeldOpenRead,
        readProblemReason(EACCES, QStringLiteral("Permission denied")),
        readProblemReason(EIO, QStringLiteral("Input/output error.")),
        readProblemReason(0, QString()),
    };
    for (const QString &reason : readReasons)
        rows.append({"Open failed", Kind::Message, kOpenFailed.arg(kPath, reason)});
    // Chained arg() calls fill placeholders from the lowest number. The first call takes the two
    // lowest, and 8000 then takes the lowest one still left.
    rows.append({"history too long", Kind::Message, kHistoryTooLong.arg(romanNumeral(9), QStringLiteral("Fyzika")).arg(8000)});
    rows.append({"status: save failed", Kind::Message, kStatusSaveFailed});
    rows.append({"status: open failed", Kind::Message, kStatusOpenFailed});
    return rows;
}

// Files that are not read: the class list, the journal and its entries.
QList<Row> readingMessages()
{
    QList<Row> rows;
    // The file reasons are shared. The class list below takes them together with its own content
    // reasons, while the file and journal messages take only these.
    const QStringList fileReasons = {
        read_text::kReasonMissing, read_text::kReasonFolder, read_text::kReasonNotRegular,
        read_text::kReasonLinkNotRegular, read_text::kReasonDenied,
        read_text::kReasonTooLarge.arg(read_text::kKindJournal, read_text::kMegabytes.arg(2048),
                                       read_text::kMegabytes.arg(64)),
        read_text::kReasonReadFailed + QStringLiteral(" (Input/output error)."),
    };
    namespace ct = candidate_text;
    const QStringList listReasons = {
        ct::kReasonNotText, ct::kReasonUnknownEncoding, ct::kReasonDamagedDocument, ct::kReasonDocumentsUnsupported,
        ct::kReasonDocumentTooLarge, ct::kReasonEmpty, ct::kReasonTooManyNames.arg(1000),
        ct::kReasonNameTooLong.arg(3).arg(100),
    };
    // Joining the two lists gives one class-list row for every reason, whether it comes from the
    // file or from its content.
    for (const QString &reason : fileReasons + listReasons)
        rows.append({"class list not read", Kind::Message, ct::kNotRead.arg(kPath, reason)});
    for (const QString &reason : fileReasons) {
        rows.append({"file not read", Kind::Message, read_text::kFileNotRead.arg(kPath, reason)});
        rows.append({"journal not read", Kind::Message, journal_text::kVerifyJournalRefused.arg(kPath, reason)});
    }
    namespace jt = journal_text;
    const QStringList entryProblems = {
        jt::kEntryBadField, jt::kEntryBadLists, jt::kEntryBadSubjects, jt::kEntryBadSubject.arg(11),
        jt::kEntryBadCount.arg(-1), jt::kEntryBadNumber.arg(QStringLiteral("600"), QStringLiteral("II")),
    };
    // The entry number fills the lowest placeholder first. Each problem text then fills the next
    // one, already completed with its own arguments.
    for (const QString &problem : entryProblems)
        rows.append({"invalid entry", Kind::Message, jt::kChainInvalidEntry.arg(12).arg(problem)});
    return rows;
}

QList<Row> commandLineTexts()
{
    namespace tx = command_line_text;
    // Runs the real parser with "kvz" in front as the program name and keeps only the text it
    // would print, so the help, version and error output are checked exactly as produced.
    const auto said = [](const QStringList &arguments) {
        return parseCommandLine(QStringList{QStringLiteral("kvz")} + arguments).output;
    };
    // The file description is split at its first line break into its first line and the rest. Each
    // part must end as a sentence on its own.
    return {
        {"--help", Kind::Columns, said({QStringLiteral("--help")})},
        {"--version", Kind::Label, said({QStringLiteral("--version")})},
        {"unknown option", Kind::Message, said({QStringLiteral("--nieco")})},
        {"unknown option, no window system", Kind::Message,
         parseCommandLineBeforeQt({QStringLiteral("kvz"), QStringLiteral("-style"), QStringLiteral("fusion")}, false).output},
        {"unknown options", Kind::Message, said({QStringLiteral("--a"), QStringLiteral("-b")})},
        {"two files", Kind::Message, said({QStringLiteral("a.kvz"), QStringLiteral("b.kvz")})},
        {"missing value", Kind::Message, tx::kError.arg(QStringLiteral("kvz"), tx::kMissingValue.arg(QStringLiteral("--x")))},
        {"file argument", Kind::Message, tx::kFileDescription.section(u'\n', 0, 0)},
        {"file argument", Kind::Message, tx::kFileDescription.section(u'\n', 1)},
        {"help option", Kind::Message, tx::kHelpDescription},
        {"version option", Kind::Message, tx::kVersionDescription},
    };
}

QList<Row> windowTexts()
{
    using namespace text;
    // Each print message is joined to its hint the way they are shown together: with one blank, or
    // with an empty line between them.
    return {
        {"warning caption", Kind::Label, kWarningCaption},
        {"error caption", Kind::Label, kErrorCaption},
        {"range warning caption", Kind::Label, subjectWarningCaption(9)},
        {"clock panel name", Kind::Label, kClockPanelName},
        {"saved panel name", Kind::Label, kSavedPanelName},
        {"message panel name", Kind::Label, kMessagePanelName},
        {"print not started", Kind::Message, kPrintNotStarted + u' ' + kPrinterHint},
        {"print not finished", Kind::Message, kPrintNotFinished + QStringLiteral("\n\n") + kPrintFileHint.arg(kPath)},
    };
}

QList<Row> informationTexts()
{
    using namespace dialog_text;
    // The folders searched for the manual are joined by a line break, as one placeholder value.
    QList<Row> rows = {
        {"manual not found", Kind::Message,
         kDocumentNotFound.arg(kManualPdf, QStringLiteral("/home/ucitel/help\n/usr/share/zelmaro-kvz/help"))},
        {"manual not opened", Kind::Message, kDocumentNotOpened.arg(QStringLiteral("/usr/share/zelmaro-kvz/help/KVZ_Manual.pdf"))},
        {"no CHM manual", Kind::Message, kNoChmManual},
        {"mail link", Kind::Label, kMailLinkDescription},
        {"terms memo", Kind::Label, kTermsMemoName},
        {"about memo", Kind::Label, kAboutMemoName},
        {"logo", Kind::Label, kLogoPictureName},
        {"envelope", Kind::Label, kEnvelopePictureName},
        {"slip", Kind::Label, kSlipPictureName},
    };
    // Each line of the terms is a Label, so it need not end as a sentence, but the character rules
    // still apply.
    for (const QString &line : termsLines())
        rows.append({"terms of use", Kind::Label, line});
    return rows;
}

// The desktop entry's and the metainfo's Slovak: short phrases, not sentences.
QList<Row> desktopTexts()
{
    QList<Row> rows;
    for (const char *name : {"packaging/app.desktop.in", "packaging/metainfo.xml.in"}) {
        QFile file(QStringLiteral(KVZ_SOURCE_DIR "/") + QString::fromLatin1(name));
        // A file that cannot be opened adds a Message row without a full stop. That row fails
        // under the file's name instead of leaving nothing to check.
        if (!file.open(QIODevice::ReadOnly)) {
            rows.append({name, Kind::Message, QStringLiteral("cannot be read")});
            continue;
        }
        const QString content = QString::fromUtf8(file.readAll());
        // Only the texts: the values of the entry's keys, the XML's character data.
        static const QRegularExpression entryValue(QStringLiteral("^(?:Name|GenericName|Comment|Keywords)=(.*)$"),
                                                   QRegularExpression::MultilineOption);
        // Takes each run of text between tags that holds at least one letter. Runs of only blanks,
        // digits or signs are skipped.
        static const QRegularExpression xmlText(QStringLiteral(">([^<>]*\\p{L}[^<>]*)<"));
        // A desktop entry begins with its group header "[", so its key values are read. Any other
        // file is read as XML.
        const QRegularExpression &pattern = content.startsWith(u'[') ? entryValue : xmlText;
        // simplified() collapses the line breaks and indentation of the source, so layout blanks
        // are not taken for doubled blanks between words.
        for (auto match = pattern.globalMatch(content); match.hasNext();)
            rows.append({name, Kind::Label, match.next().captured(1).simplified()});
    }
    return rows;
}

} // namespace

class TestTextRules : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
};

// Each row becomes one call of rules(). The kind travels as an int and is turned back into a Kind
// there.
void TestTextRules::rules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // The running number keeps tags unique even where the name and the first 40 characters repeat,
    // as in the 21 "Save failed" rows.
    int n = 0;
    // One group per texts table; a new table (the recovery's, say) is one more
    // function of rows in this list.
    for (const QList<Row> &group : {recoveryMessages(), saveAndOpenMessages(), readingMessages(), commandLineTexts(),
                                    windowTexts(), informationTexts(), desktopTexts()}) {
        for (const Row &row : group) {
            // A text that is empty or only blanks adds no row, so it is never checked.
            if (row.text.trimmed().isEmpty())
                continue;
            // The tag holds the row's name, its number and its first 40 characters with blanks
            // collapsed, so a line break in the text does not break the tag.
            QTest::addRow("%s %d: %s", row.name, ++n, qPrintable(row.text.left(40).simplified()))
                << int(row.kind) << row.text;
        }
    }
}

void TestTextRules::rules()
{
    QFETCH(int, kind);
    QFETCH(QString, text);

    if (Kind(kind) != Kind::Label) {
        // Trimming first means trailing blanks or line breaks, as at the end of the --help output,
        // do not hide how the text ends.
        const QString end = text.trimmed();
        QVERIFY2(end.endsWith(u'.') || end.endsWith(u'?'), qPrintable(text));
        // A text may end in "..." but not in "..": "Hotovo.." fails, while "A tak..." passes.
        QVERIFY2(!end.endsWith(QStringLiteral("..")) || end.endsWith(QStringLiteral("...")), qPrintable(text));
    }
    // Matches a hyphen with a blank on each side between two non-blanks: "áno - nie" fails, but
    // "áno-nie" passes.
    static const QRegularExpression hyphenAsDash(QStringLiteral("\\S - \\S"));
    QVERIFY2(!hyphenAsDash.match(text).hasMatch(), qPrintable(text));
    // The check ignores case, so "Čísiel" at the start of a sentence is caught as well.
    QVERIFY2(!text.contains(QStringLiteral("čísiel"), Qt::CaseInsensitive), qPrintable(text));
    QVERIFY2(!text.contains(u'"'), qPrintable(text));
    // Matches two or more blanks between non-blanks. Indentation after a line break does not
    // match, because the line break is not a non-blank.
    static const QRegularExpression doubledBlank(QStringLiteral("\\S  +\\S"));
    // The --help output aligns its columns with blanks, so only the Columns kind is spared this
    // check.
    if (Kind(kind) != Kind::Columns)
        QVERIFY2(!doubledBlank.match(text).hasMatch(), qPrintable(text));
    // A sentence quoted into another keeps one full stop: "(… nezmestí.)." is wrong.
    QVERIFY2(!text.contains(QStringLiteral(".).")) && !text.contains(QStringLiteral(".)\n")), qPrintable(text));
}

// Runs each private slot, and rules() once for each row added by rules_data().
QTEST_MAIN(TestTextRules)
#include "tst_text_rules.moc"
