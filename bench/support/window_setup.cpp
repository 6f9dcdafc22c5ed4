/*
 * Brings windows and the generator into the state the benchmarks measure: useDesktopPlatform must
 * run before the QApplication is made, showLikeTheProgram maximizes a window and waits until it is
 * on the screen, and openGenerator sets the subject count, the repetition rule and the range
 * 1..500.
 */
#include "bench/support/window_setup.h"

#include "app/subject_controls.h"
#include "window/tform1.h"
#include "tests/support/window_controls.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using namespace kvz::testing;

namespace kvz::bench {

void useDesktopPlatform()
{
    // A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void showLikeTheProgram(QWidget &window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.resize(screen->availableGeometry().size());
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window did not appear on the screen");
    // Events that follow the exposure are processed before anything is measured.
    QTest::qWait(200);
}

void openGenerator(TForm1 &form, int count, bool repetitionForbidden)
{
    // The menu action runs only when the generator is not open yet.
    if (!form.generator().isOpen())
        form.MenuItem6Click();
    subjectControls(form, count).countButton->setChecked(true);
    control<QRadioButton>(form, repetitionForbidden ? "RadioButton2" : "RadioButton1")->setChecked(true);
    // Every subject gets the range and is made active, not only the first `count`.
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = subjectControls(form, k);
        s.fromEdit->setText(QStringLiteral("1"));
        s.toEdit->setText(QStringLiteral("500"));
        s.activeBox->setChecked(true);
    }
    form.generator().state().clearCounters();
    QTest::qWait(50);
}

} // namespace kvz::bench
