// Reset and lifecycle commands of the main window: CLEAR, RESET, New, Close,
// Exit and the close query.
#include "window/tform1.h"

#include "app/ui_texts.h"
#include "app/window_title.h"
#include "dialogs/information_commands.h"
#include "files/generator_files.h"
#include "journal/draw_journal.h"
#include "window/lifecycle_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace kvz;

void TForm1::clearShownNumbers()
{
    for (int k = 1; k <= kSubjects; ++k) {
        m_generator.setShownNumber(k, QString());
        subject(k).numberLabel->clear();   // also a number shown while the draw spun
    }
}

SaveOutcome TForm1::offerSave(const QString &question)
{
    if (!m_generator.isModified())
        return SaveOutcome::Unchanged;
    if (!prompts().question(this, question, DefaultAnswer::Yes))
        return SaveOutcome::Declined;
    return m_files->save();
}

void TForm1::Button3Click()
{
    if (!mayRun(Command::Clear))
        return;
    setStatusText(2, text::kStatusClear);
    if (prompts().question(this, text::kAskClear, DefaultAnswer::No)) {
        keepBeforeClear();
        m_generator.state().resetDrawCounters();
        clearShownNumbers();
        for (int k = 1; k <= kSubjects; ++k)
            m_generator.setHistory(k, {});
        applyCommandStates(Step::Clear);
        m_drawnCandidates.clear();   // a new series: every name of the class list comes again
        if (m_journal)
            m_journal->cleared();
        keepForRecovery();
    }
    setStatusText(2, text::kStatusReady);
}

void TForm1::Button4Click()
{
    if (!mayRun(Command::Reset))
        return;
    clearShownNumbers();
    applyCommandStates(Step::Reset);
    setStatusText(2, text::kStatusReady);
    if (m_journal)
        m_journal->reset();
    keepForRecovery();
}

void TForm1::MenuItem6Click()
{
    if (!mayRun(Command::New))
        return;
    const bool wasOpen = m_generator.isOpen();
    if (wasOpen) {
        if (!prompts().question(this, text::kAskNew, DefaultAnswer::No))
            return;
        const SaveOutcome saved = offerSave(text::kAskSaveOnNew);
        if (saved == SaveOutcome::Failed)
            return;
        endRecovery(saved);
    }

    Image2->show();
    ResizeImage2(QStringLiteral("bottom"));
    showFileInTitle(*this, text::kDefaultFileName);
    m_generator.state().resetDrawCounters();

    clearShownNumbers();
    for (int k = 1; k <= kSubjects; ++k) {
        m_generator.setFrom(k, text::kDefaultFrom);
        m_generator.setTo(k, text::kDefaultTo);
        m_generator.setName(k, text::kDefaultSubjectName);
        m_generator.setHistory(k, {});
        if (wasOpen)   // a generator closed before keeps its Active boxes
            m_generator.setActive(k, true);
    }
    m_generator.setRepetitionAllowed(false);
    m_generator.setSubjectCount(4);
    m_generator.setShowTexts(false);
    m_generator.state().clearQuestionTexts();
    m_generator.setSaveMoment({});

    // The count may have been 4 already, so its handler need not have run; the
    // step shows the four panels and START follows the switches either way
    // (Active boxes kept from before Close count).
    applyCommandStates(wasOpen ? Step::NewOverGenerator : Step::NewWithoutGenerator);
    setStatusText(1, QString());   // a new generator has not been saved
    m_generator.setOpen(true);
    m_generator.markSaved();
    m_drawnCandidates.clear();
    if (m_journal)
        m_journal->newGenerator();
    journalStarted(false);
    markNewGenerator();
}

void TForm1::MenuItem7Click()
{
    if (!mayRun(Command::Close))
        return;
    if (!prompts().question(this, text::kAskClose, DefaultAnswer::No))
        return;
    const SaveOutcome saved = offerSave(text::kAskSaveOnClose);
    if (saved == SaveOutcome::Failed)
        return;
    endRecovery(saved);

    Image2->show();
    showProgramInTitle(*this);
    m_generator.state().resetDrawCounters();
    clearShownNumbers();
    applyCommandStates(Step::Close);   // "ŠTART" stays enabled inside the disabled menu
    m_generator.setOpen(false);
    m_generator.markSaved();   // nothing is open that could be saved
    setStatusText(2, QString());
}

void TForm1::MenuItem5Click()
{
    if (!mayRun(Command::Exit))
        return;
    close();
}

bool TForm1::ZatvorCentral()
{
    if (!prompts().question(this, text::kAskQuit))
        return false;
    const SaveOutcome saved = m_generator.isOpen() ? offerSave(text::kAskSaveOnQuit) : SaveOutcome::NothingOpen;
    if (saved == SaveOutcome::Failed)
        return false;   // the generator stays, and so does the program
    m_information->windows().closeAll();
    endRecovery(saved);
    return true;
}
