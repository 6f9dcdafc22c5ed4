/*
 * Moves the main window's generator between the window and generator files. Save builds a record
 * from the generator and checks its history lengths before any dialog. It then writes the encoded
 * bytes and, on success, emits saved() with them and takes the file's lock. Open reads and decodes
 * the whole file first; applyRecord() then fills the generator and continues each subject's cycle
 * from its history. On failure, both put the previous file name back. While they wait with the
 * event loop running, an InputHold keeps m_busy true and drops user input.
 */
#include "files/generator_files.h"

#include "app/date_time_text.h"
#include "app/generator.h"
#include "app/prompts.h"
#include "app/subject_controls.h"
#include "app/ui_texts.h"
#include "app/view_settings.h"
#include "app/window_title.h"
#include "app/window_view.h"
#include "engine/command_gate.h"
#include "engine/command_states.h"
#include "engine/cycle_from_history.h"
#include "files/file_texts.h"
#include "files/generator_file.h"
#include "files/input_hold.h"
#include "files/kvz_file_name.h"
#include "files/ole_date_time.h"
#include "files/record_codec.h"
#include "files/generator_record_of.h"
#include "files/record_layout.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

namespace kvz {

namespace {

// Turns what a failed write left on disk into its message text. MaybeDamaged has a second text for
// when the old content was kept; save() passes whether an in-place guard is set.
QString whatSaveLeft(FileLeftOnDisk left, bool oldContentKept)
{
    switch (left) {
    case FileLeftOnDisk::Nothing:
        return text::kSaveLeftNothing;
    case FileLeftOnDisk::Unchanged:
        return text::kSaveLeftUnchanged;
    case FileLeftOnDisk::MaybeDamaged:
        return oldContentKept ? text::kSaveLeftDamagedKept : text::kSaveLeftDamaged;
    }
    // Reached only for a value outside the listed cases: no text.
    return {};
}

} // namespace

// The locks are kept in a folder below the user's application data location.
GeneratorFiles::GeneratorFiles(WindowView &window)
    : m_window(window)
    , m_fileLock(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("zamky")))
{
}

void GeneratorFiles::releaseFile()
{
    // After this isReadOnly() is false, so Save may write to any name again.
    m_fileLock.unlock();
    m_readOnlyFile.clear();
}

void GeneratorFiles::holdFile(const QString &path)
{
    const GeneratorFileLock::Result locked = m_fileLock.lock(path);
    const bool readOnly = locked == GeneratorFileLock::Result::TakenElsewhere
                          || locked == GeneratorFileLock::Result::OddPlace;
    // Only TakenElsewhere and OddPlace mark the file read-only; any other result leaves
    // m_readOnlyFile empty.
    m_readOnlyFile = readOnly ? path : QString();
    if (!readOnly)
        return;
    QWidget *window = &m_window.widget();
    showFileInTitle(*window, path, true);
    m_window.setStatusText(2, text::kStatusReadOnly);
    const QString shown = QDir::toNativeSeparators(path);
    // The TakenElsewhere warning names the file; the OddPlace warning also names the lock path
    // that could not be used.
    m_window.prompts().warning(window, locked == GeneratorFileLock::Result::TakenElsewhere
                                           ? text::kFileOpenElsewhere.arg(shown)
                                           : text::kOpenedReadOnlyOddLock.arg(
                                                 shown, QDir::toNativeSeparators(GeneratorFileLock::lockPathOf(path))));
}

void GeneratorFiles::saveCommand()
{
    // The command gate is checked only here; save() itself checks none.
    if (!m_window.mayRun(Command::Save))
        return;
    save();
}

SaveOutcome GeneratorFiles::save()
{
    Generator &generator = m_window.generator();
    // With nothing open no dialog is shown and nothing changes.
    if (!m_window.generator().isOpen())
        return SaveOutcome::NothingOpen;
    QWidget *window = &m_window.widget();

    // A history longer than the file holds is refused before anything else
    // happens, so that neither a file nor the remembered name changes.
    TGeneratorRecord stored = record();
    // k is the number of the first subject whose history is longer than kHistorySlots; the warning
    // names it by its Roman numeral and its name.
    if (const auto k = firstOverflowingSubject(stored)) {
        m_window.prompts().warning(window, text::kHistoryTooLong
                                               .arg(text::romanNumeral(*k), generator.subject(*k).name)
                                               .arg(record_layout::kHistorySlots));
        return SaveOutcome::Failed;
    }

    // The dialog proposes the generator's current file name, or the default name when it has none
    // yet.
    const QString chosen =
        m_window.prompts().saveFileName(window, generator.fileName().isEmpty() ? text::kDefaultFileName
                                                                              : generator.fileName());
    // The dialog is gone; the keys come back to this window, not to nowhere.
    window->activateWindow();
    if (chosen.isEmpty())
        return SaveOutcome::Cancelled;
    const QString target = withKvzExtension(chosen);
    // The paths are compared as QFileInfo objects rather than as raw strings, and only the file
    // held for reading is refused; other names may be written.
    if (isReadOnly() && QFileInfo(target) == QFileInfo(m_readOnlyFile)) {
        m_window.prompts().warning(window, text::kSaveRefusedReadOnly.arg(QDir::toNativeSeparators(target)));
        return SaveOutcome::Failed;
    }
    // A target whose lock another window holds is refused, even when this window's own file is
    // writable.
    if (m_fileLock.isTakenElsewhere(target)) {
        m_window.prompts().warning(window, text::kSaveRefusedOpenElsewhere.arg(QDir::toNativeSeparators(target)));
        return SaveOutcome::Failed;
    }
    // Until the file is written, the window names the file that holds the generator.
    const QString previousName = generator.fileName();
    const QString previousTitle = window->windowTitle();
    const QString fileName = withKvzExtension(chosen);
    generator.setFileName(fileName);
    showFileInTitle(*window, fileName);
    m_window.setStatusText(2, text::kStatusSaving);

    const QDateTime moment = QDateTime::currentDateTime();
    // The same moment goes into the record, the generator and the status bar, so all three agree.
    stampSaveMoment(stored, moment);
    const QByteArray bytes = encodeRecord(stored).bytes;
    // m_guard may be null; then no old content is kept for a rewrite in place.
    const FileWriteResult written = writeGeneratorFile(fileName, bytes, m_guard);
    if (!written.ok) {
        const QString failedName = fileName;
        // The name and title go back to what they were, so the failed name is remembered nowhere
        // but the error message.
        generator.setFileName(previousName);
        window->setWindowTitle(previousTitle);
        m_window.setStatusText(2, text::kStatusSaveFailed);
        m_window.prompts().error(window, text::kSaveFailed.arg(QDir::toNativeSeparators(failedName), written.reason,
                                                               whatSaveLeft(written.left, m_guard != nullptr),
                                                               written.advice));
        return SaveOutcome::Failed;
    }

    // The save moment and the saved mark are set only after a successful write.
    generator.setSaveMoment(moment);
    generator.markSaved();
    // Listeners get exactly the bytes that were written, not a second encoding.
    emit saved(fileName, bytes);
    // Input stays held and m_busy stays true through both status pauses (200 ms, then 300 ms),
    // until save() returns.
    InputHold hold(m_busy);
    m_window.wait(200);
    m_window.setStatusText(1, QString());
    m_window.setStatusText(2, text::kStatusWritten);
    m_window.wait(300);
    m_window.setStatusText(1, text::kSavedPrefix + dateDashTimeText(moment));
    // The new file's lock is taken only after it is written; if another window holds it, the
    // generator becomes read-only here.
    holdFile(fileName);
    view_settings::setLastFileFolder(QFileInfo(fileName).absolutePath());
    m_window.generatorSaved(moment);
    return SaveOutcome::Written;
}

void GeneratorFiles::openGiven(const QString &fileName)
{
    // Unlike the Open command, this refuses while a generator is open instead of offering to close
    // it.
    if (!m_window.mayRun(Command::Open) || m_window.generator().isOpen())
        return;
    // Named like the dialog names it, so that the title and Save show the full path.
    open(QFileInfo(fileName).absoluteFilePath());
}

void GeneratorFiles::open(const QString &chosen)
{
    QWidget *window = &m_window.widget();
    Generator &generator = m_window.generator();
    const QString previousName = generator.fileName();
    const QString &fileName = chosen;
    // The name is set before reading, so the title and status shown during the read already name
    // the chosen file.
    generator.setFileName(chosen);
    m_window.placeLogo();

    FileReadResult read;
    {
        // The hold ends with this block, so the error dialog below can take input again.
        InputHold hold(m_busy);
        m_window.setStatusText(1, QString());
        m_window.setStatusText(2, text::kStatusOpening);
        m_window.wait(300);
        showFileInTitle(*window, fileName);
        // The whole file is read and decoded before anything of it is applied.
        read = readGeneratorFile(fileName);
    }
    if (!read.ok) {
        // Nothing is open: the window says so, as after Close.
        generator.setFileName(previousName);
        showProgramInTitle(*window);
        m_window.setStatusText(2, text::kStatusOpenFailed);
        m_window.prompts().error(window, text::kOpenFailed.arg(QDir::toNativeSeparators(chosen), read.reason));
        return;
    }
    applyRecord(read.record);
    // A freshly opened generator counts as unchanged until the user edits it.
    m_window.generator().markSaved();
    view_settings::setLastFileFolder(QFileInfo(fileName).absolutePath());
    // Decided before the journal hears of the file: a file held only for
    // reading gets nothing appended.
    holdFile(fileName);
    // The save moment passed on is the one decoded from the file, not the current time.
    m_window.generatorSaved(saveMomentFromOle(read.record.RADIOB63, read.record.RADIOB64));
}

void GeneratorFiles::applyRecord(const TGeneratorRecord &stored)
{
    // The hold covers the 1000 ms wait and the filling of every control.
    InputHold hold(m_busy);
    GeneratorState &state = m_window.generator().state();
    m_window.setStatusText(1, QString());
    m_window.setStatusText(2, QString());
    // Commands take their OpenWaits states during the fill and their Opened states only after it.
    m_window.applyCommandStates(Step::OpenWaits);
    m_window.generator().setOpen(true);
    state.resetDrawCounters();
    m_window.wait(1000);

    m_window.showSubjects(kSubjects);   // all panels shown while they are filled
    kvz::applyRecord(stored, m_window.generator());
    // If the stored count text yields no count, all kSubjects panels stay shown.
    if (const auto count = subjectCountFromText(stored.RADIOB2))
        m_window.showSubjects(*count);
    // This must follow the fill: the cycles are rebuilt from the history lists just applied.
    continueCyclesFromHistory();

    m_window.applyCommandStates(Step::Opened);

    const QDateTime saved = saveMomentFromOle(stored.RADIOB63, stored.RADIOB64);
    m_window.setStatusText(1, text::kSavedPrefix + dateDashTimeText(saved));
    m_window.setStatusText(2, text::kStatusOpened);
}

void GeneratorFiles::continueCyclesFromHistory()
{
    Generator &generator = m_window.generator();
    // Subjects are numbered from 1 to kSubjects, hidden ones included.
    for (int k = 1; k <= kSubjects; ++k) {
        const GeneratorSubject &s = generator.subject(k);
        generator.state().draw(k) = cycleFromHistory(s.history, cycleRange(s.from, s.to));
    }
}

TGeneratorRecord GeneratorFiles::record() const
{
    return recordOf(m_window.generator());
}

} // namespace kvz
