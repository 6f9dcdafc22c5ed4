// From STOP to the first painted frame of the results window, full screen on
// the display (1920x1080 in `make bench`), four subjects with question texts,
// beside a bare QDialog that shows the same texts in labels, full screen too,
// from its show() to its first paint. Five runs of each, alternating, in one
// process; medians and ranges. Target: the results window <= 1.3x the bare dialog.
#include "app/subject_controls.h"
#include "app/style_table.h"
#include "app/view_settings.h"
#include "results/tform6.h"
#include "window/tform1.h"
#include "tests/support/window_controls.h"
#include "bench/support/process_figures.h"
#include "bench/support/window_setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>

using namespace kvz;
using namespace kvz::testing;
using namespace kvz::bench;

namespace {

constexpr int kRuns = 5;
constexpr int kSubjectsInUse = 4;

QByteArray questionText(int k, int n)
{
    return QByteArray::number(n) + ": Predmet " + QByteArray::number(k)
           + " – vysvetlite hlavné pojmy, uveďte príklady a porovnajte ich s tým, čo ste sa naučili.";
}

// Notes the moment the first paint reaches a widget of a window `isTarget` accepts.
class FirstPaint : public QObject
{
public:
    std::function<bool(QWidget *)> isTarget;
    QElapsedTimer clock;
    double painted = -1;   // ms after the clock started; -1 until then

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (painted < 0 && event->type() == QEvent::Paint && watched->isWidgetType()
            && isTarget(static_cast<QWidget *>(watched)->window()))
            painted = clock.nsecsElapsed() / 1e6;
        return false;
    }

    bool waitForPaint()
    {
        QElapsedTimer limit;
        limit.start();
        while (painted < 0 && limit.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return painted >= 0;
    }
};

double stopToResults(TForm1 &form, FirstPaint &watch)
{
    watch.painted = -1;
    watch.isTarget = [](QWidget *w) { return qobject_cast<TForm6 *>(w) != nullptr; };
    QTimer::singleShot(30, &form, [&] {
        watch.clock.start();
        form.Button2Click();
    });
    form.Button1Click();
    if (!watch.waitForPaint())
        qFatal("the results window was not painted");
    for (TForm6 *results : form.findChildren<TForm6 *>())
        results->close();
    QApplication::processEvents();
    return watch.painted;
}

double bareDialog(TForm1 &form, FirstPaint &watch)
{
    QDialog dialog(&form);
    auto *column = new QVBoxLayout(&dialog);
    for (int k = 1; k <= kSubjectsInUse; ++k) {
        const SubjectControls &s = subjectControls(form, k);
        column->addWidget(new QLabel(s.nameEdit->text()));
        column->addWidget(new QLabel(s.numberLabel->text()));
        auto *text = new QLabel(QString::fromUtf8(questionText(k, s.numberLabel->text().toInt())));
        text->setWordWrap(true);
        column->addWidget(text);
    }
    watch.painted = -1;
    watch.isTarget = [&dialog](QWidget *w) { return w == &dialog; };
    watch.clock.start();
    dialog.showFullScreen();
    if (!watch.waitForPaint())
        qFatal("the dialog was not painted");
    dialog.close();
    QApplication::processEvents();
    return watch.painted;
}

} // namespace

int main(int argc, char *argv[])
{
    useDesktopPlatform();
    QApplication app(argc, argv);
    style::installFontSubstitutions();
    view_settings::ResultsWindowShape fullScreen;
    fullScreen.fullScreen = true;
    view_settings::setResultsWindow(fullScreen);

    TForm1 form;
    showLikeTheProgram(form);
    openGenerator(form, kSubjectsInUse, false);
    control<QCheckBox>(form, "CheckBox11")->setChecked(true);
    for (int k = 1; k <= kSubjectsInUse; ++k) {
        subjectControls(form, k).toEdit->setText(QStringLiteral("30"));
        for (int n = 1; n <= 30; ++n)
            form.generator().state().OTAZKYX.setText(k, n, questionText(k, n));
    }
    FirstPaint watch;
    app.installEventFilter(&watch);
    stopToResults(form, watch);   // fonts and styles loaded once, as on the day
    bareDialog(form, watch);

    QList<double> results, bare;
    for (int run = 0; run < kRuns; ++run) {
        results << stopToResults(form, watch);
        bare << bareDialog(form, watch);
    }
    std::printf("STOP to the results window's first frame (full screen): %s ms\n",
                qPrintable(medianAndRange(results, 1)));
    std::printf("bare QDialog with the same texts to its first frame (full screen): %s ms\n",
                qPrintable(medianAndRange(bare, 1)));
    std::printf("results window against the bare dialog: ratio %.2f (target <= 1.3)\n", median(results) / median(bare));
    return 0;
}
