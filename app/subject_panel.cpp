/*
 * Creates the group box of subject k (1-based) with its range edits, active box, name edit,
 * question button, history list and number panel, and returns pointers to them in a
 * SubjectControls. Every widget is parented, so Qt deletes them with the panel. The panel's place
 * comes from k alone, so each subject gets a fixed slot in a two-column grid.
 */
#include "app/subject_controls.h"

#include "app/history_item_delegate.h"
#include "app/number_label.h"
#include "app/style_table.h"
#include "app/ui_texts.h"
#include "app/widget_placement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kvz {


SubjectControls buildSubjectPanel(int k, QWidget *parent)
{
    const SubjectControlNames &names = kSubjectControlNames[static_cast<size_t>(k - 1)];
    SubjectControls s;

    s.panel = named(new QGroupBox(text::subjectPanelCaption(k), parent), names.panel, text::subjectPanelCaption(k));
    // Subjects 1 to 5 fill the left column and 6 and up the right; k = 7 gives column 1, row 1.
    const int column = k <= 5 ? 0 : 1;
    const int row = (k - 1) % 5;
    s.panel->setGeometry(QRect(QPoint(style::kSubjectColumnX[column], style::kSubjectRowY[row]), style::kSubjectPanelSize));
    s.panel->setFont(style::panelFont());
    style::fillBackground(s.panel, style::kPanelBackground);

    s.rangePanel = named(new QGroupBox(text::kRangePanel, s.panel), names.rangePanel, text::kRangePanel);
    placeInGroupBox(s.rangePanel, style::kRangePanel.topLeft(), style::kRangePanel.size());

    // Subject 1's labels keep the names Label2 and Label3, while the others get FromLabel<k> and
    // ToLabel<k>, so each object name differs.
    const bool first = k == 1;
    auto *fromLabel = new QLabel(text::kFrom, s.rangePanel);
    fromLabel->setObjectName(first ? QStringLiteral("Label2") : QStringLiteral("FromLabel%1").arg(k));
    placeInGroupBox(fromLabel, style::kFromLabel);
    auto *toLabel = new QLabel(text::kTo, s.rangePanel);
    toLabel->setObjectName(first ? QStringLiteral("Label3") : QStringLiteral("ToLabel%1").arg(k));
    placeInGroupBox(toLabel, style::kToLabel);

    s.fromEdit = named(new QLineEdit(text::kDefaultFrom, s.rangePanel), names.fromEdit, text::kFrom);
    placeInGroupBox(s.fromEdit, style::kFromEdit.topLeft(), style::kFromEdit.size());
    s.fromEdit->setFont(style::rangeEditFont());
    s.toEdit = named(new QLineEdit(text::kDefaultTo, s.rangePanel), names.toEdit, text::kTo);
    placeInGroupBox(s.toEdit, style::kToEdit.topLeft(), style::kToEdit.size());
    s.toEdit->setFont(style::rangeEditFont());

    s.activeBox = named(new QCheckBox(text::kActive, s.panel), names.activeBox, text::kActive);
    // A new subject starts active.
    s.activeBox->setChecked(true);
    placeInGroupBox(s.activeBox, style::kActiveBox);

    s.nameEdit = named(new QLineEdit(text::kDefaultSubjectName, s.panel), names.nameEdit, text::subjectPanelCaption(k));
    s.nameEdit->setMaxLength(style::kNameMaxLength);
    s.nameEdit->setFont(style::nameEditFont());
    placeInGroupBox(s.nameEdit, style::kNameEdit.topLeft(), style::kNameEdit.size());

    s.questionButton = named(new QPushButton(text::questionButtonCaption(k), s.panel), names.questionButton,
                             text::questionButtonCaption(k));
    s.questionButton->setFont(style::questionButtonFont());
    placeInGroupBox(s.questionButton, style::kQuestionButton.topLeft(), style::kQuestionButton.size());

    s.historyList = named(new QListWidget(s.panel), names.historyList);
    s.historyList->setFont(style::historyListFont());
    // The delegate is a child of the list and is deleted with it.
    s.historyList->setItemDelegate(new HistoryItemDelegate(s.historyList));
    {
        QPalette p = s.historyList->palette();
        // The list's base colour is the inactive highlight made 60 % lighter (factor 160), so it
        // follows the palette of the current style.
        p.setColor(QPalette::Base, s.historyList->palette().color(QPalette::Inactive, QPalette::Highlight).lighter(160));
        s.historyList->setPalette(p);
    }
    placeInGroupBox(s.historyList, style::kHistoryList.topLeft(), style::kHistoryList.size());

    s.numberPanel = named(new QGroupBox(text::kNumberPanel, s.panel), names.numberPanel, text::kNumberPanel);
    // The number label copies the panel's painted background under its text, so this fill is what
    // shows behind the digits.
    style::fillBackground(s.numberPanel, style::kWindowBackground);
    placeInGroupBox(s.numberPanel, style::kNumberPanel.topLeft(), style::kNumberPanel.size());

    s.numberLabel = named(new NumberLabel(s.numberPanel), names.numberLabel);
    s.numberLabel->setFont(style::numberFont());
    style::setTextColour(s.numberLabel, style::kNumberColour);
    // The label's place is relative to the panel's client area; it spans the panel width less 8
    // pixels and is 56 pixels high.
    s.numberLabel->setGeometry(QRect(style::kNumberLabel + style::kGroupBoxClientOrigin,
                                     QSize(style::kNumberPanel.width() - 8, 56)));
    // Its size never changes, so a new number at every pass of a draw posts no
    // layout request to the panel.
    s.numberLabel->setFixedSize(s.numberLabel->size());
    return s;
}

} // namespace kvz
