#include "files/generator_files.h"

#include "app/date_time_text.h"
#include "app/generator_state.h"
#include "app/prompts.h"
#include "app/settings_controls.h"
#include "app/subject_controls.h"
#include "app/ui_texts.h"
#include "app/unsaved_changes.h"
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
#include "files/record_from_window.h"
#include "files/record_layout.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStandardPaths>
#include <QWidget>

namespace kvz {

namespace {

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
    return {};
}

} // namespace

GeneratorFiles::GeneratorFiles(WindowView &window)
    : m_window(window)
    , m_fileLock(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("zamky")))
{
}

void GeneratorFiles::releaseFile()
{
    m_fileLock.unlock();
    m_readOnlyFile.clear();
}

void GeneratorFiles::holdFile(const QString &path)
{
    const GeneratorFileLock::Result locked = m_fileLock.lock(path);
    const bool readOnly = locked == GeneratorFileLock::Result::TakenElsewhere
                          || locked == GeneratorFileLock::Result::OddPlace;
    m_readOnlyFile = readOnly ? path : QString();
    if (!readOnly)
        return;
    QWidget *window = &m_window.widget();
    showFileInTitle(*window, path, true);
    m_window.setStatusText(2, text::kStatusReadOnly);
    const QString shown = QDir::toNativeSeparators(path);
    m_window.prompts().warning(window, locked == GeneratorFileLock::Result::TakenElsewhere
                                           ? text::kFileOpenElsewhere.arg(shown)
                                           : text::kOpenedReadOnlyOddLock.arg(
                                                 shown, QDir::toNativeSeparators(GeneratorFileLock::lockPathOf(path))));
}

void GeneratorFiles::saveCommand()
{
    if (!m_window.mayRun(Command::Save))
        return;
    save(m_window.rememberedFileName());
}

SaveOutcome GeneratorFiles::save(QString &fileName)
{
    if (!m_window.state().OPEN)
        return SaveOutcome::NothingOpen;
    QWidget *window = &m_window.widget();

    // A history longer than the file holds is refused before anything else
    // happens, so that neither a file nor the remembered name changes.
    TGeneratorRecord stored = record();
    if (const auto k = firstOverflowingSubject(stored)) {
        m_window.prompts().warning(window, text::kHistoryTooLong
                                               .arg(text::romanNumeral(*k), m_window.subject(*k).nameEdit->text())
                                               .arg(record_layout::kHistorySlots));
        return SaveOutcome::Failed;
    }

    const QString chosen =
        m_window.prompts().saveFileName(window, fileName.isEmpty() ? text::kDefaultFileName : fileName);
    // The dialog is gone; the keys come back to this window, not to nowhere.
    window->activateWindow();
    if (chosen.isEmpty())
        return SaveOutcome::Cancelled;
    const QString target = withKvzExtension(chosen);
    if (isReadOnly() && QFileInfo(target) == QFileInfo(m_readOnlyFile)) {
        m_window.prompts().warning(window, text::kSaveRefusedReadOnly.arg(QDir::toNativeSeparators(target)));
        return SaveOutcome::Failed;
    }
    if (m_fileLock.isTakenElsewhere(target)) {
        m_window.prompts().warning(window, text::kSaveRefusedOpenElsewhere.arg(QDir::toNativeSeparators(target)));
        return SaveOutcome::Failed;
    }
    // Until the file is written, the window names the file that holds the generator.
    const QString previousName = fileName;
    const QString previousTitle = window->windowTitle();
    fileName = withKvzExtension(chosen);
    showFileInTitle(*window, fileName);
    m_window.setStatusText(2, text::kStatusSaving);

    const QDateTime moment = QDateTime::currentDateTime();
    stampSaveMoment(stored, moment);
    const QByteArray bytes = encodeRecord(stored).bytes;
    const FileWriteResult written = writeGeneratorFile(fileName, bytes, m_guard);
    if (!written.ok) {
        const QString failedName = fileName;
        fileName = previousName;
        window->setWindowTitle(previousTitle);
        m_window.setStatusText(2, text::kStatusSaveFailed);
        m_window.prompts().error(window, text::kSaveFailed.arg(QDir::toNativeSeparators(failedName), written.reason,
                                                               whatSaveLeft(written.left, m_guard != nullptr),
                                                               written.advice));
        return SaveOutcome::Failed;
    }

    m_window.unsavedChanges().markSaved();
    if (onWritten)
        onWritten(fileName, bytes);
    InputHold hold(m_busy);
    m_window.wait(200);
    m_window.setStatusText(1, QString());
    m_window.setStatusText(2, text::kStatusWritten);
    m_window.wait(300);
    m_window.setStatusText(1, text::kSavedPrefix + dateDashTimeText(moment));
    holdFile(fileName);
    view_settings::setLastFileFolder(QFileInfo(fileName).absolutePath());
    m_window.generatorSaved(moment);
    return SaveOutcome::Written;
}

void GeneratorFiles::openGiven(const QString &fileName)
{
    if (!m_window.mayRun(Command::Open) || m_window.state().OPEN)
        return;
    // Named like the dialog names it, so that the title and Save show the full path.
    open(QFileInfo(fileName).absoluteFilePath());
}

void GeneratorFiles::open(const QString &chosen)
{
    QWidget *window = &m_window.widget();
    QString &fileName = m_window.rememberedFileName();
    const QString previousName = fileName;
    fileName = chosen;
    m_window.placeLogo();

    FileReadResult read;
    {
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
        fileName = previousName;
        showProgramInTitle(*window);
        m_window.setStatusText(2, text::kStatusOpenFailed);
        m_window.prompts().error(window, text::kOpenFailed.arg(QDir::toNativeSeparators(chosen), read.reason));
        return;
    }
    applyRecord(read.record);
    m_window.unsavedChanges().markSaved();
    view_settings::setLastFileFolder(QFileInfo(fileName).absolutePath());
    // Decided before the journal hears of the file: a file held only for
    // reading gets nothing appended.
    holdFile(fileName);
    m_window.generatorSaved(saveMomentFromOle(read.record.RADIOB63, read.record.RADIOB64));
}

void GeneratorFiles::applyRecord(const TGeneratorRecord &stored)
{
    InputHold hold(m_busy);
    GeneratorState &state = m_window.state();
    const SettingsControls &settings = m_window.settings();
    m_window.setStatusText(1, QString());
    m_window.setStatusText(2, QString());
    m_window.applyCommandStates(Step::OpenWaits);
    state.OPEN = true;
    state.resetDrawCounters();
    m_window.wait(1000);

    // Selecting one button of the repetition switch deselects the other.
    (stored.RADIOB1 ? settings.RadioButton1 : settings.RadioButton2)->setChecked(true);
    m_window.showSubjects(kSubjects);   // all panels shown while they are filled
    settings.CheckBox11->setChecked(stored.RADIOB67);
    for (int k = 1; k <= kSubjects; ++k)
        applyStoredSubject(m_window.subject(k), stored.subject(k));
    if (const auto count = subjectCountFromText(stored.RADIOB2)) {
        m_window.showSubjects(*count);
        m_window.subject(*count).countButton->setChecked(true);
    }
    state.KON = stored.RADIOB66;
    stored.RADIOB65.copyTo(state.OTAZKYX);
    continueCyclesFromHistory();

    m_window.applyCommandStates(Step::Opened);

    const QDateTime saved = saveMomentFromOle(stored.RADIOB63, stored.RADIOB64);
    m_window.setStatusText(1, text::kSavedPrefix + dateDashTimeText(saved));
    m_window.setStatusText(2, text::kStatusOpened);
}

void GeneratorFiles::continueCyclesFromHistory()
{
    GeneratorState &state = m_window.state();
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = m_window.subject(k);
        QStringList history;
        history.reserve(s.historyList->count());
        for (int i = 0; i < s.historyList->count(); ++i)
            history << s.historyList->item(i)->text();
        state.draw(k) = cycleFromHistory(history, cycleRange(s.fromEdit->text(), s.toEdit->text()));
    }
}

TGeneratorRecord GeneratorFiles::record() const
{
    TGeneratorRecord stored;
    stored.RADIOB1 = m_window.repetitionAllowed();
    stored.RADIOB2 = QByteArray::number(m_window.subjectCount());
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = m_window.subject(k);
        TGeneratorSubject &subject = stored.subject(k);
        subject.from = s.fromEdit->text().toUtf8();
        subject.to = s.toEdit->text().toUtf8();
        subject.name = s.nameEdit->text().toUtf8();
        subject.active = s.activeBox->isChecked();
        const int items = s.historyList->count();
        subject.history.reserve(items);
        for (int i = 0; i < items; ++i)
            subject.history.append(s.historyList->item(i)->text().toUtf8());
    }
    stored.RADIOB65 = RecordQuestionTexts::fromTable(m_window.state().OTAZKYX);
    stored.RADIOB66 = m_window.state().KON;
    stored.RADIOB67 = m_window.settings().CheckBox11->isChecked();
    return stored;
}

} // namespace kvz
