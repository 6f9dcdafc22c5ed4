// What marks the open generator modified: every change of a control whose
// value the generator file keeps. The question texts, which live in no
// control, are marked by the editor's confirm button.
#include "window/tform1.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace kvz;

void TForm1::watchForChanges()
{
    // Open and New set these controls too; they end by marking the generator
    // saved, and nothing marks it while none is open.
    const auto mark = [this] {
        if (m_state.OPEN)
            m_changes.markModified();
    };
    for (const SubjectControls &s : m_subjects) {
        for (QLineEdit *edit : {s.nameEdit, s.fromEdit, s.toEdit})
            connect(edit, &QLineEdit::textChanged, this, mark);
        connect(s.activeBox, &QCheckBox::toggled, this, mark);
        connect(s.countButton, &QRadioButton::toggled, this, mark);
        const QAbstractItemModel *history = s.historyList->model();
        connect(history, &QAbstractItemModel::rowsInserted, this, mark);
        connect(history, &QAbstractItemModel::rowsRemoved, this, mark);
        connect(history, &QAbstractItemModel::dataChanged, this, mark);
        connect(history, &QAbstractItemModel::modelReset, this, mark);
    }
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{m_settings.RadioButton1, m_settings.RadioButton2,
                                                                         m_settings.CheckBox11})
        connect(b, &QAbstractButton::toggled, this, mark);
    connect(&m_changes, &UnsavedChanges::changed, this, &QWidget::setWindowModified);
}
