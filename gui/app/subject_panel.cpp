/*
 * Creates one subject's group box and its controls, gives each the object name from
 * kSubjectControlNames at index k - 1, and enters every control in the ScaledLayout with its
 * design place and font from the style table. Every widget is a child of `parent` or of the new
 * panel, so Qt deletes them with it. Once all the controls exist, makeAccessible sets accessible
 * names and descriptions, ties the range labels to their edits and sets the tab order.
 */
#include "app/subject_controls.h"

#include "app/accessible_roles.h"
#include "app/history_item_delegate.h"
#include "app/number_label.h"
#include "app/scaled_layout.h"
#include "app/style_table.h"
#include "app/ui_texts.h"
#include "app/widget_placement.h"
#include "app/widget_style.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kvz {

QString subjectAccessibleName(int k, const AccessibleText &text)
{
    // The caption is trimmed, so the name reads subject, dash and part with single spaces whatever
    // spacing the on-screen caption carries.
    const QString subject = text::subjectPanelCaption(k).trimmed();
    const QString part = QString::fromUtf16(text.part);
    return part.isEmpty() ? subject : subject + QStringLiteral(" \u2013 ") + part;
}

QString countButtonAccessibleName(int k)
{
    // For k = 3 this gives "Počet predmetov 3" when the count panel caption trims to "Počet
    // predmetov".
    return text::kCountPanel.trimmed() + u' ' + QString::number(k);
}

namespace {

void describe(QWidget *control, int k, const AccessibleText &text)
{
    control->setAccessibleName(subjectAccessibleName(k, text));
    control->setAccessibleDescription(QString::fromUtf16(text.description));
}

// Names for assistive technology, tab order in reading order and the range
// labels tied to their edits.
void makeAccessible(const SubjectControls &s, int k, QLabel *fromLabel, QLabel *toLabel)
{
    const SubjectAccessibleTexts &t = kSubjectAccessibleTexts;
    describe(s.panel, k, t.panel);
    describe(s.nameEdit, k, t.nameEdit);
    describe(s.fromEdit, k, t.fromEdit);
    describe(s.toEdit, k, t.toEdit);
    describe(s.activeBox, k, t.activeBox);
    describe(s.numberLabel, k, t.numberLabel);
    describe(s.numberPanel, k, t.numberPanel);
    describe(s.historyList, k, t.historyList);
    describe(s.rangePanel, k, t.rangePanel);
    describe(s.questionButton, k, t.questionButton);
    markAsResult(s.numberLabel);

    fromLabel->setBuddy(s.fromEdit);
    toLabel->setBuddy(s.toEdit);

    // Each call links one pair, so together they give the Tab sequence from, to, active, name,
    // question button, history list.
    QWidget::setTabOrder(s.fromEdit, s.toEdit);
    QWidget::setTabOrder(s.toEdit, s.activeBox);
    QWidget::setTabOrder(s.activeBox, s.nameEdit);
    QWidget::setTabOrder(s.nameEdit, s.questionButton);
    QWidget::setTabOrder(s.questionButton, s.historyList);
}

} // namespace

SubjectControls buildSubjectPanel(int k, QWidget *parent, QRect panel, ScaledLayout &layout)
{
    // k counts from 1, so it must lie in 1..kSubjects for this index to stay inside the table.
    const SubjectControlNames &names = kSubjectControlNames[static_cast<size_t>(k - 1)];
    SubjectControls s;

    // The panel's rect counts from the parent; every control inside it goes through
    // placeInGroupBox, so its place starts below the frame caption.
    s.panel = named(new QGroupBox(text::subjectPanelCaption(k), parent), names.panel);
    layout.place(s.panel, panel);
    layout.setFont(s.panel, style::panelFont());
    widget_style::fillBackgroundAndButtons(s.panel, style::kPanelBackground);

    s.rangePanel = named(new QGroupBox(text::kRangePanel, s.panel), names.rangePanel);
    layout.placeInGroupBox(s.rangePanel, style::kRangePanel);

    // The name table has no column for the range labels: only subject 1 keeps Label2 and Label3,
    // and the others get FromLabel<k> and ToLabel<k>, for example FromLabel4 for k = 4.
    const bool first = k == 1;
    auto *fromLabel = new QLabel(text::kFrom, s.rangePanel);
    fromLabel->setObjectName(first ? QStringLiteral("Label2") : QStringLiteral("FromLabel%1").arg(k));
    layout.placeInGroupBox(fromLabel, style::kFromLabel);
    auto *toLabel = new QLabel(text::kTo, s.rangePanel);
    toLabel->setObjectName(first ? QStringLiteral("Label3") : QStringLiteral("ToLabel%1").arg(k));
    layout.placeInGroupBox(toLabel, style::kToLabel);

    // The edits are children of the range panel, so their design places count from that panel's
    // client area, not from the subject panel's.
    s.fromEdit = named(new QLineEdit(text::kDefaultFrom, s.rangePanel), names.fromEdit);
    layout.placeInGroupBox(s.fromEdit, style::kFromEdit);
    layout.setFont(s.fromEdit, style::rangeEditFont());
    s.toEdit = named(new QLineEdit(text::kDefaultTo, s.rangePanel), names.toEdit);
    layout.placeInGroupBox(s.toEdit, style::kToEdit);
    layout.setFont(s.toEdit, style::rangeEditFont());

    s.activeBox = named(new QCheckBox(text::kActive, s.panel), names.activeBox);
    // Every subject starts active.
    s.activeBox->setChecked(true);
    layout.placeInGroupBox(s.activeBox, style::kActiveBox);

    s.nameEdit = named(new QLineEdit(text::kDefaultSubjectName, s.panel), names.nameEdit);
    s.nameEdit->setMaxLength(style::kNameMaxLength);
    layout.setFont(s.nameEdit, style::nameEditFont());
    layout.placeInGroupBox(s.nameEdit, style::kNameEdit);

    s.questionButton = named(new QPushButton(text::questionButtonCaption(k), s.panel), names.questionButton);
    layout.setFont(s.questionButton, style::questionButtonFont());
    layout.placeInGroupBox(s.questionButton, style::kQuestionButton);

    s.historyList = named(new QListWidget(s.panel), names.historyList);
    layout.setFont(s.historyList, style::historyListFont());
    // The delegate is parented to the list, so it goes with the list.
    s.historyList->setItemDelegate(new HistoryItemDelegate(s.historyList));
    {
        QPalette p = s.historyList->palette();
        // The base colour is the inactive highlight made 60% lighter (factor 160). It is read from
        // the list's own palette before setPalette replaces it.
        p.setColor(QPalette::Base, s.historyList->palette().color(QPalette::Inactive, QPalette::Highlight).lighter(160));
        s.historyList->setPalette(p);
    }
    layout.placeInGroupBox(s.historyList, style::kHistoryList);

    s.numberPanel = named(new QGroupBox(text::kNumberPanel, s.panel), names.numberPanel);
    widget_style::fillBackgroundAndButtons(s.numberPanel, style::kWindowBackground);
    layout.placeInGroupBox(s.numberPanel, style::kNumberPanel);

    s.numberLabel = named(new NumberLabel(s.numberPanel), names.numberLabel);
    layout.setFont(s.numberLabel, style::numberFont());
    widget_style::setTextColour(s.numberLabel, style::kNumberColour);
    // Its size changes only with the scale, so a new number at every pass of a
    // draw posts no layout request to the panel.
    layout.placeFixed(s.numberLabel, style::kNumberLabelRect);
    // Runs last because it reads every control in s and both range labels.
    makeAccessible(s, k, fromLabel, toLabel);
    return s;
}

} // namespace kvz
