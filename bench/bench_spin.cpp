// What the spinning START loop costs on the real main window, maximized on the
// screen of the run: CPU of the whole process per wall second, passes per
// second and frames the number labels paint per second, for a fresh no-repeat
// cycle of ten subjects (the numbers change every pass), range 1..500,
// repetition forbidden. Beside it, in the same run and alternating with it,
// what a bare maximized Qt window costs at the same pace when ten plain labels
// in the program's number font, grown to the layout's scale, change every pass:
// the floor that Qt's painting on this display sets for ten changing numbers.
// Then one subject, and a cycle with one number left (the same number every
// pass). Medians of five runs of three seconds, with their range.
#include "app/subject_controls.h"
#include "app/style_table.h"
#include "window/program_start.h"
#include "window/tform1.h"
#include "tests/support/window_controls.h"
#include "engine/cakaj.h"
#include "engine/pass_pacer.h"
#include "bench/support/process_figures.h"
#include "bench/support/window_setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <random>

using namespace kvz;
using namespace kvz::testing;
using namespace kvz::bench;

namespace {

constexpr int kRuns = 5;
constexpr int kSpinMilliseconds = 3000;

// Counts the paint events of one number label: the frames the spin shows.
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
    QList<double> cpu, passes, frames;
};

void spinOnce(TForm1 &form, const PaintCounter &counter, SpinFigures &figures)
{
    double wallAtStart = 0, cpuAtStart = 0;
    qint64 passesAtStart = 0, paintsAtStart = 0;
    QTimer::singleShot(0, &form, [&] {
        wallAtStart = wallSeconds();
        cpuAtStart = processCpuSeconds();
        passesAtStart = form.drawPassCount();
        paintsAtStart = counter.paints;
    });
    QTimer::singleShot(kSpinMilliseconds, &form, [&] {
        const double wall = wallSeconds() - wallAtStart;
        figures.cpu << (processCpuSeconds() - cpuAtStart) / wall;
        figures.passes << double(form.drawPassCount() - passesAtStart) / wall;
        figures.frames << double(counter.paints - paintsAtStart) / wall;
        form.Button2Click();
    });
    form.Button1Click();
}

// Every subject has recorded all numbers of 1..500 but one in this cycle.
void useAllButOneNumber(TForm1 &form)
{
    for (int k = 1; k <= kSubjects; ++k) {
        SubjectDraw &draw = form.generator().state().draw(k);
        draw.counter = 499;
        int i = 0;
        for (int n = 1; n <= 500; ++n)
            if (n != 17 * k)
                draw.setEntry(++i, n);
    }
}

// Ten plain labels spread over a bare maximized window, each given a new number
// at every pass of a loop paced like the program's.
class BareWindow
{
public:
    explicit BareWindow(double scale)
    {
        auto *content = new QWidget;
        auto *grid = new QGridLayout(content);
        QFont font = style::numberFont();
        font.setPixelSize(qRound(font.pixelSize() * scale));
        for (int k = 0; k < kSubjects; ++k) {
            auto *label = new QLabel(QStringLiteral("1"));
            label->setFont(font);
            label->setFixedSize(qRound(102 * scale), qRound(56 * scale));
            grid->addWidget(label, k % 5, k / 5);
            m_labels << label;
        }
        m_window.setCentralWidget(content);
    }

    QWidget &window() { return m_window; }

    void spinOnce(SpinFigures &figures)
    {
        PaintCounter counter;
        m_labels.first()->installEventFilter(&counter);
        const double wallAtStart = wallSeconds(), cpuAtStart = processCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        PassPacer pacer(10);
        pacer.start(clock.elapsed());
        qint64 count = 0;
        while (clock.elapsed() < kSpinMilliseconds) {
            ++count;
            for (QLabel *label : m_labels)
                label->setText(QString::number(m_random() % 500 + 1));
            CAKAJ(pacer.millisecondsToWait(clock.elapsed()));
        }
        const double wall = wallSeconds() - wallAtStart;
        figures.cpu << (processCpuSeconds() - cpuAtStart) / wall;
        figures.passes << double(count) / wall;
        figures.frames << double(counter.paints) / wall;
        m_labels.first()->removeEventFilter(&counter);
    }

private:
    QMainWindow m_window;
    QList<QLabel *> m_labels;
    std::mt19937 m_random{1};
};

void bringUp(QWidget &window)
{
    showLikeTheProgram(window);
}

void printSpin(const char *what, const SpinFigures &f, double refresh, bool withTargets = true)
{
    if (!withTargets) {
        std::printf("  %s: %s CPU s per s, %s passes/s, %s frames/s\n", what, qPrintable(medianAndRange(f.cpu, 3)),
                    qPrintable(medianAndRange(f.passes, 1)), qPrintable(medianAndRange(f.frames, 1)));
        return;
    }
    std::printf("  %s: %s CPU s per s, %s passes/s (target >= 95), %s frames/s (target <= %.0f, the refresh rate)\n",
                what, qPrintable(medianAndRange(f.cpu, 3)), qPrintable(medianAndRange(f.passes, 1)),
                qPrintable(medianAndRange(f.frames, 1)), refresh);
}

} // namespace

int main(int argc, char *argv[])
{
    useDesktopPlatform();
    QApplication app(argc, argv);
    prepareApplication(app);   // fonts, texts and icons as the program has them

    const QScreen *screen = QGuiApplication::primaryScreen();
    const double refresh = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
    TForm1 form;
    bringUp(form);
    PaintCounter counter;
    subjectControls(form, 1).numberLabel->installEventFilter(&counter);
    openGenerator(form, 10, true);
    BareWindow bare(form.layoutScale());
    std::printf("platform %s, screen %dx%d at %.0f Hz, main window %dx%d, layout scale %.2f\n",
                qPrintable(QGuiApplication::platformName()), screen ? screen->size().width() : 0,
                screen ? screen->size().height() : 0, refresh, form.width(), form.height(), form.layoutScale());

    // The program and the bare window take turns, so that both meet the same load.
    SpinFigures program, floor;
    for (int run = 0; run < kRuns; ++run) {
        form.hide();
        bringUp(bare.window());
        bare.spinOnce(floor);
        bare.window().hide();
        bringUp(form);
        form.generator().state().clearCounters();
        spinOnce(form, counter, program);
    }
    std::printf("spin, fresh cycle, 10 subjects, median [min-max] of %d runs:\n", kRuns);
    printSpin("program", program, refresh);
    printSpin("bare window, ten labels changing every pass", floor, refresh, false);
    std::printf("  ratio program / bare window: %.2f (target <= 0.6)\n", median(program.cpu) / median(floor.cpu));
    std::fflush(stdout);

    for (const auto &[subjects, nearlyExhausted] : {std::pair{1, false}, std::pair{10, true}}) {
        openGenerator(form, subjects, true);
        SpinFigures f;
        for (int run = 0; run < kRuns; ++run) {
            if (nearlyExhausted)
                useAllButOneNumber(form);
            else
                form.generator().state().clearCounters();
            spinOnce(form, counter, f);
        }
        std::printf("spin, %s, %d subject(s):\n", nearlyExhausted ? "one number left" : "fresh cycle", subjects);
        printSpin("program", f, refresh);
        std::fflush(stdout);
    }
    return 0;
}
