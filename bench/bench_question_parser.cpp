// Speed of the question-list parser: 500 questions of 250 bytes of Slovak text,
// parsed from ready UTF-8 lines and along the whole confirm path (editor text to
// lines, parse, row written). Target: at least 50 MB/s for the parse.
//
// The parse figure includes making the 500 result texts. When the previous run's
// texts are freed, glibc may hand that memory back to the system and fault it in
// again on the next run; on a busy machine the parse median then varies between
// about 0.7 and 2 ns per byte.
#include "app/generator_state.h"
#include "app/utf8_cut.h"
#include "results/question_list_parser.h"
#include "results/question_texts.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kQuestionCount = 500;
constexpr int kLineBytes = 250;
constexpr qint64 kWarmUpMilliseconds = 300;   // lets the processor reach its speed
constexpr int kRuns = 200;
constexpr double kTargetMBps = 50.0;

QList<QByteArray> questionLines()
{
    const QByteArray words = QStringLiteral(
        "Vysvetlite princíp činnosti zariadenia, uveďte jeho súčasti, výhody a nevýhody; "
        "porovnajte ho s ďalšími riešeniami a zhodnoťte účinnosť, spoľahlivosť a bezpečnosť. ").toUtf8();
    QList<QByteArray> lines;
    for (int i = 1; i <= kQuestionCount; ++i) {
        QByteArray line = QByteArray::number(i) + ") ";
        while (line.size() < kLineBytes + 4)
            line += words;
        line.truncate(kvz::utf8PrefixLength(line, kLineBytes));
        while (line.size() < kLineBytes)
            line += '.';
        lines.append(line);
    }
    return lines;
}

template<typename Run>
double medianNanoseconds(Run run)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kWarmUpMilliseconds)
        run();
    std::vector<qint64> times;
    for (int i = 0; i < kRuns; ++i) {
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return static_cast<double>(times[times.size() / 2]);
}

void report(const char *what, double nanoseconds, qsizetype bytes)
{
    const double mbps = static_cast<double>(bytes) / nanoseconds * 1000.0;   // 10^6 bytes per second
    std::printf("%-34s %9.1f us  %6.2f ns/byte  %8.1f MB/s\n", what, nanoseconds / 1000.0,
                nanoseconds / static_cast<double>(bytes), mbps);
}

} // namespace

int main()
{
    const QList<QByteArray> lines = questionLines();
    qsizetype bytes = 0;
    for (const QByteArray &line : lines)
        bytes += line.size();
    QString editorText;
    for (const QByteArray &line : lines)
        editorText += QString::fromUtf8(line) + u'\n';
    editorText.chop(1);

    std::printf("%d questions, %lld bytes of UTF-8, median of %d runs\n", kQuestionCount,
                static_cast<long long>(bytes), kRuns);

    int found = 0;
    const double parse = medianNanoseconds([&] { found = kvz::parseQuestionList(lines).found; });
    report("parse (UTF-8 lines)", parse, bytes);

    kvz::GeneratorState state;
    QString toText;
    const double confirm = medianNanoseconds(
        [&] { toText = kvz::applyQuestionList(state, 1, kvz::questionListLines(editorText)); });
    report("confirm (editor text to row)", confirm, bytes);

    if (found != kQuestionCount || toText != QStringLiteral("500")) {
        std::printf("unexpected result: found %d, to edit %s\n", found, qPrintable(toText));
        return 1;
    }
    const double mbps = static_cast<double>(bytes) / parse * 1000.0;
    std::printf("parse target %.0f MB/s: %s\n", kTargetMBps, mbps >= kTargetMBps ? "met" : "NOT met");
    return 0;
}
