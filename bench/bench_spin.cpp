// What the spinning START loop costs on the real main window: CPU of the whole
// process per wall second, passes per second and repaints of the number labels,
// for a fresh no-repeat cycle (the numbers change every pass) and for a cycle
// with one number left (the same number every pass). Range 1..500, repetition
// forbidden, medians of three runs of three seconds.
#include "app/subject_controls.h"
#include "app/style_table.h"
#include "app/tform1.h"
#include "bench/support/process_figures.h"
#include "bench/support/window_setup.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <cstdio>

using namespace kvz;
using namespace kvz::bench;

namespace {

constexpr int kRuns = 3;
constexpr int kSpinMilliseconds = 3000;

// Counts the paint events of the number labels: proof that a pass repaints.
class PaintCounter : public QObject
{
public:
    qint64 paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct SpinFigures
{
    double cpuPerSecond = 0;
    double passesPerSecond = 0;
    double paintsPerPass = 0;
};

SpinFigures spinOnce(TForm1 &form, const PaintCounter &counter)
{
    double wallAtStart = 0, cpuAtStart = 0;
    qint64 passesAtStart = 0, paintsAtStart = 0;
    SpinFigures figures;
    QTimer::singleShot(0, &form, [&] {
        wallAtStart = wallSeconds();
        cpuAtStart = processCpuSeconds();
        passesAtStart = form.drawPassCount();
        paintsAtStart = counter.paints;
    });
    QTimer::singleShot(kSpinMilliseconds, &form, [&] {
        const double wall = wallSeconds() - wallAtStart;
        const double passes = double(form.drawPassCount() - passesAtStart);
        figures.cpuPerSecond = (processCpuSeconds() - cpuAtStart) / wall;
        figures.passesPerSecond = passes / wall;
        figures.paintsPerPass = double(counter.paints - paintsAtStart) / passes;
        form.Button2Click();
    });
    form.Button1Click();
    return figures;
}

// Every subject has recorded all numbers of 1..500 but one in this cycle.
void useAllButOneNumber(TForm1 &form)
{
    for (int k = 1; k <= kSubjects; ++k) {
        SubjectDraw &draw = form.state().draw(k);
        draw.counter = 499;
        int i = 0;
        for (int n = 1; n <= 500; ++n)
            if (n != 17 * k)
                draw.setEntry(++i, n);
    }
}

void report(TForm1 &form, const PaintCounter &counter, const char *name, int subjects, bool nearlyExhausted)
{
    openGenerator(form, subjects, true);
    QList<double> cpu, passes, paints;
    for (int run = 0; run < kRuns; ++run) {
        if (nearlyExhausted)
            useAllButOneNumber(form);
        else
            form.state().clearCounters();
        const SpinFigures f = spinOnce(form, counter);
        cpu << f.cpuPerSecond;
        passes << f.passesPerSecond;
        paints << f.paintsPerPass;
    }
    std::printf("spin, %s, %d subject(s): %.3f CPU s per s (target <= 0.04), %.1f passes/s (target >= 95), "
                "%.1f number-label paints per pass\n",
                name, subjects, median(cpu), median(passes), median(paints));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    useDesktopPlatform();
    QApplication app(argc, argv);
    style::installFontSubstitutions();

    TForm1 form;
    showLikeTheProgram(form);
    PaintCounter counter;
    for (int k = 1; k <= kSubjects; ++k)
        form.subject(k).numberLabel->installEventFilter(&counter);

    std::printf("platform %s, window %dx%d\n", qPrintable(QGuiApplication::platformName()), form.width(),
                form.height());
    report(form, counter, "fresh cycle", 10, false);
    report(form, counter, "fresh cycle", 1, false);
    report(form, counter, "one number left", 10, true);
    return 0;
}
