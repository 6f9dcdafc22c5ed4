#pragma once

#include "app/prompts.h"

#include <QDialog>

class QTreeWidget;

namespace kvz {

// A text, a table of rows with column headers, and two buttons: the first
// accepts the selected row (as does a double click), the second cancels.
class RowChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RowChoiceDialog(const RowChoice &choice, QWidget *parent = nullptr);

    int chosenRow() const;   // -1 when no row is selected

private:
    QTreeWidget *m_table = nullptr;
};

} // namespace kvz
