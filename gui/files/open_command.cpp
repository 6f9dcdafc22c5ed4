// Open: a generator file becomes the generator of the main window.
#include "app/tform1.h"

#include "app/date_time_text.h"
#include "app/ui_texts.h"
#include "files/file_texts.h"
#include "files/generator_file.h"
#include "files/input_hold.h"
#include "files/ole_date_time.h"
#include "files/record_from_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

using namespace kvz;

void TForm1::OtvorKVZClick()
{
    if (!mayRun(Command::Open))
        return;
    if (m_state.OPEN) {
        MenuItem7Click();
        if (m_state.OPEN)
            return;   // the user kept the generator
    }

    const QString chosen = prompts().openFileName(this);
    if (chosen.isEmpty())
        return;
    OtvorKVZ(chosen);
}

void TForm1::openGivenFile(const QString &fileName)
{
    if (!mayRun(Command::Open) || m_state.OPEN)
        return;
    // Named like the dialog names it, so that the title and Save show the full path.
    OtvorKVZ(QFileInfo(fileName).absoluteFilePath());
}

void TForm1::OtvorKVZ(const QString &chosen)
{
    const QString previousName = MENOSUBORUKVZ;
    MENOSUBORUKVZ = chosen;
    ResizeImage2(QStringLiteral("bottom"));

    FileReadResult read;
    {
        InputHold hold(m_fileBusy);
        setStatusText(1, QString());
        setStatusText(2, text::kStatusOpening);
        CAKAJ(300);
        setWindowTitle(text::kTitlePrefix + MENOSUBORUKVZ);
        // The whole file is read and decoded before anything of it is applied.
        read = readGeneratorFile(MENOSUBORUKVZ);
    }
    if (!read.ok) {
        // Nothing is open: the window says so, as after Close.
        MENOSUBORUKVZ = previousName;
        setWindowTitle(text::kTitle);
        setStatusText(2, text::kStatusOpenFailed);
        prompts().error(this, text::kOpenFailed.arg(chosen, read.reason));
        return;
    }
    applyGeneratorRecord(read.record);
    keepForRecovery();
}

void TForm1::applyGeneratorRecord(const TGeneratorRecord &record)
{
    InputHold hold(m_fileBusy);
    setStatusText(1, QString());
    setStatusText(2, QString());
    applyCommandStates(Step::OpenWaits);
    m_state.OPEN = true;
    m_state.resetDrawCounters();
    CAKAJ(1000);

    // Selecting one button of the repetition switch deselects the other.
    (record.RADIOB1 ? RadioButton1 : RadioButton2)->setChecked(true);
    subjectCountChange(kSubjects);   // all panels shown while they are filled
    CheckBox11->setChecked(record.RADIOB67);
    for (int k = 1; k <= kSubjects; ++k)
        applyStoredSubject(subject(k), record.subject(k));
    if (const auto count = subjectCountFromText(record.RADIOB2)) {
        subjectCountChange(*count);
        subject(*count).countButton->setChecked(true);
    }
    m_state.KON = record.RADIOB66;
    record.RADIOB65.copyTo(m_state.OTAZKYX);

    applyCommandStates(Step::Opened);

    const QDateTime saved = saveMomentFromOle(record.RADIOB63, record.RADIOB64);
    setStatusText(1, text::kSavedPrefix + dateDashTimeText(saved));
    setStatusText(2, text::kStatusOpened);
}
