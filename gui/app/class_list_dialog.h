#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace kvz {

class Prompts;

// The class list: names pasted or read from a file, one a line. The file is
// asked for, and a file that cannot be read is told, through `prompts`.
class ClassListDialog : public QDialog
{
    Q_OBJECT

public:
    ClassListDialog(const QStringList &names, Prompts &prompts, QWidget *parent = nullptr);

    QStringList names() const;

private:
    void loadFromFile();

    Prompts &m_prompts;
    QPlainTextEdit *m_names = nullptr;
};

} // namespace kvz
