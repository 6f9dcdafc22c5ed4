#pragma once

#include "app/prompts.h"
#include "journal/exam_protocol.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace kvz {

// The header of the exam protocol: school, exam, class, date, the committee's
// chair and members; it ends with printing, saving a PDF, or cancelling.
class ProtocolHeaderDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProtocolHeaderDialog(const ProtocolHeader &header, QWidget *parent = nullptr);

    ProtocolHeader header() const;
    ProtocolOutput output() const { return m_output; }

private:
    QLineEdit *addLine(const QString &label, const QString &name, const QString &value);

    QLineEdit *m_school = nullptr;
    QLineEdit *m_exam = nullptr;
    QLineEdit *m_class = nullptr;
    QLineEdit *m_date = nullptr;
    QLineEdit *m_chair = nullptr;
    QPlainTextEdit *m_members = nullptr;
    ProtocolOutput m_output = ProtocolOutput::Cancel;
};

} // namespace kvz
