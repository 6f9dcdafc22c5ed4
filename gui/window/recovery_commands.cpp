// The main window's side of the recovery after an unexpected end.
#include "window/tform1.h"

#include "files/generator_files.h"
#include "journal/draw_journal.h"
#include "recovery/recovery_keeper.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace kvz;

bool TForm1::startRecovery(const QString &folder)
{
    m_recovery = std::make_unique<RecoveryKeeper>(static_cast<WindowView &>(*this), *m_files, folder);
    RecoveryKeeper *keeper = m_recovery.get();
    // Edits by the user; the program's own changes come with a command that writes at once.
    for (const SubjectControls &s : m_subjects) {
        for (QLineEdit *edit : {s.nameEdit, s.fromEdit, s.toEdit})
            connect(edit, &QLineEdit::textEdited, keeper, &RecoveryKeeper::keepSoon);
        connect(s.activeBox, &QCheckBox::toggled, keeper, &RecoveryKeeper::keepSoon);
        connect(s.countButton, &QRadioButton::toggled, keeper, &RecoveryKeeper::keepSoon);
    }
    const std::initializer_list<QAbstractButton *> settings = {m_settings.RadioButton1, m_settings.RadioButton2,
                                                               m_settings.CheckBox11};
    for (QAbstractButton *b : settings)
        connect(b, &QAbstractButton::toggled, keeper, &RecoveryKeeper::keepSoon);
    const bool restored = m_recovery->start();
    if (restored && m_journal)
        m_journal->restored();
    return restored;
}

void TForm1::keepForRecovery()
{
    if (m_recovery)
        m_recovery->keepNow();
}

void TForm1::endRecovery(SaveOutcome outcome)
{
    if (m_recovery)
        m_recovery->end(outcome);
}
