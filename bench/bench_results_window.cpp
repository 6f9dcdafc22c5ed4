// From STOP to the first painted frame of the results window, full screen on
// the display (1920x1080 in `make bench`, with a window manager that makes
// windows full screen), four subjects with question texts, beside a bare
// QDialog that shows the same texts in labels, full screen too, from its
// show() to its first frame. A frame is complete when the paint round that
// reached the window first has been flushed. Five runs of each, alternating, in one
// process; medians and ranges. Target: the results window <= 1.3x the bare dialog.
#include "app/subject_controls.h"
#include "app/style_table.h"
#include "app/view_settings.h"
#include "results/tform6.h"
#include "window/program_start.h"
#include "window/tform1.h"
#include "tests/support/window_controls.h"
#include "bench/support/process_figures.h"
#include "bench/support/window_setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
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

// Notes the moment the first paint reaches a widget of a window `isTarget`
// accepts, and the moment that paint round is flushed: the frame on the screen.
class FirstPaint : public QObject
{
public:
    std::function<bool(QWidget *)> isTarget;
    QElapsedTimer clock;
    double painted = -1;   // ms after the clock started; -1 until then
    double flushed = -1;   // ms when the frame of that paint was complete
    QSize windowSize;      // of the window when it was first painted

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (painted < 0 && event->type() == QEvent::Paint && watched->isWidgetType()
            && isTarget(static_cast<QWidget *>(watched)->window())) {
            painted = clock.nsecsElapsed() / 1e6;
            windowSize = static_cast<QWidget *>(watched)->window()->size();
            QTimer::singleShot(0, this, [this] { flushed = clock.nsecsElapsed() / 1e6; });
        }
        return false;
    }

    bool waitForFrame()
    {
        QElapsedTimer limit;
        limit.start();
        while (flushed < 0 && limit.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return flushed >= 0;
    }

    void reset(std::function<bool(QWidget *)> target)
    {
        isTarget = std::move(target);
        painted = flushed = -1;
    }
};

struct Frame
{
    double painted = 0;   // ms to the first paint
    double flushed = 0;   // ms to the whole frame
    QSize size;
};

Frame stopToResults(TForm1 &form, FirstPaint &watch)
{
    watch.reset([](QWidget *w) { return qobject_cast<TForm6 *>(w) != nullptr; });
    QTimer::singleShot(30, &form, [&] {
        watch.clock.start();
        form.Button2Click();
    });
    form.Button1Click();
    if (!watch.waitForFrame())
        qFatal("the results window was not painted");
    const Frame frame{watch.painted, watch.flushed, watch.windowSize};
    for (TForm6 *results : form.findChildren<TForm6 *>())
        results->close();
    QApplication::processEvents();
    return frame;
}

Frame bareDialog(TForm1 &form, FirstPaint &watch)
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
    watch.reset([&dialog](QWidget *w) { return w == &dialog; });
    watch.clock.start();
    dialog.showFullScreen();
    if (!watch.waitForFrame())
        qFatal("the dialog was not painted");
    const Frame frame{watch.painted, watch.flushed, watch.windowSize};
    dialog.close();
    QApplication::processEvents();
    return frame;
}

} // namespace

int main(int argc, char *argv[])
{
    useDesktopPlatform();
    QApplication app(argc, argv);
    prepareApplication(app);   // fonts, texts and icons as the program has them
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

    QList<double> resultsPainted, resultsFlushed, barePainted, bareFlushed;
    QSize resultsSize, bareSize;
    for (int run = 0; run < kRuns; ++run) {
        const Frame results = stopToResults(form, watch);
        const Frame bare = bareDialog(form, watch);
        resultsPainted << results.painted;
        resultsFlushed << results.flushed;
        barePainted << bare.painted;
        bareFlushed << bare.flushed;
        resultsSize = results.size;
        bareSize = bare.size;
    }
    std::printf("windows at their first frame: results %dx%d, bare dialog %dx%d (the screen %dx%d)\n",
                resultsSize.width(), resultsSize.height(), bareSize.width(), bareSize.height(),
                form.screen()->geometry().width(), form.screen()->geometry().height());
    std::printf("STOP to the results window's first frame (full screen), median [min-max] of %d runs: %s ms "
                "(its first paint begins at %s ms)\n",
                kRuns, qPrintable(medianAndRange(resultsFlushed, 1)), qPrintable(medianAndRange(resultsPainted, 1)));
    std::printf("bare QDialog with the same texts to its first frame (full screen): %s ms (first paint at %s ms)\n",
                qPrintable(medianAndRange(bareFlushed, 1)), qPrintable(medianAndRange(barePainted, 1)));
    std::printf("results window against the bare dialog: ratio %.2f (target <= 1.3)\n",
                median(resultsFlushed) / median(bareFlushed));
    return 0;
}
