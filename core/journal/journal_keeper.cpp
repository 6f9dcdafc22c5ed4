#include "journal/journal_keeper.h"

#include "app/bounded_file.h"
#include "app/native_name.h"
#include "journal/entry_check.h"
#include "journal/journal_reading.h"
#include "journal/journal_texts.h"
#include "journal/journal_verify.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>
#include <utility>

namespace kvz {

namespace f = journal_field;

namespace {

struct DiskJournal
{
    bool exists = false;
    bool readable = false;
    QString reason;   // why it is not readable
    QByteArray bytes;
};

DiskJournal readDiskJournal(const QString &path)
{
    // Bounded like every reader: a pipe, a device or a huge file at the
    // journal's place is refused at once, never read.
    FileContent content = readFileOfKind(path, FileKind::Journal);
    DiskJournal disk;
    disk.exists = content.refusal != FileRefusal::Missing;
    disk.readable = !disk.exists || content.ok();
    disk.reason = content.reason;
    if (content.ok())
        disk.bytes = std::move(content.bytes);
    return disk;
}

// The protocol and the replay never see an entry they could not use.
bool usable(const JournalEntry &entry)
{
    return entryFieldsProblem(entry).isEmpty();
}

bool sameFile(const QString &a, const QString &b)
{
    return a == b || (QFileInfo::exists(a) && QFileInfo(a) == QFileInfo(b));
}

} // namespace

JournalKeeper::JournalKeeper(const QString &pendingFolder)
    : m_pendingFolder(pendingFolder)
{
}

QString JournalKeeper::pendingName(const QString &prefix, const QDateTime &time) const
{
    const QString stem = QStringLiteral("%1-%2-%3")
                             .arg(prefix, time.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
                             .arg(QCoreApplication::applicationPid());
    // A name of its own: another journal is never continued by chance.
    QString name = stem + QStringLiteral(".dennik");
    for (int n = 2; QFileInfo::exists(QDir(m_pendingFolder).filePath(name)); ++n)
        name = QStringLiteral("%1-%2.dennik").arg(stem).arg(n);
    return QDir(m_pendingFolder).filePath(name);
}

void JournalKeeper::takeOver(const QByteArray &bytes)
{
    const JournalReading reading = readJournal(bytes);
    m_bytes = bytes;
    m_entriesKnown = false;
    m_onDisk = bytes.size();
    m_lineCount = reading.lineCount;
    m_lastHash = reading.lastHash();
    m_header = {};
    const QList<JournalEntry> entries = entriesOf(bytes);
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (entries.at(i).kind == journal_kind::kHeader) {
            m_header = entries.at(i).fields;
            break;
        }
    }
}

bool JournalKeeper::begin(const QString &path, bool pending, const QByteArray &bytes, const QString &kind,
                          const QJsonObject &fields, const QDateTime &time, qint64 onDisk)
{
    m_path = path;
    m_pending = pending;
    takeOver(bytes);
    if (onDisk >= 0)
        m_onDisk = onDisk;
    if (!m_bytes.isEmpty() && !m_bytes.endsWith('\n')) {
        // A power cut inside an append: the cut line stays where it is, and an
        // entry right after it says so, so that the chain goes on.
        const qsizetype start = m_bytes.lastIndexOf('\n') + 1;
        addLine(journal_kind::kCut, {{f::kLength, int(m_bytes.size() - start)}}, time);
        m_notice = journal_text::kCutLineRepaired.arg(QDir::toNativeSeparators(path)).arg(m_lineCount - 1);
    }
    return add(kind, fields, time);
}

void JournalKeeper::addLine(const QString &kind, const QJsonObject &fields, const QDateTime &time)
{
    const QByteArray line = makeEntryLine(m_lineCount + 1, time, kind, m_lastHash, fields);
    if (!m_bytes.isEmpty() && !m_bytes.endsWith('\n'))
        m_bytes += '\n';
    m_bytes += line + '\n';
    if (m_entriesKnown) {
        // Lines are read one by one: the new one adds its entry, or none.
        const std::optional<JournalEntry> entry = parseEntryLine(line);
        if (entry && usable(*entry))
            m_entries.append(*entry);
    }
    ++m_lineCount;
    m_lastHash = entryHash(line);
    if (kind == journal_kind::kHeader)
        m_header = fields;
}

bool JournalKeeper::add(const QString &kind, const QJsonObject &fields, const QDateTime &time)
{
    if (m_path.isEmpty())
        return true;   // no generator open
    addLine(kind, fields, time);
    return write();
}

bool JournalKeeper::write()
{
    m_error.clear();
    if (m_onDisk == m_bytes.size())
        return true;
    if (!makeRoom())
        return false;
    if (!m_writer.append(m_path, QByteArrayView(m_bytes).sliced(m_onDisk))) {
        m_error = m_writer.errorString();
        return false;
    }
    m_onDisk = m_bytes.size();
    if (!m_movedFrom.isEmpty())
        QFile::remove(std::exchange(m_movedFrom, QString()));
    return true;
}

// The file at the journal's place must hold what this journal put there.
// When it holds less or other bytes, it is another journal: it is renamed to
// stay beside, and this one is written there whole.
bool JournalKeeper::makeRoom()
{
    const PlaceStatus place = placeStatus(m_path);
    const qint64 size = place.exists ? place.size : 0;
    if (size == m_onDisk)
        return true;
    const DiskJournal disk = readDiskJournal(m_path);
    if (!disk.readable) {
        m_error = journal_text::kReasonNotReadable;
        return false;
    }
    if (disk.bytes.size() <= m_bytes.size() && m_bytes.startsWith(disk.bytes)) {
        m_onDisk = disk.bytes.size();   // ours, as far as it goes
        return true;
    }
    const QString aside = QStringLiteral("%1.odlozeny-%2")
                              .arg(m_path, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
    if (!m_writer.rename(m_path, aside)) {
        m_error = m_writer.errorString();
        m_notice = journal_text::kOtherJournalInTheWay.arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    const JournalReading other = readJournal(disk.bytes);
    addLine(journal_kind::kAside,
            {{f::kFile, aside}, {f::kFromHash, QString::fromLatin1(other.lastHash())}, {f::kLineCount, other.lineCount}},
            QDateTime::currentDateTime());
    m_onDisk = 0;
    m_notice = journal_text::kOtherJournalKept.arg(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(aside));
    return true;
}

bool JournalKeeper::writeWaiting()
{
    return m_path.isEmpty() || write();
}

bool JournalKeeper::startNew(const QDateTime &time)
{
    end();
    return begin(pendingName(QStringLiteral("novy"), time), true, {}, journal_kind::kNew, {}, time);
}

bool JournalKeeper::startRestored(const RestoredCopy &copy, const HistoryLists &lists, const QDateTime &time)
{
    end();
    m_lists = lists;
    // The journal the copy names; when it is gone (moved beside the file by a
    // Save), the journal of the copy's file; else a new one.
    QString path = copy.carry.path;
    bool pending = copy.carry.pending;
    if ((path.isEmpty() || !placeStatus(path).exists) && !copy.fileName.isEmpty()) {
        path = journalPathFor(copy.fileName);
        pending = false;
    }
    DiskJournal disk = path.isEmpty() ? DiskJournal() : readDiskJournal(path);
    if (path.isEmpty() || !disk.readable) {
        path = pendingName(QStringLiteral("obnoveny"), time);
        pending = true;
        disk = {};
    }
    QByteArray bytes = disk.bytes;
    qint64 onDisk = bytes.size();
    // Entries the generator could not write before it ended wait in the copy.
    if (path == copy.carry.path && !copy.carry.waiting.isEmpty() && onDisk == copy.carry.onDisk)
        bytes += copy.carry.waiting;

    QJsonArray counts;
    for (int n : copy.drawCounts)
        counts.append(n);
    QJsonObject fields{{f::kSource, copy.afterCrash ? QStringLiteral("crash") : QStringLiteral("kept")},
                       {f::kCopyTime, journalTimeText(copy.written)},
                       {f::kDrawCounts, counts},
                       {f::kLists, listsToJson(lists)}};
    if (!copy.fileName.isEmpty())
        fields.insert(f::kFile, copy.fileName);
    if (copy.readOnly && !pending) {
        // Another window holds the file and writes its journal: this window's
        // restore goes on in a copy of that journal of its own, as a file
        // opened read-only does, and nothing is appended beside the file.
        fields.insert(f::kReadOnly, true);
        return begin(pendingName(QStringLiteral("citany"), time), true, bytes, journal_kind::kRestored, fields, time, 0);
    }
    return begin(path, pending, bytes, journal_kind::kRestored, fields, time, onDisk);
}

bool JournalKeeper::startOpened(const QString &path, const TGeneratorRecord &record, QByteArrayView fileBytes,
                                bool hadJournal, const QDateTime &time, bool readOnly)
{
    end();
    m_lists = historyListsOf(record);
    const QString journalPath = journalPathFor(path);
    const DiskJournal disk = readDiskJournal(journalPath);
    QString state = QStringLiteral("none");
    if (disk.exists) {
        state = QStringLiteral("found");
        if (!disk.readable) {
            m_warning = journal_text::kVerifyJournalRefused.arg(QDir::toNativeSeparators(journalPath), disk.reason);
        } else {
            // A cut last line is no disagreement: what comes before it is checked.
            const QByteArray whole = disk.bytes.endsWith('\n') ? disk.bytes
                                                               : disk.bytes.left(disk.bytes.lastIndexOf('\n') + 1);
            const JournalCheck check = checkAgainstJournal(record, fileBytes, whole.isEmpty() ? disk.bytes : whole);
            if (!check.holds)
                m_warning = journal_text::kOpenedNotMatching.arg(check.lines.last());
        }
    } else if (hadJournal) {
        state = QStringLiteral("missing");
        m_journalMissing = true;
        m_warning = journal_text::kOpenedJournalMissing.arg(QDir::toNativeSeparators(journalPath));
    }
    QJsonObject fields{{f::kFile, path}, {f::kJournalState, state}, {f::kLists, listsToJson(m_lists)}};
    if (!m_warning.isEmpty())
        fields.insert(f::kWarning, m_warning);
    if (readOnly && disk.readable) {
        // Another window holds the file: its journal is continued in a copy of
        // this window's own, and nothing is appended beside the file.
        fields.insert(f::kReadOnly, true);
        return begin(pendingName(QStringLiteral("citany"), time), true, disk.bytes, journal_kind::kOpen, fields, time, 0);
    }
    if (disk.exists && !disk.readable) {
        // A journal that cannot be read is never written over: this one waits for a Save elsewhere.
        m_path = journalPath;
        m_pending = false;
        m_bytes.clear();
        m_entriesKnown = false;
        m_onDisk = -1;
        addLine(journal_kind::kOpen, fields, time);
        m_error = journal_text::kReasonNotReadable;
        return false;
    }
    return begin(journalPath, false, disk.bytes, journal_kind::kOpen, fields, time);
}

bool JournalKeeper::close(bool saved, bool keptForRestore, const QDateTime &time)
{
    if (m_path.isEmpty())
        return true;
    if (m_pending && !keptForRestore) {
        QFile::remove(m_path);
        end();
        return true;
    }
    const bool ok = add(journal_kind::kClose, {{f::kSaved, saved}}, time);
    end();
    return ok;
}

void JournalKeeper::removeOldPending(const QDateTime &now)
{
    const QDir folder(m_pendingFolder);
    for (const QFileInfo &info : folder.entryInfoList({QStringLiteral("*.dennik")}, QDir::Files)) {
        if (info.lastModified().daysTo(now) > kPendingKeptDays)
            QFile::remove(info.filePath());
    }
}

void JournalKeeper::end()
{
    m_movedFrom.clear();
    m_path.clear();
    m_pending = false;
    m_bytes.clear();
    m_entriesKnown = false;
    m_onDisk = 0;
    m_lineCount = 0;
    m_lastHash = kNoPreviousHash;
    m_header = {};
    m_lists = {};
    m_warning.clear();
    m_journalMissing = false;
}

const QList<JournalEntry> &JournalKeeper::entries() const
{
    if (!m_entriesKnown) {
        m_entries = entriesOf(m_bytes);
        m_entries.removeIf([](const JournalEntry &entry) { return !usable(entry); });
        m_entriesKnown = true;
    }
    return m_entries;
}

QString JournalKeeper::takeNotice()
{
    return std::exchange(m_notice, QString());
}

int JournalKeeper::waitingCount() const
{
    return m_onDisk < 0 ? int(m_bytes.count('\n')) : int(QByteArrayView(m_bytes).sliced(m_onDisk).count('\n'));
}

JournalCarry JournalKeeper::carry() const
{
    if (m_path.isEmpty())
        return {};
    const qint64 onDisk = std::max<qint64>(m_onDisk, 0);
    return {m_path, m_pending, onDisk, m_bytes.sliced(onDisk)};
}

bool JournalKeeper::recordStop(const StopRecord &stop, const HistoryLists &after, const QDateTime &time)
{
    const QJsonObject fields = stopFields(stop, m_lists, after);
    m_lists = after;
    return add(journal_kind::kStop, fields, time);
}

bool JournalKeeper::recordClear(const QDateTime &time)
{
    m_lists = {};
    return add(journal_kind::kClear, {}, time);
}

bool JournalKeeper::recordReset(const QDateTime &time)
{
    return add(journal_kind::kReset, {}, time);
}

bool JournalKeeper::recordCycleEnd(bool repetitionAllowed, const QDateTime &time)
{
    return add(journal_kind::kCycleEnd,
               {{f::kRepetition, repetitionAllowed ? QStringLiteral("allowed") : QStringLiteral("forbidden")}}, time);
}

bool JournalKeeper::recordQuestions(int subject, const QStringList &texts, const QDateTime &time)
{
    return add(journal_kind::kQuestions,
               {{f::kSubject, subject}, {f::kCount, int(texts.size())},
                {f::kTextsHash, QString::fromLatin1(questionTextsHash(texts))}},
               time);
}

bool JournalKeeper::recordHeader(const ProtocolHeader &header, const QDateTime &time)
{
    return add(journal_kind::kHeader, header.toJson(), time);
}

bool JournalKeeper::recordClassList(const QStringList &names, const QDateTime &time)
{
    return add(journal_kind::kClassList, {{f::kNames, QJsonArray::fromStringList(names)}}, time);
}

bool JournalKeeper::saved(const QString &path, QByteArrayView fileBytes, const HistoryLists &lists,
                          const QDateTime &time)
{
    if (m_path.isEmpty())
        return true;
    const QJsonObject fields{
        {f::kFile, path},
        {f::kFileHash, QString::fromLatin1(QCryptographicHash::hash(fileBytes, QCryptographicHash::Sha256).toHex())}};
    const QString journalPath = journalPathFor(path);
    m_lists = lists;
    if (sameFile(m_path, journalPath) && m_onDisk >= 0)
        return add(journal_kind::kSave, fields, time);

    // Another place: the whole journal, every entry as it was, goes beside the
    // file and goes on there. A pending journal goes once it is there.
    if (m_pending)
        m_movedFrom = m_path;
    m_path = journalPath;
    m_pending = false;
    m_onDisk = 0;
    return add(journal_kind::kSave, fields, time);
}

} // namespace kvz
