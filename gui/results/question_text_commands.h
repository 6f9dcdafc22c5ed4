#pragma once

#include <QObject>
#include <QPointer>

class TForm6;
class TForm7;

namespace kvz {

class WindowView;

// The question texts: the results window that shows them for the drawn numbers
// and the editor of each subject's texts. The main window takes no input while
// either is open.
class QuestionTextCommands : public QObject
{
    Q_OBJECT

public:
    explicit QuestionTextCommands(WindowView &window);

    // The results window after STOP (CheckBox11 ticked).
    void openResultsWindow();
    // Lays out and fills the open results window (pripravplochuvysledkov).
    void fillResultsWindow();
    // Closes the results window if it is open; true when it was.
    bool closeResultsWindow();
    // The editor of subject k's texts (Button5Click .. Button14Click).
    void openEditor(int k);

signals:
    // The editor's question list of subject k was confirmed and stored.
    void questionsStored(int k);

private:
    void confirmEditor(const QString &questionList);
    void loadIntoEditor();

    WindowView &m_window;
    QPointer<TForm6> FORM6;   // the open results window, if any
    QPointer<TForm7> FORM7;   // the open question editor, if any
};

} // namespace kvz
