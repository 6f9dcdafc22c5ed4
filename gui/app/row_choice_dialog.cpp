/*
 * Shows a RowChoice as a flat QTreeWidget table under a word-wrapped text, with the first row
 * current. The accept button, Enter on it as the default, or activating a row all accept the
 * dialog. chosenRow then reports the current item's index among the top-level rows.
 */
#include "app/row_choice_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kvz {

RowChoiceDialog::RowChoiceDialog(const RowChoice &choice, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RowChoiceDialog"));
    setWindowTitle(choice.title);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(choice.text, this);
    label->setWordWrap(true);
    layout->addWidget(label);

    m_table = new QTreeWidget(this);
    m_table->setObjectName(QStringLiteral("RowChoiceTable"));
    // Rows have no children, so without root decoration the tree reads as a plain table.
    m_table->setRootIsDecorated(false);
    m_table->setUniformRowHeights(true);
    m_table->setAllColumnsShowFocus(true);
    m_table->setHeaderLabels(choice.headers);
    m_table->setAccessibleName(choice.title);
    // The buddy lets a mnemonic in the text move focus to the table.
    label->setBuddy(m_table);
    for (const QStringList &row : choice.rows)
        m_table->addTopLevelItem(new QTreeWidgetItem(row));
    for (int column = 0; column < m_table->columnCount(); ++column)
        m_table->resizeColumnToContents(column);
    if (m_table->topLevelItemCount() > 0)
        m_table->setCurrentItem(m_table->topLevelItem(0));
    layout->addWidget(m_table);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *accept = buttons->addButton(choice.acceptText, QDialogButtonBox::AcceptRole);
    buttons->addButton(choice.cancelText, QDialogButtonBox::RejectRole);
    accept->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_table, &QTreeWidget::itemActivated, this, &QDialog::accept);
    layout->addWidget(buttons);

    int width = 0;
    for (int column = 0; column < m_table->columnCount(); ++column)
        width += m_table->columnWidth(column);
    // The width is the sum of the content-fitted columns plus 60, kept between 480 and 1000. For
    // example, columns of 300 and 250 give 610.
    resize(qBound(480, width + 60, 1000), 360);
}

int RowChoiceDialog::chosenRow() const
{
    QTreeWidgetItem *item = m_table->currentItem();
    return item ? m_table->indexOfTopLevelItem(item) : -1;
}

} // namespace kvz
