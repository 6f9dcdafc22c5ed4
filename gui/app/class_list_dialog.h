#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace kvz {

// The class list: names pasted or read from a text file, one a line.
class ClassListDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ClassListDialog(const QStringList &names, QWidget *parent = nullptr);

    QStringList names() const;

private:
    void loadFromFile();

    QPlainTextEdit *m_names = nullptr;
};

} // namespace kvz
