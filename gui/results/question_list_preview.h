#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTabWidget;
class QTextBrowser;

namespace kvz {

struct QuestionListReading;
struct QuestionListReview;

// Shows a question list before it is stored, read both ways, with what is worth
// a look marked, and lets the user choose how to store it or go back to the
// editor. Resizable. It ends with one of its Choice codes.
class QuestionListPreview : public QDialog
{
    Q_OBJECT

public:
    enum Choice {
        BackToEditor = QDialog::Rejected,
        StoreLineStart = 1,   // numbers only at the beginning of lines: the default
        StoreAnywhere = 2,    // numbers anywhere in a line, the stored form's own rule
    };

    // `notes` are sentences about where the list came from, shown above all else.
    QuestionListPreview(QWidget *parent, const QuestionListReview &review, const QStringList &notes);

    QTabWidget *readings = nullptr;
    QTextBrowser *lineStartList = nullptr;
    QTextBrowser *anywhereList = nullptr;
    QPushButton *storeLineStartButton = nullptr;
    QPushButton *storeAnywhereButton = nullptr;
    QPushButton *backButton = nullptr;

private:
    QTextBrowser *readingView(const QuestionListReading &reading, const QString &objectName);
};

} // namespace kvz
