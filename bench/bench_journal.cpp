// What the draw journal costs a long day: a generator of ten subjects whose
// entries carry whole question texts, 3,000 draws appended to a journal on
// disk. Prints the time of an append as the day goes on, the bytes the keeper
// holds and the process's peak memory.
// Target: an append stays under 5 ms at the end of the day; the keeper holds
// the journal once, about its size on disk.
#include "bench/support/process_figures.h"
#include "journal/journal_keeper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

using namespace kvz;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    constexpr int kDraws = 3000;
    QTemporaryDir dir;
    JournalKeeper keeper(dir.filePath(QStringLiteral("pending")));
    QDateTime moment = QDateTime::currentDateTime();
    keeper.startNew(moment);
    const QString path = dir.filePath(QStringLiteral("den.kvz"));
    keeper.saved(path, "subor", {}, moment);

    const double rssBefore = bench::peakRssMiB();
    HistoryLists lists;
    QList<double> early;
    QList<double> late;
    for (int draw = 1; draw <= kDraws; ++draw) {
        StopRecord stop;
        stop.count = kSubjects;
        stop.passes = 1000;
        stop.candidate = QStringLiteral("Študent %1").arg(draw);
        HistoryLists after = lists;
        for (int k = 1; k <= kSubjects; ++k) {
            const QString number = QString::number((draw * 7 + k) % 500 + 1);
            StopSubject &s = stop.subjects[static_cast<size_t>(k - 1)];
            s = {QStringLiteral("Štátnicová skúška %1").arg(k), QStringLiteral("1"), QStringLiteral("500"), true,
                 number, number + QStringLiteral(": ") + QString(240, u'ž')};
            after[static_cast<size_t>(k - 1)] << number;
        }
        moment = moment.addSecs(30);
        QElapsedTimer timer;
        timer.start();
        keeper.recordStop(stop, after, moment);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        lists = after;
        if (draw <= 100)
            early << ms;
        else if (draw > kDraws - 100)
            late << ms;
    }
    const qint64 onDisk = QFileInfo(keeper.path()).size();
    std::printf("journal: %d draws of %d subjects, %.1f MiB on disk\n", kDraws, kSubjects, double(onDisk) / 1048576.0);
    std::printf("append, first 100 draws: %s ms\n", qPrintable(bench::medianAndRange(early, 3)));
    std::printf("append, last 100 draws:  %s ms\n", qPrintable(bench::medianAndRange(late, 3)));
    std::printf("keeper holds: %.1f MiB (the journal once)\n", double(keeper.bytes().size()) / 1048576.0);
    std::printf("peak memory: %.1f MiB before the day, %.1f MiB after\n", rssBefore, bench::peakRssMiB());
    return 0;
}
