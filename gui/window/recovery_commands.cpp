// The main window's side of the copies of the generator ("zálohy").
#include "window/tform1.h"

#include "engine/command_gate.h"
#include "files/generator_files.h"
#include "journal/draw_journal.h"
#include "recovery/recovery_keeper.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace kvz;

// Makes the keeper over this window and the files, and gives the files the keeper's guard for
// rewriting in place. Only when start() restored a generator does journalStarted(false) run: it
// hands the journal the class list when it differs, and the protocol header that restoreExtras
// kept.
bool TForm1::startRecovery(const QString &folder)
{
    m_recovery = std::make_unique<RecoveryKeeper>(static_cast<WindowView &>(*this), *m_files, folder);
    RecoveryKeeper *keeper = m_recovery.get();
    m_files->setInPlaceGuard(&keeper->rewriteGuard());
    // Edits by the user; the program's own changes come with a command that writes at once.
    for (const SubjectControls &s : m_subjects) {
        // textEdited and clicked come only from the user, so the generator shown in the controls
        // does not schedule a copy.
        for (QLineEdit *edit : {s.nameEdit, s.fromEdit, s.toEdit})
            connect(edit, &QLineEdit::textEdited, keeper, &RecoveryKeeper::keepSoon);
        connect(s.activeBox, &QCheckBox::clicked, keeper, &RecoveryKeeper::keepSoon);
        connect(s.countButton, &QRadioButton::clicked, keeper, &RecoveryKeeper::keepSoon);
    }
    const std::initializer_list<QAbstractButton *> settings = {m_settings.RadioButton1, m_settings.RadioButton2,
                                                               m_settings.CheckBox11};
    for (QAbstractButton *b : settings)
        connect(b, &QAbstractButton::clicked, keeper, &RecoveryKeeper::keepSoon);
    connect(StudentEdit, &QLineEdit::textEdited, keeper, &RecoveryKeeper::keepSoon);
    // startJournal makes the same call; it returns early until both the journal and the keeper
    // exist, so whichever starts second makes the link.
    connectJournalToRecovery();
    const bool restored = m_recovery->start();
    if (restored)
        journalStarted(false);
    return restored;
}

void TForm1::MenuItem22Click()
{
    // Without a keeper there is no copy to open.
    if (!m_recovery || !mayRun(Command::Restore))
        return;
    // The open generator closes as Close closes it, with its questions.
    if (m_recovery->openKeptCopy([this] {
            // Returns true only when Close really closed the generator; otherwise the kept copy is
            // not opened.
            MenuItem7Click();
            return !m_generator.isOpen();
        }))
        journalStarted(false);
}

void TForm1::keepForRecovery()
{
    if (m_recovery)
        m_recovery->keepNow();
}

void TForm1::generatorSaved(const QDateTime &moment)
{
    if (m_recovery)
        m_recovery->markSaved(moment);
}

void TForm1::keepBeforeClear()
{
    if (m_recovery)
        m_recovery->keepBeforeClear();
}

void TForm1::markNewGenerator()
{
    if (m_recovery)
        m_recovery->markNew();
}

void TForm1::endRecovery(SaveOutcome outcome)
{
    // The file is released before the keeper and the journal hear how the generator ended.
    m_files->releaseFile();
    if (m_recovery)
        m_recovery->end(outcome);
    if (m_journal)
        m_journal->closed(outcome);
}

// Every restore reaches the journal, and every copy carries the journal's state.
void TForm1::connectJournalToRecovery()
{
    if (!m_recovery || !m_journal)
        return;
    DrawJournal *journal = m_journal.get();
    RecoveryKeeper *keeper = m_recovery.get();
    connect(keeper, &RecoveryKeeper::restored, journal, &DrawJournal::restored);
    // Journal entries waiting for the disk make a copy at once.
    connect(journal, &DrawJournal::entriesWaiting, keeper, &RecoveryKeeper::keepNow);
    // Each copy asks the journal for its state at the moment it is written.
    keeper->setJournalSource([journal] { return journal->carry(); });
}

void TForm1::setLastingWarning(const QString &text)
{
    m_recoveryWarning = text;
    showLastingWarnings();
}

void TForm1::setJournalWarning(const QString &text)
{
    m_journalWarning = text;
    showLastingWarnings();
}

void TForm1::showLastingWarnings()
{
    QStringList shown;
    // Empty warnings are skipped; a recovery warning "A" with no journal warning shows "A", and
    // with both empty the label hides.
    for (const QString &text : {m_recoveryWarning, m_journalWarning}) {
        if (!text.isEmpty())
            shown << text;
    }
    const QString text = shown.join(u' ');
    RecoveryWarning->setText(text);
    RecoveryWarning->setToolTip(text);
    RecoveryWarning->setVisible(!text.isEmpty());
}
