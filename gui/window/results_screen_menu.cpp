// "Zobrazenie" → "Okno výsledkov": the screen that shows the results.
#include "window/tform1.h"

#include "app/view_settings.h"
#include "app/view_texts.h"
#include "results/results_screen.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

using namespace kvz;

// Adds the results-screen submenu under View. Its items are rebuilt each time it is about to open.
void TForm1::buildViewMenu()
{
    ResultsScreenMenu = ViewMenu->addMenu(text::kMenuResultsScreen);
    ResultsScreenMenu->setObjectName(QStringLiteral("ResultsScreenMenu"));
    // The screens may have changed since the menu was last open: a projector plugged in.
    connect(ResultsScreenMenu, &QMenu::aboutToShow, this, &TForm1::fillResultsScreenMenu);
    // Also filled once now, so the menu's actions exist before it is first opened.
    fillResultsScreenMenu();
}

void TForm1::fillResultsScreenMenu()
{
    // clear drops the previous fill's actions, so every opening lists the screens present at that
    // moment.
    ResultsScreenMenu->clear();
    auto *group = new QActionGroup(ResultsScreenMenu);
    // The stored text goes through fromText and toText, so it is compared in the form the items
    // carry. An item is checked when its text equals it; if none matches, no item is checked.
    const QString chosen = ResultsScreenChoice::fromText(view_settings::resultsScreen()).toText();
    // Each item is checkable and exclusive within the group. Triggering it stores its own choice
    // text.
    auto add = [&](const char *name, const QString &caption, const QString &choice) {
        QAction *a = ResultsScreenMenu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        a->setChecked(choice == chosen);
        a->setActionGroup(group);
        connect(a, &QAction::triggered, this, [choice] { view_settings::setResultsScreen(choice); });
        return a;
    };
    // The default choice is the first item. In the loop, the same choice with screenName set gives
    // one item per screen.
    ResultsScreenChoice other;
    add("ResultsOnOtherScreen", text::kMenuResultsOtherScreen, other.toText());
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QScreen *screen = screens.at(i);
        other.screenName = screen->name();
        // Items are numbered from 1: the second screen gets the object name ResultsOnScreen2, with
        // its name, width and height in the caption.
        add(QStringLiteral("ResultsOnScreen%1").arg(i + 1).toLatin1().constData(),
            text::kMenuResultsScreenNamed.arg(i + 1)
                .arg(screen->name())
                .arg(screen->geometry().width())
                .arg(screen->geometry().height()),
            other.toText());
    }
    ResultsScreenChoice same;
    same.mode = ResultsScreenChoice::Mode::SameScreen;
    ResultsScreenMenu->addSeparator();
    add("ResultsOnSameScreen", text::kMenuResultsSameScreen, same.toText());
}
