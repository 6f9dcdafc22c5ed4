#pragma once

// How the program is built
// ------------------------
// core/<subsystem>/ is the plain logic in the kvz_core library (QtCore only: a
// build step stops it when a core file includes a QtGui or QtWidgets header):
// draw rules and the random source, range syntax, the generator record and its
// file codec, the question-list parser, the protocol layout, the recovery store.
// gui/<subsystem>/ holds the windows in kvz_gui, and includes only go from gui/
// to core/. Within gui/, the subsystems include gui/app (this window) and not
// the other way round: the window owns the recovery keeper through a deleter
// defined beside it, and the draw cycle's state is plain data in core/engine.
//
// TForm1 is the main window. Its command handlers keep the names the program's
// documents use (Button1Click is START) and are defined in the folder of their
// subsystem:
//   app/       building the window, start-up, clock and logo (tform1.cpp); the
//              command states and the gate (window_command_states.cpp)
//   engine/    START and STOP (start_stop.cpp), the switches
//              (subject_switches.cpp), CLEAR, RESET, New, Close, Exit and the
//              close query (lifecycle_commands.cpp)
//   files/     Save (save_command.cpp), Open (open_command.cpp), the record of
//              what the window holds (record_from_window.cpp)
//   print/     the two print-outs (print_commands.cpp)
//   results/   the results window and the question editor (results_commands.cpp)
//   dialogs/   information windows and manuals (information_commands.cpp)
//   recovery/  the copy kept for a restart (recovery_commands.cpp)
//
// Which controls are enabled or shown after each step is data: the tables of
// core/engine/command_states, applied by applyCommandStates(). Whether a command
// may run at all is the table of core/engine/command_gate; every handler asks
// mayRun() first.
//
// Two seams keep the handlers testable: kvz::Prompts asks every modal question
// and runs the file and printer dialogs, and kvz::Waits does the handlers'
// waits with the event loop running (CAKAJ). Tests install scripted ones.
//
// The results window, the question editor and the information windows report
// back through signals; none of them writes into the main window.
//
// The widgets are private. Tests, benchmarks and assistive tools find them by
// object name; the rest of the program gets narrow accessors below.

#include "app/generator_state.h"
#include "app/prompts.h"
#include "app/subject_controls.h"
#include "app/waits.h"
#include "engine/command_gate.h"
#include "engine/command_states.h"
#include "files/save_outcome.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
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
class InformationWindows;
class RecoveryKeeper;
// Ends a keeper where its type is known (gui/recovery), so that the window
// needs no header of the recovery's windows part.
struct RecoveryKeeperDeleter
{
    void operator()(RecoveryKeeper *keeper) const;
};
struct DrawCycle;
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

    int subjectCount() const;          // k of the selected count button
    bool repetitionAllowed() const;    // RadioButton1 selected
    bool isDrawing() const;            // the START loop is running
    qint64 drawPassCount() const;      // passes of the START loop since start-up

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
    // The record of what the window holds: options, all ten subjects (hidden
    // ones too), question texts and counts. The save moment is left at zero.
    kvz::TGeneratorRecord generatorRecord() const;
    // Save or Open is waiting with the event loop running; commands are held back.
    bool isFileBusy() const { return m_fileBusy; }

    // ---- copy of the generator for a restart after an unexpected end (recovery/)
    // Keeps the copy in `folder` from now on and offers copies that instances
    // left behind. True when one of them became this window's generator.
    bool startRecovery(const QString &folder);
    void keepForRecovery();                       // after every command that changes the generator
    void endRecovery(kvz::SaveOutcome outcome);   // the generator was closed; see RecoveryKeeper::end()

    // ---- print-outs (print/)
    void SpeedButton4Click();   // text protocol
    void MenuItem18Click();     // picture of the window

    // ---- information windows and manuals (dialogs/)
    void MenuItem10Click();   // "Autorské práva"
    void MenuItem11Click();   // "Kontakt"
    void MenuItem21Click();   // "O Zelmaro KVZ"
    void MenuItem19Click();   // "Manuál PDF"
    void MenuItem20Click();   // "Manuál CHM"
    quint32 ExecApp(const QString &FILENAME, const QString &PARAMS, const QString &DEFAULTDIR, qint32 SHOWCMD);
    kvz::InformationWindows &informationWindows();
    void closeInformationWindows();   // the close query closes the open one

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

    // Subject k = 1..10.
    const kvz::SubjectControls &subject(int k) const { return m_subjects[static_cast<size_t>(k - 1)]; }
    QLabel *countLabel(int k) const { return m_countLabels[static_cast<size_t>(k - 1)]; }   // digit above count button k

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
    std::unique_ptr<kvz::Prompts> m_prompts;
    std::unique_ptr<kvz::Waits> m_waits;
    std::unique_ptr<kvz::DrawCycle> m_draw;
    bool m_fileBusy = false;   // Save or Open is waiting; see isFileBusy()
    std::unique_ptr<kvz::RecoveryKeeper, kvz::RecoveryKeeperDeleter> m_recovery;   // none until startRecovery()
    kvz::InformationWindows *m_informationWindows = nullptr;   // child of this window, made when first needed

    // ---- the window's controls, named as the program's documents name them
    std::array<kvz::SubjectControls, kvz::kSubjects> m_subjects{};
    std::array<QLabel *, kvz::kSubjects> m_countLabels{};
    QPointer<TForm6> FORM6;   // the open results window, if any
    QPointer<TForm7> FORM7;   // the open question editor, if any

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
};
