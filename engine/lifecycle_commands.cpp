// Reset and lifecycle commands of the main window: CLEAR, RESET, New, Close,
// Exit and the close query.
#include "app/tform1.h"

#include "app/ui_texts.h"
#include "engine/lifecycle_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace kvz;

namespace {

// The question whether to save the generator, and Save when the answer is Yes.
SaveOutcome offerSave(TForm1 &form, const QString &question)
{
    if (!form.prompts().question(&form, question))
        return SaveOutcome::Declined;
    return form.UlozitAkoKVZ(form.MENOSUBORUKVZ);
}

} // namespace

void TForm1::Button3Click()
{
    if (m_fileBusy || m_drawing)
        return;
    setStatusText(2, text::kStatusClear);
    if (prompts().question(this, text::kAskClear)) {
        m_state.resetDrawCounters();
        for (const SubjectControls &s : m_subjects) {
            s.numberLabel->clear();
            s.historyList->clear();
        }
        Button3->setEnabled(false);
        Button4->setEnabled(false);
        MenuItem16->setEnabled(false);
        MenuItem17->setEnabled(false);
        keepForRecovery();
    }
    setStatusText(2, text::kStatusReady);
}

void TForm1::Button4Click()
{
    if (m_fileBusy || m_drawing)
        return;
    for (const SubjectControls &s : m_subjects)
        s.numberLabel->clear();
    Button4->setEnabled(false);
    MenuItem16->setEnabled(false);
    setStatusText(2, text::kStatusReady);
    keepForRecovery();
}

void TForm1::MenuItem6Click()
{
    if (m_fileBusy || m_drawing)
        return;
    const bool wasOpen = m_state.OPEN;
    if (wasOpen) {
        if (!prompts().question(this, text::kAskNew))
            return;
        const SaveOutcome saved = offerSave(*this, text::kAskSaveOnNew);
        if (saved == SaveOutcome::Failed)
            return;
        endRecovery(saved);
    }

    Image2->show();
    ResizeImage2(QStringLiteral("bottom"));
    setWindowTitle(text::kTitlePrefix + text::kDefaultFileName);
    m_state.resetDrawCounters();
    Button1->setEnabled(true);
    Button2->setEnabled(false);

    for (int k = 1; k <= kSubjects; ++k)
        subject(k).panel->setVisible(k <= 4);
    GroupBox2->show();
    GroupBox3->show();
    if (!wasOpen) {
        for (int k = 1; k <= 4; ++k) {
            subject(k).panel->setEnabled(true);
            subject(k).activeBox->setEnabled(true);
        }
        GroupBox5->setEnabled(true);
    }

    for (const SubjectControls &s : m_subjects)
        s.numberLabel->clear();
    for (const SubjectControls &s : m_subjects) {
        s.fromEdit->setText(text::kDefaultFrom);
        s.toEdit->setText(text::kDefaultTo);
        s.nameEdit->setText(text::kDefaultSubjectName);
        s.historyList->clear();
        if (wasOpen)   // a generator closed before keeps its Active boxes
            s.activeBox->setChecked(true);
    }
    RadioButton2->setChecked(true);
    subject(4).countButton->setChecked(true);
    CheckBox11->setChecked(false);
    // The count may have been 4 already, so its handler need not have run; START
    // follows the switches either way (Active boxes kept from before Close count).
    applyStartAvailability();
    m_state.clearQuestionTexts();

    for (QAction *a : {MenuItem3, MenuItem7, MenuItem14})
        a->setEnabled(true);
    // Nothing drawn yet: CLEAR and RESET have nothing to act on, as at start-up.
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    MenuItem16->setEnabled(false);
    MenuItem17->setEnabled(false);
    MenuItem4->menuAction()->setEnabled(true);
    if (!wasOpen)
        MenuItem13->menuAction()->setEnabled(true);
    for (int i = 3; i <= 5; ++i)
        SpeedButton[static_cast<size_t>(i)]->setEnabled(true);
    SpeedButton[6]->setEnabled(false);
    setStatusText(1, QString());   // a new generator has not been saved
    m_state.OPEN = true;
    keepForRecovery();
}

void TForm1::MenuItem7Click()
{
    if (m_fileBusy || m_drawing || !m_state.OPEN)
        return;
    if (!prompts().question(this, text::kAskClose))
        return;
    const SaveOutcome saved = offerSave(*this, text::kAskSaveOnClose);
    if (saved == SaveOutcome::Failed)
        return;
    endRecovery(saved);

    Image2->show();
    setWindowTitle(text::kTitle);
    m_state.resetDrawCounters();
    for (const SubjectControls &s : m_subjects)
        s.numberLabel->clear();
    Button1->setEnabled(true);
    Button2->setEnabled(false);
    for (const SubjectControls &s : m_subjects)
        s.panel->hide();
    GroupBox2->hide();
    GroupBox3->hide();

    disableGeneratorCommands();   // "ŠTART" stays enabled inside the disabled menu
    m_state.OPEN = false;
    setStatusText(2, QString());
}

void TForm1::MenuItem5Click()
{
    close();
}

bool TForm1::ZatvorCentral()
{
    if (!prompts().question(this, text::kAskQuit))
        return false;
    const SaveOutcome saved = m_state.OPEN ? offerSave(*this, text::kAskSaveOnQuit) : SaveOutcome::NothingOpen;
    if (saved == SaveOutcome::Failed)
        return false;   // the generator stays, and so does the program
    closeInformationWindows();
    endRecovery(saved);
    return true;
}
