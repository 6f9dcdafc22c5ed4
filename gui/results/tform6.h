#pragma once

#include "app/generator_constants.h"
#include "results/results_bands.h"

#include <QDialog>
#include <QString>
#include <array>

class QGroupBox;
class QLabel;

namespace kvz {
class QuestionMemo;
}

// Results window "Výsledky cyklu generovania": one band per subject slot, stacked
// from the top; a hidden band takes no space. Band j is GroupBox<j> with Label<j>
// (the drawn number) and Memo<j> (the question text); the candidate's line above
// them is CandidateLabel. The main window takes no input while it is open.
class TForm6 : public QDialog
{
    Q_OBJECT

public:
    // What band j shows for one draw.
    struct BandText
    {
        QString title;      // the subject's name, as the group box shows it
        QString number;     // the drawn number
        QString question;   // the question's text; empty when none was entered
    };

    // The window belongs to `mainWindow`, which takes input again on `closed`.
    explicit TForm6(QWidget *mainWindow);

    // Shows the window. With several screens it takes, full screen, the one
    // chosen in "Zobrazenie" (another than the main window's, unless "same
    // screen" was chosen). On the main window's screen it opens over
    // `mainWindow` at the size and in the state the user last chose (the
    // designed size, centred, the first time), grown with the main window's
    // layout scale `mainScale`.
    void present(const QWidget *mainWindow, double mainScale);
    bool onOtherScreen() const { return m_otherScreen; }

    // The draw's results: which bands show and in which colour (`plan`), sized
    // for the `inUse` subjects in use, and what each visible band says.
    void showResults(int inUse, const kvz::ResultsBands &plan, const std::array<BandText, kvz::kSubjects> &texts);
    // The candidate of this draw, shown above the bands; empty hides the line.
    void setCandidate(const QString &name);

signals:
    void closed();   // every way of closing

protected:
    void done(int result) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Band
    {
        QGroupBox *GroupBox = nullptr;
        QLabel *Label = nullptr;
        kvz::QuestionMemo *Memo = nullptr;
    };

    void toggleFullScreen();   // F11
    void fillWindow();         // bands, numbers and texts grown or shrunk with the window
    void evenQuestionSizes();  // every question text at the largest size at which each shows whole
    void rememberShape() const;

    std::array<Band, kvz::kSubjects> m_bands{};
    QLabel *CandidateLabel = nullptr;   // "Študent: <name>"
    int m_inUse = 0;
    int m_visible = 0;
    double m_mainScale = 1;
    bool m_otherScreen = false;
};
