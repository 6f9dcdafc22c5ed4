#pragma once

#include "app/generator_state.h"
#include "app/prompts.h"
#include "app/subject_controls.h"
#include "app/waits.h"
#include "dialogs/information_windows.h"
#include "engine/command_gate.h"
#include "engine/command_states.h"
#include "engine/random_source.h"
#include "files/save_outcome.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <map>
#include <memory>

class QAction;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class TForm6;
class TForm7;
namespace kvz {
class RecoveryKeeper;
struct TGeneratorRecord;
}

// The main window. It owns the generator state and hosts every command of the
// program; the handlers live in the folder of their subsystem.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    kvz::GeneratorState &state() { return m_state; }
    const kvz::GeneratorState &state() const { return m_state; }

    kvz::Prompts &prompts() { return *m_prompts; }
    void setPrompts(std::unique_ptr<kvz::Prompts> prompts);
    void setWaits(std::unique_ptr<kvz::Waits> waits);

    // Subject k = 1..10.
    const kvz::SubjectControls &subject(int k) const { return m_subjects[static_cast<size_t>(k - 1)]; }
    int subjectCount() const;          // k of the selected count button
    bool repetitionAllowed() const;    // RadioButton1 selected
    bool isDrawing() const { return m_drawing; }
    qint64 drawPassCount() const { return m_drawPasses; }   // passes of the START loop since start-up
    QLabel *countLabel(int k) const { return m_countLabels[static_cast<size_t>(k - 1)]; }   // digit above count button k

    // Switches the window's controls as `step` lists them.
    void applyCommandStates(kvz::Step step);
    // Whether `command` may run now; every command's handler asks first.
    bool mayRun(kvz::Command command) const;

    // Status bar panel 0..2; the text is painted at once.
    void setStatusText(int panel, const QString &text);
    QString statusText(int panel) const;

    // Full path of the current generator file; empty until the first Save or Open.
    QString MENOSUBORUKVZ;

    // ---- start-up, clock and logo (app/)
    void FormCreate();
    void SpustCreate();
    void Timer1Timer();
    void ResizeImage2(const QString &POZ);
    void ResizeImage2Click();

    // ---- draw cycle (engine/)
    void Button1Click();   // START
    void Button2Click();   // STOP

    // ---- results window and question editor (results/)
    void openResultsWindow();          // after STOP with CheckBox11 ticked
    void pripravplochuvysledkov();     // lays out and fills FORM6
    void questionButtonClick(int k);   // Button5Click .. Button14Click: the editor for subject k
    QPointer<TForm6> FORM6;            // the open results window, if any
    QPointer<TForm7> FORM7;            // the open question editor, if any

    // ---- switches (engine/)
    void RadioButton1Change(bool checked);
    void RadioButton2Change(bool checked);
    void subjectCountChange(int k);            // RadioButton3Change .. RadioButton12Change
    void CheckBoxChange(int k, bool checked);  // CheckBox1Change .. CheckBox10Change
    void applyStartAvailability();

    // ---- reset and lifecycle commands (engine/), Save and Open (files/)
    void Button3Click();     // CLEAR
    void Button4Click();     // RESET
    void MenuItem6Click();   // New
    void MenuItem7Click();   // Close
    void MenuItem5Click();   // Exit: closes the window through the close query
    bool ZatvorCentral();    // close query; true when the window may close
    void UlozAkoKVZClick();  // Save
    kvz::SaveOutcome UlozitAkoKVZ(QString &fileName);   // fileName receives the name written to
    void OtvorKVZClick();    // Open
    void OtvorKVZ(const QString &chosen);   // Open's steps after its dialog chose a file
    // The file named on the command line, opened as Open opens a chosen one;
    // only while no generator is open.
    void openGivenFile(const QString &fileName);
    // Open's second half: the record becomes the open generator, every control
    // and the status bar as Open leaves them. Holds commands back meanwhile.
    void applyGeneratorRecord(const kvz::TGeneratorRecord &record);
    // Save or Open is waiting with the event loop running; commands are held back.
    bool isFileBusy() const { return m_fileBusy; }

    // ---- copy of the generator for a restart after an unexpected end (recovery/)
    // Keeps the copy in `folder` from now on and offers copies that instances
    // left behind. True when one of them became this window's generator.
    bool startRecovery(const QString &folder);
    void keepForRecovery();                       // after every command that changes the generator
    void endRecovery(kvz::SaveOutcome outcome);   // the generator was closed; see RecoveryKeeper::end()

    // ---- controls named as the program's documents name them
    QScrollArea *ScrollArea = nullptr;
    QWidget *Content = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label4 = nullptr;   // version
    QGroupBox *GroupBox2 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QGroupBox *GroupBox5 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QCheckBox *CheckBox11 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    std::array<QToolButton *, 7> SpeedButton{};   // SpeedButton[1] .. SpeedButton[6]
    std::array<QAction *, 7> SpeedButtonAction{}; // their places on the tool bar
    std::array<QLabel *, 3> StatusPanel{};

    QMenu *MenuItem1 = nullptr;    // "Súbor"
    QAction *MenuItem6 = nullptr;  // "Nový"
    QAction *MenuItem2 = nullptr;  // "Otvor ..."
    QAction *MenuItem3 = nullptr;  // "Ulož ..."
    QMenu *MenuItem4 = nullptr;    // "Tlač"
    QAction *MenuItem15 = nullptr; // "Textový výstup"
    QAction *MenuItem18 = nullptr; // "Grafický výstup"
    QAction *MenuItem7 = nullptr;  // "Zatvor"
    QAction *MenuItem5 = nullptr;  // "Koniec"
    QMenu *MenuItem13 = nullptr;   // "Generátor"
    QAction *MenuItem14 = nullptr; // "ŠTART"
    QAction *MenuItem16 = nullptr; // "RESET"
    QAction *MenuItem17 = nullptr; // "CLEAR"
    QMenu *MenuItem8 = nullptr;    // "O programe"
    QMenu *MenuItem9 = nullptr;    // "Návod"
    QAction *MenuItem19 = nullptr; // "Manuál PDF"
    QAction *MenuItem20 = nullptr; // "Manuál CHM"
    QAction *MenuItem10 = nullptr; // "Autorské práva"
    QAction *MenuItem11 = nullptr; // "Kontakt"
    QAction *MenuItem21 = nullptr; // "O Zelmaro KVZ"

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildSettingsPanel();
    void buildGenerationPanel();
    void buildSubjectPanels();
    void buildStatusBar();
    void buildLogo();
    void connectCommands();

    // One control of a step's row: a widget or an action, and its subject (0 for none).
    struct ControlTarget
    {
        QObject *object;
        int subject;
    };
    QList<ControlTarget> controlsOf(kvz::Control control) const;
    kvz::WindowFacts windowFacts() const;
    void lockForDraw();
    void unlockAfterDraw();
    void drawPass(int count, bool repetitionForbidden);
    // The handlers' waits; see kvz::Waits.
    void CAKAJ(int milliseconds) { m_waits->wait(milliseconds); }

    kvz::GeneratorState m_state;
    kvz::RandomSource m_random;
    std::unique_ptr<kvz::Prompts> m_prompts;
    std::unique_ptr<kvz::Waits> m_waits;
    std::array<kvz::SubjectControls, kvz::kSubjects> m_subjects{};
    std::array<QLabel *, kvz::kSubjects> m_countLabels{};

    bool m_drawing = false;   // the START loop is running
    qint64 m_drawPasses = 0;
    bool m_closing = false;   // the window was closed; a running loop must not touch it
    bool m_fileBusy = false;  // Save or Open is waiting; see isFileBusy()
    // What the controls held back during a draw were before it.
    std::map<kvz::Control, bool> m_heldEnabled;
    std::unique_ptr<kvz::RecoveryKeeper> m_recovery;   // none until startRecovery()

    // ---- print-outs (print/)
public:
    void SpeedButton4Click();   // text protocol
    void MenuItem18Click();     // picture of the window

    // ---- information windows and manuals (dialogs/)
public:
    void MenuItem10Click();   // "Autorské práva"
    void MenuItem11Click();   // "Kontakt"
    void MenuItem21Click();   // "O Zelmaro KVZ"
    void MenuItem19Click();   // "Manuál PDF"
    void MenuItem20Click();   // "Manuál CHM"
    quint32 ExecApp(const QString &FILENAME, const QString &PARAMS, const QString &DEFAULTDIR, qint32 SHOWCMD);
    kvz::InformationWindows &informationWindows();
    void closeInformationWindows();   // the close query closes the open one

private:
    kvz::InformationWindows *m_informationWindows = nullptr;   // child of this window, made when first needed
};
