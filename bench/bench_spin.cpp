// What the spinning START loop costs on the real main window: CPU of the whole
// process per wall second, passes per second and repaints of the number labels,
// for a fresh no-repeat cycle (the numbers change every pass) and for a cycle
// with one number left (the same number every pass). Range 1..500, repetition
// forbidden, medians of three runs of three seconds. Beside it, in the same run,
// what a bare maximized Qt window costs at the same pace when ten plain labels
// in the program's number font change every pass: the floor that Qt's painting
// on this display sets for ten changing numbers.
#include "app/subject_controls.h"
#include "app/style_table.h"
#include "window/tform1.h"
#include "tests/support/window_controls.h"
#include "engine/cakaj.h"
#include "engine/pass_pacer.h"
#include "bench/support/process_figures.h"
#include "bench/support/window_setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QMainWindow>
#include <random>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <cstdio>

using namespace kvz;
using namespace kvz::testing;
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

// Ten plain labels spread over a bare maximized window, each given a new number
// at every pass of a loop paced like the program's.
void reportBareWindow()
{
    QMainWindow window;
    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    QList<QLabel *> labels;
    for (int k = 0; k < kSubjects; ++k) {
        auto *label = new QLabel(QStringLiteral("1"));
        label->setFont(style::numberFont());
        label->setFixedSize(120, 56);
        grid->addWidget(label, k / 5, k % 5);
        labels << label;
    }
    window.setCentralWidget(content);
    showLikeTheProgram(window);

    std::mt19937 random(1);
    QList<double> cpu, passes;
    for (int run = 0; run < kRuns; ++run) {
        const double wallAtStart = wallSeconds(), cpuAtStart = processCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        PassPacer pacer(10);
        pacer.start(clock.elapsed());
        qint64 count = 0;
        while (clock.elapsed() < kSpinMilliseconds) {
            ++count;
            for (QLabel *label : labels)
                label->setText(QString::number(random() % 500 + 1));
            CAKAJ(pacer.millisecondsToWait(clock.elapsed()));
        }
        const double wall = wallSeconds() - wallAtStart;
        cpu << (processCpuSeconds() - cpuAtStart) / wall;
        passes << double(count) / wall;
    }
    std::printf("bare Qt window, ten plain labels changing every pass: %.3f CPU s per s, %.1f passes/s\n",
                median(cpu), median(passes));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    useDesktopPlatform();
    QApplication app(argc, argv);
    style::installFontSubstitutions();

    reportBareWindow();

    TForm1 form;
    showLikeTheProgram(form);
    PaintCounter counter;
    for (int k = 1; k <= kSubjects; ++k)
        subjectControls(form, k).numberLabel->installEventFilter(&counter);

    std::printf("platform %s, window %dx%d\n", qPrintable(QGuiApplication::platformName()), form.width(),
                form.height());
    report(form, counter, "fresh cycle", 10, false);
    report(form, counter, "fresh cycle", 1, false);
    report(form, counter, "one number left", 10, true);
    return 0;
}
