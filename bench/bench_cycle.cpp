// CPU of one START/STOP cycle of the real main window (ten subjects, about
// 30 ms of spinning, repetition forbidden, range 1..500) when every history
// list already holds 10, 100 or 1000 items. The cost of a draw must not grow
// with the archive. Medians over three runs of 15 cycles.
#include "app/subject_controls.h"
#include "app/style_table.h"
#include "window/tform1.h"
#include "tests/support/window_controls.h"
#include "bench/support/process_figures.h"
#include "bench/support/window_setup.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <cstdio>

using namespace kvz;
using namespace kvz::testing;
using namespace kvz::bench;

namespace {

constexpr int kRuns = 3;
constexpr int kCycles = 15;
constexpr int kSpinMilliseconds = 30;

void fillHistories(TForm1 &form, int items)
{
    QStringList numbers;
    for (int i = 0; i < items; ++i)
        numbers << QString::number(1 + (i * 37) % 500);
    for (int k = 1; k <= kSubjects; ++k) {
        QListWidget *list = subjectControls(form, k).historyList;
        list->clear();
        list->addItems(numbers);
        list->scrollToItem(list->item(list->count() - 1), QAbstractItemView::PositionAtTop);
    }
    QApplication::processEvents();
}

// CPU of one cycle, including the repaints and layouts it leaves behind.
double cycleCpu(TForm1 &form)
{
    const double before = processCpuSeconds();
    QTimer::singleShot(kSpinMilliseconds, &form, [&form] { form.Button2Click(); });
    form.Button1Click();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    return processCpuSeconds() - before;
}

double medianCycleCpu(TForm1 &form, int items)
{
    QList<double> runMedians;
    for (int run = 0; run < kRuns; ++run) {
        fillHistories(form, items);
        form.generator().state().clearCounters();
        QList<double> cycles;
        for (int c = 0; c < kCycles; ++c)
            cycles << cycleCpu(form);
        runMedians << median(cycles);
    }
    return median(runMedians);
}

} // namespace

int main(int argc, char *argv[])
{
    useDesktopPlatform();
    QApplication app(argc, argv);
    style::installFontSubstitutions();

    TForm1 form;
    showLikeTheProgram(form);
    openGenerator(form, kSubjects, true);

    const int sizes[] = {10, 100, 1000};
    double cpu[3] = {};
    for (int i = 0; i < 3; ++i) {
        cpu[i] = medianCycleCpu(form, sizes[i]) * 1000;
        std::printf("START/STOP cycle with %d items per list: %.1f ms CPU\n", sizes[i], cpu[i]);
        std::fflush(stdout);
    }
    std::printf("START/STOP cycle, 1000 items per list against 100: ratio %.2f (target <= 1.1)\n", cpu[2] / cpu[1]);
    return 0;
}
