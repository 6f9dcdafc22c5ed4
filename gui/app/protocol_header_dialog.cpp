/*
 * Builds the modal form for the exam protocol's header, pre-filled from a ProtocolHeader. Each
 * single-value field gets a line edit, and the committee members get a multi-line edit. The Print
 * and PDF buttons each record their ProtocolOutput before accepting, while Cancel rejects and
 * leaves m_output at Cancel. After exec the caller reads output() and, unless it is Cancel,
 * header(), which rebuilds a ProtocolHeader from the edits.
 */
#include "app/protocol_header_dialog.h"

#include "journal/candidate_list.h"
#include "journal/protocol_texts.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kvz {

namespace tx = protocol_text;

ProtocolHeaderDialog::ProtocolHeaderDialog(const ProtocolHeader &header, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ProtocolHeaderDialog"));
    setWindowTitle(tx::kFormTitle);
    // The layout must exist on the dialog before the first addLine, which reaches it through
    // layout().
    auto *form = new QFormLayout(this);
    m_school = addLine(tx::kSchool, QStringLiteral("ProtocolSchool"), header.school);
    m_exam = addLine(tx::kExam, QStringLiteral("ProtocolExam"), header.exam);
    m_class = addLine(tx::kClass, QStringLiteral("ProtocolClass"), header.className);
    // The date of the exam is today's, unless the board wrote another one.
    m_date = addLine(tx::kDate, QStringLiteral("ProtocolDate"),
                     header.date.isEmpty() ? QDate::currentDate().toString(QStringLiteral("d. M. yyyy")) : header.date);
    m_chair = addLine(tx::kChair, QStringLiteral("ProtocolChair"), header.chair);
    m_members = new QPlainTextEdit(this);
    m_members->setObjectName(QStringLiteral("ProtocolMembers"));
    m_members->setAccessibleName(tx::kMembers);
    // Members are shown one per line, and header() parses them back with classListNames.
    m_members->setPlainText(header.members.join(u'\n'));
    // Tab moves focus on instead of inserting a tab character into the list.
    m_members->setTabChangesFocus(true);
    auto *membersLabel = new QLabel(tx::kMembers + u'\n' + tx::kMembersHint, this);
    membersLabel->setBuddy(m_members);
    form->addRow(membersLabel, m_members);

    auto *buttons = new QDialogButtonBox(this);
    // Print and PDF share AcceptRole, so the box's accepted signal could not tell them apart. Each
    // button's clicked handler sets m_output instead, and accepted is left unconnected.
    QPushButton *print = buttons->addButton(tx::kFormPrint, QDialogButtonBox::AcceptRole);
    QPushButton *pdf = buttons->addButton(tx::kFormPdf, QDialogButtonBox::AcceptRole);
    buttons->addButton(tx::kFormCancel, QDialogButtonBox::RejectRole);
    print->setDefault(true);
    connect(print, &QPushButton::clicked, this, [this] {
        m_output = ProtocolOutput::Printer;
        accept();
    });
    connect(pdf, &QPushButton::clicked, this, [this] {
        m_output = ProtocolOutput::Pdf;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // A height of 0 is raised to the layout's minimum, so only the width is really chosen.
    resize(520, 0);
}

QLineEdit *ProtocolHeaderDialog::addLine(const QString &label, const QString &name, const QString &value)
{
    auto *edit = new QLineEdit(value, this);
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    // The cast holds because the constructor installs a QFormLayout before any addLine call.
    static_cast<QFormLayout *>(layout())->addRow(label, edit);
    return edit;
}

ProtocolHeader ProtocolHeaderDialog::header() const
{
    ProtocolHeader header;
    // Each field is trimmed, so stray surrounding spaces do not reach the protocol.
    header.school = m_school->text().trimmed();
    header.exam = m_exam->text().trimmed();
    header.className = m_class->text().trimmed();
    header.date = m_date->text().trimmed();
    header.chair = m_chair->text().trimmed();
    header.members = classListNames(m_members->toPlainText());
    return header;
}

} // namespace kvz
