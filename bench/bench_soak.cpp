// Resident memory of the real main window over a long exam day: ten subjects,
// repetition forbidden, 300 START/STOP cycles, CLEAR, 300 more, CLEAR, with
// the draw journal and the copy for a restart written as the program writes
// them (into a scratch folder). The figure after each phase, both as the
// system sees it and after the allocator has given its free pages back
// (malloc_trim), and the heap in use (mallinfo2), so that what is kept tells
// from what is only not returned. Target: less than 1 MiB more after the
// second CLEAR than after the first round. KVZ_SOAK_CYCLES sets the cycles of
// a phase; the program ends without tearing the window down, so that a heap
// profiler (heaptrack) lists what is still held at the end by where it was
// allocated: compare a run of 20 cycles with one of 300.
#include "app/style_table.h"
#include "journal/draw_journal.h"
#include "window/tform1.h"
#include "bench/support/process_figures.h"
#include "bench/support/window_setup.h"
#include "tests/support/scripted_prompts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

using namespace kvz;
using namespace kvz::bench;

namespace {

constexpr int kSpinMilliseconds = 20;

void settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void cycles(TForm1 &form, int count)
{
    for (int c = 0; c < count; ++c) {
        QTimer::singleShot(kSpinMilliseconds, &form, [&form] { form.Button2Click(); });
        form.Button1Click();
        settle();
    }
}

void clear(TForm1 &form, testing::ScriptedPrompts &prompts)
{
    prompts.answers << true;
    form.Button3Click();
    settle();
}

struct Figures
{
    double resident = 0;
    double trimmed = 0;
    double heap = 0;
};

Figures print(const char *phase, TForm1 &form)
{
    const QString journal = form.journal()->keeper().path();
    // The copy for a restart is written on a thread of its own: its buffers are not what stays.
    QTest::qWait(3000);
    Figures f;
    f.resident = residentMiB();
    malloc_trim(0);
    f.trimmed = residentMiB();
    // KVZ_SOAK_SMAPS=<prefix> keeps the memory map of each phase, to see which mapping grows.
    if (qEnvironmentVariableIsSet("KVZ_SOAK_SMAPS")) {
        static int phaseNumber = 0;
        QFile map(QStringLiteral("/proc/self/smaps"));
        QFile kept(qEnvironmentVariable("KVZ_SOAK_SMAPS") + QString::number(++phaseNumber));
        if (map.open(QIODevice::ReadOnly) && kept.open(QIODevice::WriteOnly))
            kept.write(map.readAll());
    }
    const struct mallinfo2 heap = mallinfo2();
    f.heap = double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
    std::printf("%-26s resident %7.2f MiB, after malloc_trim %7.2f MiB, heap in use %7.2f MiB, journal %5.2f MiB\n",
                phase, f.resident, f.trimmed, f.heap, double(QFileInfo(journal).size()) / (1024 * 1024));
    std::fflush(stdout);
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    useDesktopPlatform();
    QApplication app(argc, argv);
    style::installFontSubstitutions();
    QTemporaryDir scratch;

    TForm1 form;
    auto scripted = std::make_unique<testing::ScriptedPrompts>();
    testing::ScriptedPrompts &prompts = *scripted;
    form.setPrompts(std::move(scripted));
    showLikeTheProgram(form);
    form.startJournal(scratch.filePath(QStringLiteral("dennik")));
    form.startRecovery(scratch.filePath(QStringLiteral("obnova")));
    openGenerator(form, kSubjects, true);

    const int count = qEnvironmentVariableIsSet("KVZ_SOAK_CYCLES") ? qEnvironmentVariableIntValue("KVZ_SOAK_CYCLES") : 300;
    // A first short round, so that fonts, caches and pools are there before counting.
    cycles(form, 20);
    clear(form, prompts);
    const Figures start = print("20 cycles and CLEAR", form);
    cycles(form, count);
    print(qPrintable(QStringLiteral("%1 cycles").arg(count)), form);
    clear(form, prompts);
    const Figures first = print("CLEAR", form);
    cycles(form, count);
    print(qPrintable(QStringLiteral("%1 more cycles").arg(count)), form);
    clear(form, prompts);
    const Figures second = print("the second CLEAR", form);
    std::printf("growth over the day: resident %+.2f MiB, after malloc_trim %+.2f MiB, heap %+.2f MiB "
                "(target < 1 MiB)\n",
                second.resident - start.resident, second.trimmed - start.trimmed, second.heap - start.heap);
    std::printf("growth from the first CLEAR to the second: resident %+.2f MiB, after malloc_trim %+.2f MiB, "
                "heap %+.2f MiB\n",
                second.resident - first.resident, second.trimmed - first.trimmed, second.heap - first.heap);
    std::fflush(stdout);
    scratch.remove();
    _exit(0);   // what is held now is what a heap profiler lists

}
