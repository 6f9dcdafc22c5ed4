#pragma once

#include "app/generator_constants.h"
#include "results/question_memo.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;

// Results window "Výsledky cyklu generovania": one band per subject slot, stacked
// from the top; a hidden band takes no space. QuestionTextCommands fills it
// (pripravplochuvysledkov), and the main window takes no input while it is open.
class TForm6 : public QWidget
{
    Q_OBJECT

public:
    // The window belongs to `mainWindow`, which takes input again on `closed`.
    explicit TForm6(QWidget *mainWindow);

    // Band j = 1..10: GroupBox<j> with Label<j> (the drawn number) and Memo<j> (the question text).
    struct Band
    {
        QGroupBox *GroupBox = nullptr;
        QLabel *Label = nullptr;
        kvz::QuestionMemo *Memo = nullptr;
    };
    const Band &band(int j) const { return m_bands[static_cast<size_t>(j - 1)]; }

    void FormCreate();   // nothing to prepare beyond the layout
    void FormClose();    // tells the main window the results are off the screen

    // Shows the window. With several screens it takes, full screen, the one
    // chosen in "Zobrazenie" (another than the main window's, unless "same
    // screen" was chosen). On the main window's screen it opens over
    // `mainWindow` at the size and in the state the user last chose (the
    // designed size, centred, the first time), grown with the main window's
    // layout scale `mainScale`.
    void present(const QWidget *mainWindow, double mainScale);
    bool onOtherScreen() const { return m_otherScreen; }
    // The candidate of this draw, shown above the bands; empty hides the line.
    void setCandidate(const QString &name);
    // Every question text at one size: the largest at which each shows whole.
    void evenQuestionSizes();
    // Bands 1..inUse get the size for `visible` bands; they keep it as the
    // window is resized (0 visible: the sizes as laid out).
    void sizeBands(int inUse, int visible);
    void toggleFullScreen();   // F11

signals:
    void closed();   // every way of closing

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillWindow();   // bands, numbers and texts grown or shrunk with the window
    void rememberShape() const;

    std::array<Band, kvz::kSubjects> m_bands{};
    QLabel *CandidateLabel = nullptr;   // "Študent: <name>"
    int m_inUse = 0;
    int m_visible = 0;
    double m_mainScale = 1;
    bool m_otherScreen = false;
};
