/*
 * Builds and runs the generator's main window. The constructor creates the command helpers over
 * this window's WindowView side. It then builds the menus, tool bar, logo, panels and status bar
 * inside a scrollable Content widget, connects the controls to their handlers, binds the generator
 * and resets to the start-up state before the one-second clock starts. The layout's scale follows
 * the window's size and the stored zoom percent, and every resize of Content puts the logo back in
 * its bottom corner. The zoom, close and presenter-key commands first ask mayRun whether they may
 * run now.
 */
#include "window/tform1.h"

#include "app/accessible_roles.h"
#include "app/elided_label.h"
#include "app/date_time_text.h"
#include "app/qt_prompts.h"
#include "app/style_icon.h"
#include "app/style_table.h"
#include "app/ui_texts.h"
#include "app/layout_scale.h"
#include "app/logo_drawing.h"
#include "app/sharp_picture.h"
#include "app/view_settings.h"
#include "app/view_texts.h"
#include "app/widget_placement.h"
#include "app/widget_style.h"
#include "dialogs/information_commands.h"
#include "engine/draw_commands.h"
#include "engine/event_loop_waits.h"
#include "files/generator_files.h"
#include "journal/draw_journal.h"
#include "journal/protocol_texts.h"
#include "print/print_commands.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_texts.h"
#include "results/question_text_commands.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace kvz;

namespace {

// What a maximized window takes from the screen's free area around the
// layout: the menu bar and the two pixels layoutArea() leaves.
constexpr QSize kExpectedFrame{2, 26};

// Width of the arrow beside "Tlač" on the tool bar, in design pixels.
constexpr int kPrintMenuButtonWidth = 16;

} // namespace


// The helpers are built before the body, so each gets this window as a WindowView before any
// widget exists. That is why m_information reads Label4 through a lambda: Label4 is only created
// in buildToolBar, and the lambda reads its text at the moment it is called.
TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , m_prompts(std::make_unique<QtPrompts>())
    , m_waits(std::make_unique<EventLoopWaits>())
    , m_draw(std::make_unique<DrawCommands>(static_cast<WindowView &>(*this)))
    , m_files(std::make_unique<GeneratorFiles>(static_cast<WindowView &>(*this)))
    , m_print(std::make_unique<PrintCommands>(static_cast<WindowView &>(*this)))
    , m_questionTexts(std::make_unique<QuestionTextCommands>(static_cast<WindowView &>(*this)))
    , m_information(std::make_unique<InformationCommands>(static_cast<WindowView &>(*this),
                                                          [this] { return Label4->text(); }))
{
    installAccessibleRoles();
    // The zoom percent must be known before the first scale is computed. That scale uses the
    // primary screen's free area less kExpectedFrame. With no primary screen, the layout keeps its
    // initial scale until fitLayout runs on the first resize.
    m_zoom = view_settings::layoutZoom();
    // The window opens maximized: the layout is built at about the scale it
    // will have there, so that its fonts are not loaded at two sizes.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_layout.setScale(layout_scale::scale(screen->availableGeometry().size() - kExpectedFrame,
                                              style::kDesignClientSize, m_zoom));
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(text::kTitle);
    widget_style::fillBackgroundAndButtons(this, style::kWindowBackground);

    ScrollArea = named(new QScrollArea(this), QStringLiteral("ScrollArea"));
    ScrollArea->setFrameShape(QFrame::NoFrame);
    ScrollArea->setWidgetResizable(true);
    // The scroll area is a container: Tab goes to the controls inside, and
    // focusing one of them scrolls it into view.
    ScrollArea->setFocusPolicy(Qt::NoFocus);
    Content = named(new QWidget, QStringLiteral("Content"));
    m_layout.minimumSize(Content, QSize(style::kDesignClientSize.width(), style::kDesignClientSize.height()
                                                                           - style::kToolBarHeight - style::kStatusBarHeight));
    widget_style::fillBackgroundAndButtons(Content, style::kWindowBackground);
    // Through eventFilter, each resize of Content moves the logo back to the bottom corner.
    Content->installEventFilter(this);
    ScrollArea->setWidget(Content);
    setCentralWidget(ScrollArea);

    // The order matters. The tool bar mirrors MenuItem6, MenuItem2 and MenuItem3 and takes
    // MenuItem4 as the arrow's menu, so the menus come first. The settings panel creates the count
    // buttons that buildSubjectPanels carries over into each subject's controls.
    buildMenus();
    buildToolBar();
    buildLogo();
    buildSettingsPanel();
    buildGenerationPanel();
    buildSubjectPanels();
    buildCandidateStrip();
    buildStatusBar();

    // The timer fires once a second to refresh the clock panel. It is started last, after
    // FormCreate has set the start-up texts.
    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    // This needs every widget built above, since it connects to each of them by pointer.
    connectCommands();
    bindGenerator();
    FormCreate();
    Timer1->start();
}

TForm1::~TForm1() = default;

void TForm1::setPrompts(std::unique_ptr<Prompts> prompts)
{
    // Q_ASSERT checks for null only in debug builds; in a release build a null pointer would be
    // stored.
    Q_ASSERT(prompts);
    m_prompts = std::move(prompts);
}

void TForm1::setWaits(std::unique_ptr<Waits> waits)
{
    Q_ASSERT(waits);
    m_waits = std::move(waits);
}

// Positions of the design are relative to the client area, which in this
// window starts below the tool bar.
static QRect contentRect(QRect designRect)
{
    // For example, a design rectangle at y = 100 lands at 100 minus the tool bar height inside
    // Content.
    return designRect.translated(0, -style::kToolBarHeight);
}

void TForm1::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    // This only names the menu and passes it through, so each menu can be created and named in one
    // expression.
    auto menu = [](QMenu *m, const char *name) {
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    // The keys and icon default to empty, so items without a shortcut or icon can leave them out.
    auto item = [this](QMenu *m, const char *name, const QString &caption, const QKeySequence &keys = {},
                       const QIcon &icon = {}) {
        QAction *a = m->addAction(icon, caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);   // shortcuts belong to the window, whatever the menu's state
        return a;
    };

    MenuItem1 = menu(bar->addMenu(text::kMenuFile), "MenuItem1");
    MenuItem6 = item(MenuItem1, "MenuItem6", text::kNew, QKeySequence(QStringLiteral("Ctrl+N")),
                     styleIcon(QStyle::SP_FileIcon));
    MenuItem2 = item(MenuItem1, "MenuItem2", text::kMenuOpen, QKeySequence(QStringLiteral("Ctrl+O")),
                     styleIcon(QStyle::SP_DialogOpenButton));
    MenuItem22 = item(MenuItem1, "MenuItem22", text::kMenuRestoreBackup, {}, styleIcon(QStyle::SP_BrowserReload));
    MenuItem3 = item(MenuItem1, "MenuItem3", text::kMenuSave, QKeySequence(QStringLiteral("Ctrl+S")),
                     styleIcon(QStyle::SP_DialogSaveButton));
    MenuItem4 = menu(MenuItem1->addMenu(text::kPrint), "MenuItem4");
    MenuItem15 = item(MenuItem4, "MenuItem15", text::kMenuPrintText, QKeySequence(QStringLiteral("Ctrl+Alt+P")),
                      styleIcon(QStyle::SP_FileDialogDetailedView));
    MenuItem18 = item(MenuItem4, "MenuItem18", text::kMenuPrintPicture, QKeySequence(QStringLiteral("Ctrl+Alt+G")),
                      styleIcon(QStyle::SP_DesktopIcon));
    ProtocolMenuItem = item(MenuItem4, "ProtocolMenuItem", protocol_text::kCommand, {},
                            styleIcon(QStyle::SP_FileDialogContentsView));
    MenuItem7 = item(MenuItem1, "MenuItem7", text::kMenuClose, QKeySequence(QStringLiteral("Ctrl+Q")),
                     styleIcon(QStyle::SP_DialogCloseButton));
    MenuItem5 = item(MenuItem1, "MenuItem5", text::kMenuExit, QKeySequence(QStringLiteral("Ctrl+E")),
                     styleIcon(QStyle::SP_TitleBarCloseButton));

    MenuItem13 = menu(bar->addMenu(text::kMenuGenerator), "MenuItem13");
    MenuItem14 = item(MenuItem13, "MenuItem14", text::kStart, {}, styleIcon(QStyle::SP_MediaPlay));
    MenuItem16 = item(MenuItem13, "MenuItem16", text::kReset, {}, styleIcon(QStyle::SP_BrowserReload));
    MenuItem17 = item(MenuItem13, "MenuItem17", text::kClear, {}, styleIcon(QStyle::SP_TrashIcon));
    // The keys of a presenter remote; the item names them and does what they do.
    MenuItem13->addSeparator();
    PresenterKeysItem = item(MenuItem13, "PresenterKeysItem", text::kMenuPresenterKeys);
    // A hidden action carries PageDown, PageUp and B, so these keys work without being listed in
    // the menu. PresenterKeysItem runs the same presenterKey handler from the menu.
    auto *presenterKeys = new QAction(this);
    presenterKeys->setObjectName(QStringLiteral("PresenterKeys"));
    presenterKeys->setShortcuts({QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_B)});
    presenterKeys->setShortcutContext(Qt::WindowShortcut);
    presenterKeys->setAutoRepeat(false);   // a key held down acts once
    addAction(presenterKeys);
    connect(presenterKeys, &QAction::triggered, this, &TForm1::presenterKey);

    ViewMenu = menu(bar->addMenu(text::kMenuView), "ViewMenu");
    ZoomInItem = item(ViewMenu, "ZoomInItem", text::kMenuZoomIn, QKeySequence(QKeySequence::ZoomIn),
                      styleIcon(QStyle::SP_ArrowUp));
    ZoomOutItem = item(ViewMenu, "ZoomOutItem", text::kMenuZoomOut, QKeySequence(QKeySequence::ZoomOut),
                       styleIcon(QStyle::SP_ArrowDown));
    ZoomFitItem = item(ViewMenu, "ZoomFitItem", text::kMenuZoomFit, QKeySequence(QStringLiteral("Ctrl+0")),
                       styleIcon(QStyle::SP_TitleBarMaxButton));
    ViewMenu->addSeparator();
    buildViewMenu();

    MenuItem8 = menu(bar->addMenu(text::kMenuAbout), "MenuItem8");
    MenuItem9 = menu(MenuItem8->addMenu(text::kMenuManual), "MenuItem9");
    MenuItem19 = item(MenuItem9, "MenuItem19", text::kMenuManualPdf, {}, styleIcon(QStyle::SP_DialogHelpButton));
    MenuItem20 = item(MenuItem9, "MenuItem20", text::kMenuManualChm, {}, styleIcon(QStyle::SP_DialogHelpButton));
    MenuItem10 = item(MenuItem8, "MenuItem10", text::kMenuRights, {}, styleIcon(QStyle::SP_FileDialogInfoView));
    MenuItem11 = item(MenuItem8, "MenuItem11", text::kMenuContact, {}, styleIcon(QStyle::SP_MessageBoxInformation));
    MenuItem21 = item(MenuItem8, "MenuItem21", text::kMenuAboutProgram, {}, styleIcon(QStyle::SP_MessageBoxQuestion));

    // Alt+S, Alt+G and Alt+O open the three menus; the titles stay as they read.
    const std::pair<QMenu *, QKeyCombination> menuKeys[] = {
        {MenuItem1, Qt::ALT | Qt::Key_S}, {MenuItem13, Qt::ALT | Qt::Key_G}, {MenuItem8, Qt::ALT | Qt::Key_O}};
    for (const auto &[m, keys] : menuKeys) {
        QAction *title = m->menuAction();
        title->setShortcut(QKeySequence(keys));
        title->setShortcutContext(Qt::WindowShortcut);
        // Triggering a title's action opens its menu by making it the bar's active action.
        connect(title, &QAction::triggered, bar, [bar, title] { bar->setActiveAction(title); });
    }
}

// The tool bar button runs `action` and is enabled with it. It keeps its own
// caption, and shows no tip, as the buttons without an action.
static void driveByAction(QToolButton *button, QAction *action, const QString &caption)
{
    // The icon text carries the caption, because a button driven by an action shows the action's
    // icon text.
    action->setIconText(caption);
    button->setDefaultAction(action);
    // The button takes the action's tip again whenever the action changes.
    auto clearTip = [button] { button->setToolTip(QString()); };
    clearTip();
    // QAction::changed fires on any change, including enabling, so the tip is cleared again after
    // each one.
    QObject::connect(action, &QAction::changed, button, clearTip);
}

void TForm1::buildToolBar()
{
    ToolBar1 = named(new QToolBar(this), QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    m_layout.fixHeight(ToolBar1, style::kToolBarHeight);
    m_layout.onScale(ToolBar1, [this](double) { ToolBar1->setIconSize(m_layout.scaled(style::kToolBarIconSize)); });
    widget_style::fillBackgroundAndButtons(ToolBar1, style::kToolBarBackground);
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    struct SpeedButtonDefinition
    {
        // The number is used directly as the index into SpeedButton and SpeedButtonAction, and it
        // is also the suffix of the object name: 1 gives SpeedButton1.
        int number;
        QString caption;
        QStyle::StandardPixmap icon;
        int width;
        bool separatorBefore;
        QAction *command;   // the menu's action the button runs and follows, if it mirrors one
    };
    const SpeedButtonDefinition definitions[] = {
        {1, text::kNew, QStyle::SP_FileIcon, style::kSpeedButtonWidth, true, MenuItem6},
        {2, text::kOpen, QStyle::SP_DialogOpenButton, style::kSpeedButtonWidth, false, MenuItem2},
        {3, text::kSave, QStyle::SP_DialogSaveButton, style::kSpeedButtonWidth, false, MenuItem3},
        {4, text::kPrint, QStyle::SP_FileDialogDetailedView, style::kSpeedButtonWidth, true, nullptr},
        {5, text::kStart, QStyle::SP_MediaPlay, style::kDrawSpeedButtonWidth, true, nullptr},
        {6, text::kStop, QStyle::SP_MediaStop, style::kDrawSpeedButtonWidth, true, nullptr},
    };
    // Each button gets a separator before it when asked, a fixed scaled width and black text. Only
    // buttons with a command follow a menu action's enabled state. Print, START and STOP are
    // driven by the handlers in connectCommands.
    for (const SpeedButtonDefinition &s : definitions) {
        if (s.separatorBefore)
            ToolBar1->addSeparator();
        auto *b = named(new QToolButton(ToolBar1), QStringLiteral("SpeedButton%1").arg(s.number), s.caption);
        b->setText(s.caption);
        b->setIcon(styleIcon(s.icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_layout.setFont(b, style::speedButtonFont());
        m_layout.fixWidth(b, s.width);
        b->setAutoRaise(true);
        widget_style::setTextColour(b, Qt::black);
        if (s.command)
            driveByAction(b, s.command, s.caption);
        SpeedButton[static_cast<size_t>(s.number)] = b;
        SpeedButtonAction[static_cast<size_t>(s.number)] = ToolBar1->addWidget(b);
    }
    // Only SpeedButton1 gets the start-button background.
    widget_style::fillBackgroundAndButtons(SpeedButton[1], style::kStartButton);
    {
        // The print button's background takes the palette's highlight colour. The arrow button
        // below copies this palette.
        QPalette p = SpeedButton[4]->palette();
        p.setColor(QPalette::Button, p.color(QPalette::Highlight));
        SpeedButton[4]->setPalette(p);
        SpeedButton[4]->setAutoFillBackground(true);
    }
    // The print button prints the text protocol; the arrow beside it, a button
    // of its own, offers every print-out. Both are pressed by screen readers
    // too: a button with a menu of its own would only offer to show the menu.
    PrintMenuButton = named(new QToolButton(ToolBar1), QStringLiteral("PrintMenuButton"), text::kPrintMenuButtonName);
    PrintMenuButton->setMenu(MenuItem4);
    PrintMenuButton->setPopupMode(QToolButton::InstantPopup);
    PrintMenuButton->setArrowType(Qt::DownArrow);
    PrintMenuButton->setAutoRaise(true);
    PrintMenuButton->setPalette(SpeedButton[4]->palette());
    PrintMenuButton->setAutoFillBackground(true);
    // This copies the print button's enabled state once, as it is at this moment.
    PrintMenuButton->setEnabled(SpeedButton[4]->isEnabled());
    m_layout.fixWidth(PrintMenuButton, kPrintMenuButtonWidth);
    const QList<QAction *> placed = ToolBar1->actions();
    // The arrow goes before the action that follows the print button's, which places it right
    // after print. If print were last, value() would return null and insertWidget would append the
    // arrow at the end.
    ToolBar1->insertWidget(placed.value(placed.indexOf(SpeedButtonAction[4]) + 1), PrintMenuButton);
    // START and STOP have places on the tool bar but are never shown.
    SpeedButtonAction[5]->setVisible(false);
    SpeedButtonAction[6]->setVisible(false);

    // The expanding spacer pushes the version labels to the right end of the bar.
    auto *spacer = new QWidget(ToolBar1);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(spacer);
    // There are four labels. Index 2 holds the version text and becomes Label4, the label
    // m_information reads; the others are named VersionLabel0, VersionLabel1 and VersionLabel3.
    const QString versionTexts[] = {QStringLiteral("<< "), QStringLiteral("Verzia "), text::kVersion, QStringLiteral(" >>")};
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(versionTexts[i], ToolBar1);
        m_layout.setFont(label, style::versionLabelFont());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        widget_style::setTextColour(label, Qt::white);
        if (i == 2) {
            label->setObjectName(QStringLiteral("Label4"));
            Label4 = label;
        } else {
            label->setObjectName(QStringLiteral("VersionLabel%1").arg(i));
        }
        ToolBar1->addWidget(label);
    }
}

void TForm1::buildSettingsPanel()
{
    SettingsControls &controls = m_settings;
    controls.GroupBox2 =
        named(new QGroupBox(text::kSettingsPanel, Content), QStringLiteral("GroupBox2"), text::kSettingsPanel);
    m_layout.place(controls.GroupBox2, contentRect(style::kSettingsPanel));
    m_layout.setFont(controls.GroupBox2, style::panelFont());
    widget_style::fillBackgroundAndButtons(controls.GroupBox2, style::kPanelBackground);

    controls.RadioButton1 = named(new QRadioButton(text::kRepetitionAllowed, controls.GroupBox2),
                                  QStringLiteral("RadioButton1"), text::kRepetitionAllowed);
    m_layout.placeInGroupBox(controls.RadioButton1, style::kRepetitionAllowed);
    controls.RadioButton2 = named(new QRadioButton(text::kRepetitionForbidden, controls.GroupBox2),
                                  QStringLiteral("RadioButton2"), text::kRepetitionForbidden);
    m_layout.placeInGroupBox(controls.RadioButton2, style::kRepetitionForbidden);
    // Forbidden repetition is the start-up setting.
    controls.RadioButton2->setChecked(true);
    // Without a group of their own the two would count the subject-count buttons
    // nested in this panel as members of their switch.
    auto *repetitionSwitch = new QButtonGroup(controls.GroupBox2);
    repetitionSwitch->setObjectName(QStringLiteral("RepetitionSwitch"));
    repetitionSwitch->addButton(controls.RadioButton1);
    repetitionSwitch->addButton(controls.RadioButton2);
    controls.CheckBox11 =
        named(new QCheckBox(text::kShowTexts, controls.GroupBox2), QStringLiteral("CheckBox11"), text::kShowTexts);
    m_layout.placeInGroupBox(controls.CheckBox11, style::kShowTexts);

    Button3 = named(new QPushButton(text::kClear, controls.GroupBox2), QStringLiteral("Button3"), text::kClear);
    m_layout.placeInGroupBox(Button3, style::kClearButton);
    // Clear starts disabled.
    Button3->setEnabled(false);

    controls.GroupBox5 =
        named(new QGroupBox(text::kCountPanel, controls.GroupBox2), QStringLiteral("GroupBox5"), text::kCountPanel);
    m_layout.placeInGroupBox(controls.GroupBox5, style::kCountPanel);
    // For each subject k there is a digit label and a radio button. The label sits one pixel right
    // of its button's x and on its own row.
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControlNames &names = kSubjectControlNames[static_cast<size_t>(k - 1)];
        const QString digit = QString::number(k);
        auto *label = named(new QLabel(digit, controls.GroupBox5), QString::fromLatin1(names.countLabel));
        m_layout.setFont(label, style::smallLabelFont());
        m_layout.placeInGroupBox(label, QPoint(style::kCountButtonX[k - 1] + 1, style::kCountLabelY));
        controls.countLabels[static_cast<size_t>(k - 1)] = label;

        auto *button = named(new QRadioButton(controls.GroupBox5), QString::fromLatin1(names.countButton),
                             countButtonAccessibleName(k));
        m_layout.placeInGroupBox(button, QRect(QPoint(style::kCountButtonX[k - 1], style::kCountButtonY),
                                               style::kCountButtonSize));
        // The count button is stored in the subject's entry now. buildSubjectPanels later replaces
        // the whole entry and puts this pointer back.
        m_subjects[static_cast<size_t>(k - 1)].countButton = button;
    }
    // Four subjects is the default. This happens before connectCommands, so checking it here does
    // not run subjectCountChange.
    subject(4).countButton->setChecked(true);
}

void TForm1::buildGenerationPanel()
{
    GroupBox3 = named(new QGroupBox(text::kGenerationPanel, Content), QStringLiteral("GroupBox3"), text::kGenerationPanel);
    m_layout.place(GroupBox3, contentRect(style::kGenerationPanel));
    m_layout.setFont(GroupBox3, style::panelFont());
    widget_style::fillBackgroundAndButtons(GroupBox3, style::kPanelBackground);

    Button1 = named(new QPushButton(text::kStart, GroupBox3), QStringLiteral("Button1"), text::kStart);
    m_layout.placeInGroupBox(Button1, style::kStartButtonRect);
    m_layout.setFont(Button1, style::drawButtonFont());
    Button1->setStyleSheet(style::startButtonStyle());
    Button1->setCursor(Qt::PointingHandCursor);
    // autoDefault sets how Enter acts on the button when it has focus.
    Button1->setAutoDefault(true);   // Enter presses it as Space does

    Button2 = named(new QPushButton(text::kStop, GroupBox3), QStringLiteral("Button2"), text::kStop);
    m_layout.placeInGroupBox(Button2, style::kStopButtonRect);
    m_layout.setFont(Button2, style::drawButtonFont());
    Button2->setStyleSheet(style::stopButtonStyle());
    Button2->setCursor(Qt::PointingHandCursor);
    Button2->setAutoDefault(true);

    Button4 = named(new QPushButton(text::kReset, GroupBox3), QStringLiteral("Button4"), text::kReset);
    m_layout.placeInGroupBox(Button4, style::kResetButton);
    // Reset starts disabled.
    Button4->setEnabled(false);
}

void TForm1::buildSubjectPanels()
{
    for (int k = 1; k <= kSubjects; ++k) {
        // buildSubjectPanel returns a new SubjectControls, which would drop the count button
        // created in the settings panel. The pointer is saved before the assignment and restored
        // after it.
        SubjectControls &s = m_subjects[static_cast<size_t>(k - 1)];
        QRadioButton *countButton = s.countButton;
        s = buildSubjectPanel(k, Content, contentRect(style::subjectPanelRect(k)), m_layout);
        s.countButton = countButton;
    }
}

void TForm1::buildStatusBar()
{
    StatusBar1 = named(new QStatusBar(this), QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    m_layout.fixHeight(StatusBar1, style::kStatusBarHeight);
    widget_style::fillBackgroundAndButtons(StatusBar1, style::kStatusBarBackground);
    m_layout.setFont(StatusBar1, style::startupWindowFont());
    widget_style::setTextColour(StatusBar1, style::kStartupFontColour);
    // Panel 0 is the clock, 1 the saved state and 2 messages. The index is the number that
    // setStatusText and statusText take.
    const QFrame::Shadow shadows[3] = {QFrame::Sunken, QFrame::Raised, QFrame::Plain};
    const QString names[3] = {text::kClockPanelName, text::kSavedPanelName, text::kMessagePanelName};
    for (int i = 0; i < 3; ++i) {
        auto *panel = named(new QLabel(StatusBar1), QStringLiteral("StatusPanel%1").arg(i), names[i]);
        markAsResult(panel);
        panel->setFrameShape(i == 2 ? QFrame::NoFrame : QFrame::Panel);
        panel->setFrameShadow(shadows[i]);
        // The last panel takes the rest of the bar, so a long message is not cut off.
        if (i == 2) {
            m_layout.minimumWidth(panel, style::kStatusPanelWidths[i]);
            StatusBar1->addWidget(panel, 1);
        } else {
            m_layout.fixWidth(panel, style::kStatusPanelWidths[i]);
            StatusBar1->addWidget(panel);
        }
        StatusPanel[static_cast<size_t>(i)] = panel;
    }
    // A long warning (a path of the journal) must not widen the window past the
    // screen: it shares the bar with the message panel and is cut with "…".
    RecoveryWarning = named(new ElidedLabel(StatusBar1), QStringLiteral("RecoveryWarning"), text::kRecoveryWarningName);
    widget_style::setTextColour(RecoveryWarning, style::kLastingWarningColour);
    QFont bold = RecoveryWarning->font();
    bold.setBold(true);
    RecoveryWarning->setFont(bold);
    // With stretch 2, the warning takes twice the message panel's share of the free width. It
    // stays hidden here.
    StatusBar1->addPermanentWidget(RecoveryWarning, 2);
    RecoveryWarning->hide();
    setStatusBar(StatusBar1);
}

void TForm1::buildLogo()
{
    Image2 = named(new QLabel(Content), QStringLiteral("Image2"));
    Image2->setAlignment(Qt::AlignCenter);
    // The picture helper is given Image2 and the logo's natural size. Its pointer is not kept.
    new SharpPicture(Image2, logo::kNaturalSize, &logo::image);
    Image2->setAttribute(Qt::WA_TranslucentBackground);
    // Lowered so the logo stays behind the panels it may overlap. ResizeImage2 lowers it again
    // after each move.
    Image2->lower();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Any size change of Content moves the logo back to the bottom corner at the current scale.
    if (watched == Content && event->type() == QEvent::Resize)
        ResizeImage2Click();
    // The candidate strip is there while the generation panel is.
    if (watched == GroupBox3 && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        StudentEdit->parentWidget()->setVisible(event->type() == QEvent::ShowToParent);
    // The filter never consumes an event; every event goes on to the base class.
    return QMainWindow::eventFilter(watched, event);
}

// Several controls share one handler. Button1, SpeedButton5 and MenuItem14 all start; Button2 and
// SpeedButton6 both stop; SpeedButton4 and MenuItem15 both print the text protocol.
void TForm1::connectCommands()
{
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(m_draw.get(), &DrawCommands::stopped, this, &TForm1::afterStop);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(SpeedButton[5], &QToolButton::clicked, this, &TForm1::Button1Click);
    connect(MenuItem14, &QAction::triggered, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(PresenterKeysItem, &QAction::triggered, this, &TForm1::presenterKey);
    connect(ZoomInItem, &QAction::triggered, this, &TForm1::zoomIn);
    connect(ZoomOutItem, &QAction::triggered, this, &TForm1::zoomOut);
    connect(ZoomFitItem, &QAction::triggered, this, &TForm1::zoomToFit);
    connect(SpeedButton[6], &QToolButton::clicked, this, &TForm1::Button2Click);

    connect(MenuItem10, &QAction::triggered, this, &TForm1::MenuItem10Click);
    connect(MenuItem11, &QAction::triggered, this, &TForm1::MenuItem11Click);
    connect(MenuItem21, &QAction::triggered, this, &TForm1::MenuItem21Click);
    connect(MenuItem19, &QAction::triggered, this, &TForm1::MenuItem19Click);
    connect(MenuItem20, &QAction::triggered, this, &TForm1::MenuItem20Click);

    connect(SpeedButton[4], &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(MenuItem15, &QAction::triggered, this, &TForm1::SpeedButton4Click);
    connect(MenuItem18, &QAction::triggered, this, &TForm1::MenuItem18Click);
    connect(ProtocolMenuItem, &QAction::triggered, this, &TForm1::examProtocolClick);
    connect(ClassListButton, &QPushButton::clicked, this, &TForm1::classListClick);

    connect(m_settings.RadioButton1, &QRadioButton::toggled, this, &TForm1::RadioButton1Change);
    connect(m_settings.RadioButton2, &QRadioButton::toggled, this, &TForm1::RadioButton2Change);
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = subject(k);
        // Switching the count toggles two buttons. Only the newly checked one calls
        // subjectCountChange, so it runs once for each change.
        connect(s.countButton, &QRadioButton::toggled, this, [this, k](bool checked) {
            if (checked)
                subjectCountChange(k);
        });
        connect(s.activeBox, &QCheckBox::toggled, this, [this, k](bool checked) { CheckBoxChange(k, checked); });
        connect(s.questionButton, &QPushButton::clicked, this, [this, k] { questionButtonClick(k); });
    }

    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(MenuItem17, &QAction::triggered, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(MenuItem16, &QAction::triggered, this, &TForm1::Button4Click);
    // SpeedButton1..3 trigger these actions.
    connect(MenuItem6, &QAction::triggered, this, &TForm1::MenuItem6Click);
    connect(MenuItem7, &QAction::triggered, this, &TForm1::MenuItem7Click);
    connect(MenuItem5, &QAction::triggered, this, &TForm1::MenuItem5Click);
    connect(MenuItem2, &QAction::triggered, this, &TForm1::OtvorKVZClick);
    connect(MenuItem3, &QAction::triggered, this, &TForm1::UlozAkoKVZClick);
    connect(MenuItem22, &QAction::triggered, this, &TForm1::MenuItem22Click);
}

// The count buttons share one parent and are exclusive, so exactly one is checked after
// buildSettingsPanel. The loop returns its number; the final return matches the default of four.
int TForm1::subjectCount() const
{
    for (int k = 1; k <= kSubjects; ++k)
        if (subject(k).countButton->isChecked())
            return k;
    Q_UNREACHABLE();
    return 4;
}

bool TForm1::repetitionAllowed() const
{
    return m_settings.RadioButton1->isChecked();
}

void TForm1::setStatusText(int panel, const QString &text)
{
    QLabel *label = StatusPanel.at(static_cast<size_t>(panel));
    label->setText(text);
    // repaint paints at once rather than waiting for the event loop, so the text shows even while
    // a long step keeps the loop busy.
    label->repaint();
}

QString TForm1::statusText(int panel) const
{
    return StatusPanel.at(static_cast<size_t>(panel))->text();
}

void TForm1::FormCreate()
{
    SpustCreate();
    // SpustCreate runs first; the question texts are cleared only on this start-up path.
    m_generator.state().clearQuestionTexts();
}

// Puts the window back in its start-up state. The generator is closed, its draw counters and the
// F2, F4 and F5 flags are reset, and the shown numbers are cleared. The title, the status colour
// and the command states are restored.
void TForm1::SpustCreate()
{
    ResizeImage2(QStringLiteral("bottom"));
    m_generator.setOpen(false);
    m_generator.state().resetDrawCounters();
    m_generator.state().F2 = m_generator.state().F4 = m_generator.state().F5 = false;
    clearShownNumbers();

    setWindowTitle(text::kTitle);
    widget_style::setTextColour(StatusBar1, style::kStartupFontColour);

    applyCommandStates(Step::StartUp);
}

// Each tick sets the clock font and colour on the whole status bar, then writes the date and time
// into panel 0. So the start-up colour set by SpustCreate lasts only until the first tick.
void TForm1::Timer1Timer()
{
    m_layout.setFont(StatusBar1, style::clockFont());
    widget_style::setTextColour(StatusBar1, style::kClockFontColour);
    setStatusText(0, QStringLiteral(" ") + dateDashTimeText(QDateTime::currentDateTime()));
}

// POZ chooses one of four places; any other text leaves the geometry as it is. For "center" with
// Content at 1000×700 and a scaled large size of 400×300, the logo goes to (300, 200). "bottom"
// uses the smaller bottom size at the bottom-right corner.
void TForm1::ResizeImage2(const QString &POZ)
{
    const QSize area = Content->size();
    const QSize large = m_layout.scaled(style::kLogoLargeSize);
    if (POZ == QLatin1String("left")) {
        Image2->setGeometry(QRect(QPoint(0, 0), large));
    } else if (POZ == QLatin1String("center")) {
        Image2->setGeometry(QRect(QPoint((area.width() - large.width()) / 2, (area.height() - large.height()) / 2), large));
    } else if (POZ == QLatin1String("top")) {
        Image2->setGeometry(QRect(QPoint(Image2->x(), 0), large));
    } else if (POZ == QLatin1String("bottom")) {
        const QSize bottom = m_layout.scaled(style::kLogoBottomSize);
        Image2->setGeometry(QRect(QPoint(area.width() - bottom.width(), area.height() - bottom.height()), bottom));
    }
    Image2->lower();
}

void TForm1::ResizeImage2Click()
{
    ResizeImage2(QStringLiteral("bottom"));
}

void TForm1::focusStart()
{
    // Focus moves only when START can really be pressed: enabled and visible in this window.
    if (Button1->isEnabled() && Button1->isVisibleTo(this))
        Button1->setFocus(Qt::OtherFocusReason);
}

void TForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The flag is a one-shot. When the window is enabled again, START gets focus once and the flag
    // is cleared first.
    if (event->type() == QEvent::EnabledChange && isEnabled() && m_focusStartOnReturn) {
        m_focusStartOnReturn = false;
        focusStart();
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // While Save or Open waits, the request is refused; the user closes again afterwards.
    if (!mayRun(Command::CloseWindow) || !ZatvorCentral()) {
        event->ignore();
        return;
    }
    // A draw that is still spinning ends without another pass and without
    // touching this window again.
    m_draw->windowClosing();
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    fitLayout();
}

// The layout, tool bar and status bar included, fills the client area below
// the menu bar; two pixels are left for the rounding of the sizes.
QSize TForm1::layoutArea() const
{
    // For example, a 1280×800 window with a 24-pixel menu bar gives 1278×774.
    return {width() - 2, height() - menuBar()->height() - 2};
}

void TForm1::fitLayout()
{
    const double scale = layout_scale::scale(layoutArea(), style::kDesignClientSize, m_zoom);
    // If the scale does not change, the layout and the logo are left alone, so resizes that keep
    // the scale cost nothing.
    if (qFuzzyCompare(scale, m_layout.scale()))
        return;
    m_layout.setScale(scale);
    ResizeImage2(QStringLiteral("bottom"));
}

void TForm1::setZoom(int percent)
{
    m_zoom = percent;
    // The percent is stored in the view settings, so the next start opens at the same zoom.
    view_settings::setLayoutZoom(percent);
    fitLayout();
}

void TForm1::zoomIn()
{
    if (!mayRun(Command::Zoom))
        return;
    // zoomIn returns the same percent once no larger step fits, and this is shown as a message
    // instead.
    const int larger = layout_scale::zoomIn(m_zoom);
    // Larger than fits would push STOP and the "Študent" strip off the screen.
    if (larger == m_zoom) {
        setStatusText(2, text::kStatusZoomAtFit);
        return;
    }
    setZoom(larger);
}

void TForm1::zoomOut()
{
    if (!mayRun(Command::Zoom))
        return;
    // zoomOut gets the percent that fits the current area as well as the current zoom.
    setZoom(layout_scale::zoomOut(m_zoom, layout_scale::fitting(layoutArea(), style::kDesignClientSize)));
}

void TForm1::zoomToFit()
{
    if (!mayRun(Command::Zoom))
        return;
    // kFitPercent stands for "fit to the window"; fitLayout then computes the scale from the area.
    setZoom(layout_scale::kFitPercent);
}

namespace {

// A field the user types into keeps its keys, B among them.
bool typingInto(const QWidget *focus)
{
    // A read-only line edit does not count as typing. Spin boxes do, and a null focus gives false.
    if (const auto *line = qobject_cast<const QLineEdit *>(focus))
        return !line->isReadOnly();
    return focus && focus->inherits("QAbstractSpinBox");
}

} // namespace

void TForm1::presenterKey()
{
    // START or STOP then asks its own row.
    if (!mayRun(Command::PresenterKeys))
        return;
    // A press that reaches this window before the results window took the
    // keys closes it, as it would have there.
    if (m_questionTexts->closeResultsWindow())
        return;
    // While the results window or the question editor is open, this window takes no input.
    if (!isEnabled() || typingInto(QApplication::focusWidget()))
        return;
    // While a draw runs the key presses STOP, otherwise START. It clicks only a button that is
    // enabled and visible, so it does exactly what a mouse click would.
    QPushButton *button = isDrawing() ? Button2 : Button1;
    if (button->isEnabled() && button->isVisible())
        button->click();
}
