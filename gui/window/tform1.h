#pragma once

// How the program is built
// ------------------------
// core/<subsystem>/ is the plain logic in the kvz_core library (QtCore only: a
// build step stops it when a core file includes a QtGui or QtWidgets header):
// draw rules and the random source, range syntax, the generator record and its
// file codec, the question-list parser, the protocol layout, the recovery store.
// gui/ holds the windows in kvz_gui, and includes only go from gui/ to core/.
// The open generator is kvz::Generator (core/app/generator.h); this window
// binds its controls to it (generator_binding.cpp), and the objects behind the
// commands read it rather than the controls.
// Within gui/ the folders lean on each other in layers:
//   gui/app/      the base: the window's controls, styles and the two seams,
//                 and WindowView, what the subsystems see of the window
//   gui/<subsystem>/  an object behind each group of commands, seeing the
//                 window through its WindowView and nothing of the others:
//                   engine/   DrawCommands: START, STOP and the random source
//                   files/    GeneratorFiles: Save, Open and their busy flag
//                   print/    PrintCommands: the two print-outs
//                   results/  QuestionTextCommands: the results window and the
//                             question editor
//                   dialogs/  InformationCommands: the information windows
//                             and the manuals
//                   recovery/ RecoveryKeeper: the copy kept for a restart
//                             (it applies a restored copy through the files)
//                   journal/  DrawJournal: the draw journal beside the file
//   gui/window/   this window, which builds the controls, owns the objects and
//                 puts them together.
//
// TForm1's command handlers keep the names the program's documents use
// (Button1Click is START). Most are one line that hands the command to its
// object (command_forwards.cpp). The window's own commands are the switches
// (subject_switches.cpp), and CLEAR, RESET, New, Close, Exit and the close
// query (lifecycle_commands.cpp), which reset every part of the window.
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
// object name.

#include "app/generator.h"
#include "app/prompts.h"
#include "app/scaled_layout.h"
#include "app/settings_controls.h"
#include "app/subject_controls.h"
#include "app/waits.h"
#include "app/window_view.h"
#include "engine/command_gate.h"
#include "engine/command_states.h"
#include "files/generator_record.h"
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
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
namespace kvz {
class DrawCommands;
class GeneratorFiles;
class InformationCommands;
class InformationWindows;
class DrawJournal;
class PrintCommands;
class QuestionTextCommands;
class RecoveryKeeper;
}

// The main window. It builds the controls, owns the generator state and the
// objects behind the commands, and shows them the window through WindowView.
class TForm1 : public QMainWindow, private kvz::WindowView
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The open generator, its file and whether it changed since the last Save,
    // Open or New; the title marks that.
    kvz::Generator &generator() override { return m_generator; }
    const kvz::Generator &generator() const { return m_generator; }
    void setPrompts(std::unique_ptr<kvz::Prompts> prompts);
    void setWaits(std::unique_ptr<kvz::Waits> waits);

    int subjectCount() const;          // k of the selected count button
    bool repetitionAllowed() const;    // RadioButton1 selected
    bool isDrawing() const;            // the START loop is running
    qint64 drawPassCount() const;      // passes of the START loop since start-up
    qint64 drawFrameCount() const;     // times the spinning numbers were shown anew since start-up
    bool isFileBusy() const;           // Save or Open is waiting; commands are held back
    double layoutScale() const override { return m_layout.scale(); }   // 1 = the layout as designed

    // Status bar panel 0..2; the text is painted at once.
    void setStatusText(int panel, const QString &text) override;
    QString statusText(int panel) const;

    // ---- start-up, clock and logo
    void FormCreate();
    void SpustCreate();
    void Timer1Timer();
    void ResizeImage2(const QString &POZ);
    void ResizeImage2Click();

    // ---- draw cycle
    void Button1Click();   // START
    void Button2Click();   // STOP
    // Page Down, Page Up and B, the keys of a presenter remote: START while the
    // draw is idle, STOP while it spins, unless a text field takes the key or a
    // window over this one holds it.
    void presenterKey();

    // ---- size of the layout
    void zoomIn();       // Ctrl+Plus, up to the size that fits the screen
    void zoomOut();      // Ctrl+Minus
    void zoomToFit();    // Ctrl+0: the layout fills the window, as large as fits the screen

    // ---- results window and question editor
    void openResultsWindow();          // after STOP with CheckBox11 ticked
    void pripravplochuvysledkov();     // lays out and fills FORM6
    void questionButtonClick(int k);   // Button5Click .. Button14Click: the editor for subject k

    // ---- switches
    void RadioButton1Change(bool checked);
    void RadioButton2Change(bool checked);
    void subjectCountChange(int k);            // RadioButton3Change .. RadioButton12Change
    void CheckBoxChange(int k, bool checked);  // CheckBox1Change .. CheckBox10Change
    void applyStartAvailability();

    // ---- reset and lifecycle commands, Save and Open
    void Button3Click();     // CLEAR
    void Button4Click();     // RESET
    void MenuItem6Click();   // New
    void MenuItem7Click();   // Close
    void MenuItem5Click();   // Exit: closes the window through the close query
    bool ZatvorCentral();    // close query; true when the window may close
    void UlozAkoKVZClick();  // Save
    kvz::SaveOutcome UlozitAkoKVZ();   // the generator's file name becomes the name written to
    void OtvorKVZClick();    // Open
    void OtvorKVZ(const QString &chosen);   // Open's steps after its dialog chose a file
    // The file named on the command line, opened as Open opens a chosen one;
    // only while no generator is open.
    void openGivenFile(const QString &fileName);
    // The record of what the window holds (see GeneratorFiles::record()).
    kvz::TGeneratorRecord generatorRecord() const;

    // ---- copy of the generator for a restart after an unexpected end
    // Keeps the copy in `folder` from now on and offers copies that instances
    // left behind. True when one of them became this window's generator.
    bool startRecovery(const QString &folder);
    void MenuItem22Click();   // "Obnoviť zo zálohy…": opens a kept copy

    // ---- print-outs
    void SpeedButton4Click();   // text protocol
    void MenuItem18Click();     // picture of the window
    void examProtocolClick();   // "Protokol o žrebovaní…": the header form, then printer or PDF

    // ---- draw journal and candidates
    // Journals every command that changes the draws from now on; the journals
    // of generators not saved yet wait in `folder`.
    void startJournal(const QString &folder);
    kvz::DrawJournal *journal() { return m_journal.get(); }
    void classListClick();      // "Zoznam triedy…"
    QStringList classList() const { return m_classList; }

    // ---- information windows and manuals
    void MenuItem10Click();   // "Autorské práva"
    void MenuItem11Click();   // "Kontakt"
    void MenuItem21Click();   // "O Zelmaro KVZ"
    void MenuItem19Click();   // "Manuál PDF"
    void MenuItem20Click();   // "Manuál CHM"
    quint32 ExecApp(const QString &FILENAME, const QString &PARAMS, const QString &DEFAULTDIR, qint32 SHOWCMD);
    kvz::InformationWindows &informationWindows();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildViewMenu();           // the screen of the results window
    void fillResultsScreenMenu();
    void setZoom(int percent);
    void fitLayout();   // the scale for the window's size and the zoom
    QSize layoutArea() const;
    void buildToolBar();
    void buildSettingsPanel();
    void buildGenerationPanel();
    void buildSubjectPanels();
    void buildStatusBar();
    void buildLogo();
    void connectCommands();
    // START takes the keyboard focus, so that no key press lands on a command
    // that discards the generator.
    void focusStart();
    // The controls and the generator follow each other: edits and switches go
    // to its setters, its changes to the controls.
    void bindGenerator();
    // Every subject's number label empty, in the generator too.
    void clearShownNumbers();

    // ---- what the objects behind the commands see (kvz::WindowView)
    QWidget &widget() override { return *this; }
    kvz::Prompts &prompts() override { return *m_prompts; }
    void wait(int milliseconds) override { CAKAJ(milliseconds); }
    bool mayRun(kvz::Command command) const override;
    void applyCommandStates(kvz::Step step) override;
    const kvz::SubjectControls &subject(int k) const override { return m_subjects[static_cast<size_t>(k - 1)]; }
    void showSubjects(int count) override { subjectCountChange(count); }
    void placeLogo() override { ResizeImage2(QStringLiteral("bottom")); }
    void keepForRecovery() override;   // after every command that changes the generator
    void generatorSaved(const QDateTime &moment) override;
    void setLastingWarning(const QString &text) override;
    kvz::WindowExtras extras() const override;
    void restoreExtras(const kvz::WindowExtras &extras) override;

    // The generator was closed; see RecoveryKeeper::end(). Its file is no longer held,
    // and its journal says how it ended.
    void endRecovery(kvz::SaveOutcome outcome);
    void connectJournalToRecovery();
    // The journal's entries wait for the disk; shown beside the copies' own warning.
    void setJournalWarning(const QString &text);
    void showLastingWarnings();
    // STOP recorded a draw: journal it for the candidate in the Študent field,
    // the next name of the class list takes the field, the copy for a restart
    // is written, then the results show.
    void afterStop();
    void buildCandidateStrip();
    // The journal was started or restarted: it learns the class list and the
    // header the window holds that it lacks; an opened file's journal gives
    // the window its class list and the candidates drawn.
    void journalStarted(bool opened);

    // CLEAR answered Yes and New: see RecoveryKeeper::keepBeforeClear() and markNew().
    void keepBeforeClear();
    void markNewGenerator();
    // The question whether to save the generator, and Save when the answer is Yes.
    kvz::SaveOutcome offerSave(const QString &question);

    // One control of a step's row: a widget or an action, and its subject (0 for none).
    struct ControlTarget
    {
        QObject *object;
        int subject;
    };
    QList<ControlTarget> controlsOf(kvz::Control control) const;
    kvz::WindowFacts windowFacts() const;
    // The handlers' waits; see kvz::Waits.
    void CAKAJ(int milliseconds) { m_waits->wait(milliseconds); }

    kvz::Generator m_generator;
    bool m_showingGenerator = false;   // the controls take the generator's values; see bindGenerator()
    std::unique_ptr<kvz::Prompts> m_prompts;
    std::unique_ptr<kvz::Waits> m_waits;
    std::map<kvz::Control, bool> m_heldEnabled;   // what the draw lock held back, as it was
    bool m_focusStartOnReturn = false;   // START takes the focus when the results window closes
    kvz::ScaledLayout m_layout;   // geometry and fonts of every control, at the window's scale
    int m_zoom = 100;             // percent of the scale at which the layout fills the window

    // ---- the objects behind the commands
    std::unique_ptr<kvz::DrawCommands> m_draw;
    std::unique_ptr<kvz::GeneratorFiles> m_files;
    std::unique_ptr<kvz::PrintCommands> m_print;
    std::unique_ptr<kvz::QuestionTextCommands> m_questionTexts;
    std::unique_ptr<kvz::InformationCommands> m_information;
    std::unique_ptr<kvz::RecoveryKeeper> m_recovery;   // none until startRecovery()
    std::unique_ptr<kvz::DrawJournal> m_journal;       // none until startJournal()
    QStringList m_classList;
    QStringList m_drawnCandidates;   // since the history was last emptied
    QByteArray m_restoredHeader;     // a restored copy's header, for the journal restarted after it
    qint64 m_passesJournaled = 0;

    // ---- the window's controls, named as the program's documents name them
    std::array<kvz::SubjectControls, kvz::kSubjects> m_subjects{};
    kvz::SettingsControls m_settings;

    QScrollArea *ScrollArea = nullptr;
    QWidget *Content = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label4 = nullptr;   // version
    QGroupBox *GroupBox3 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    std::array<QToolButton *, 7> SpeedButton{};   // SpeedButton[1] .. SpeedButton[6]
    std::array<QAction *, 7> SpeedButtonAction{}; // their places on the tool bar
    QToolButton *PrintMenuButton = nullptr;       // the arrow beside "Tlač": every print-out
    std::array<QLabel *, 3> StatusPanel{};
    QLabel *RecoveryWarning = nullptr;   // shown while copies for a restart or journal entries cannot be written
    QString m_recoveryWarning;
    QString m_journalWarning;

    QMenu *MenuItem1 = nullptr;    // "Súbor"
    QAction *MenuItem6 = nullptr;  // "Nový"
    QAction *MenuItem2 = nullptr;  // "Otvor ..."
    QAction *MenuItem22 = nullptr; // "Obnoviť zo zálohy…"
    QAction *MenuItem3 = nullptr;  // "Ulož ..."
    QMenu *MenuItem4 = nullptr;    // "Tlač"
    QAction *MenuItem15 = nullptr; // "Textový výstup"
    QAction *MenuItem18 = nullptr; // "Grafický výstup"
    QAction *ProtocolMenuItem = nullptr; // "Protokol o žrebovaní…"
    QLabel *StudentLabel = nullptr;         // "Študent"
    QLineEdit *StudentEdit = nullptr;       // the candidate of the next draw
    QPushButton *ClassListButton = nullptr; // "Zoznam triedy…"
    QAction *MenuItem7 = nullptr;  // "Zatvor"
    QAction *MenuItem5 = nullptr;  // "Koniec"
    QMenu *MenuItem13 = nullptr;   // "Generátor"
    QAction *MenuItem14 = nullptr; // "ŠTART"
    QAction *MenuItem16 = nullptr; // "RESET"
    QAction *MenuItem17 = nullptr; // "CLEAR"
    QAction *PresenterKeysItem = nullptr; // "ŠTART / STOP" with the presenter keys
    QMenu *ViewMenu = nullptr;           // "Zobrazenie"
    QAction *ZoomInItem = nullptr;       // "Zväčšiť"
    QAction *ZoomOutItem = nullptr;      // "Zmenšiť"
    QAction *ZoomFitItem = nullptr;      // "Prispôsobiť obrazovke"
    QMenu *ResultsScreenMenu = nullptr;  // "Okno výsledkov"
    QMenu *MenuItem8 = nullptr;    // "O programe"
    QMenu *MenuItem9 = nullptr;    // "Návod"
    QAction *MenuItem19 = nullptr; // "Manuál PDF"
    QAction *MenuItem20 = nullptr; // "Manuál CHM"
    QAction *MenuItem10 = nullptr; // "Autorské práva"
    QAction *MenuItem11 = nullptr; // "Kontakt"
    QAction *MenuItem21 = nullptr; // "O Zelmaro KVZ"
};
