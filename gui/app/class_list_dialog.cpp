/*
 * Shows the given names one per line in a plain text editor, lets the user replace them with the
 * names read from a file, and gives back the edited text as names when asked. Choosing the file
 * and reporting a file that cannot be read both go through the prompts object. Use and Cancel only
 * accept or reject the dialog; the caller reads names() afterwards.
 */
#include "app/class_list_dialog.h"

#include "app/prompts.h"
#include "journal/candidate_list.h"
#include "journal/candidate_texts.h"
#include "journal/class_list_file.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvz {

namespace tx = candidate_text;

ClassListDialog::ClassListDialog(const QStringList &names, Prompts &prompts, QWidget *parent)
    : QDialog(parent)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("ClassListDialog"));
    setWindowTitle(tx::kClassListTitle);
    auto *layout = new QVBoxLayout(this);
    auto *hint = new QLabel(tx::kClassListHint, this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    m_names = new QPlainTextEdit(this);
    m_names->setObjectName(QStringLiteral("ClassListNames"));
    m_names->setAccessibleName(tx::kClassListTitle);
    // One name per line, the same layout that names() reads back through classListNames.
    m_names->setPlainText(names.join(u'\n'));
    hint->setBuddy(m_names);
    layout->addWidget(m_names);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *load = buttons->addButton(tx::kLoadFromFile, QDialogButtonBox::ActionRole);
    load->setObjectName(QStringLiteral("ClassListLoad"));
    buttons->addButton(tx::kUse, QDialogButtonBox::AcceptRole);
    buttons->addButton(tx::kCancel, QDialogButtonBox::RejectRole);
    connect(load, &QPushButton::clicked, this, &ClassListDialog::loadFromFile);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, 480);
}

QStringList ClassListDialog::names() const
{
    // Reads the editor's current text on each call, so typed edits and loaded files both count.
    return classListNames(m_names->toPlainText());
}

void ClassListDialog::loadFromFile()
{
    const QString path = m_prompts.readFileName(this, tx::kClassListFilter);
    // With no path chosen, the text stays as it was.
    if (path.isEmpty())
        return;
    const ClassListFile list = readClassListFile(path);
    // On a failed read the warning shows the file's problem, and the names already in the editor
    // are kept.
    if (!list.loaded()) {
        m_prompts.warning(this, list.problem, tx::kClassListTitle);
        return;
    }
    // A loaded list replaces the whole text rather than adding to it.
    m_names->setPlainText(list.names.join(u'\n'));
}

} // namespace kvz
