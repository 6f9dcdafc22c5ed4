// Speed of writing and reading a generator file record with every text filled,
// against a plain copy of the same number of bytes in the same run.
// Target: encoding and decoding each take at most 3 times as long as the copy.

#include "files/record_codec.h"

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace kvz;

namespace {

// An even count: the median taken is the element at index 75, the upper of the two middle ones.
constexpr int kRuns = 150;
constexpr double kTargetRatio = 3.0;

TGeneratorRecord fullRecord()
{
    TGeneratorRecord r;
    r.RADIOB1 = true;
    r.RADIOB2 = "10";
    QByteArray name;
    // Each "Štátnicová skúška " adds 23 UTF-8 bytes, so the loop stops after nine copies, at 207
    // bytes.
    while (name.size() < 205)
        name += "Štátnicová skúška ";
    for (int k = 1; k <= kSubjects; ++k) {
        TGeneratorSubject &s = r.subject(k);
        s.from = "00001";
        s.to = "00500";
        s.name = name;
        s.active = true;
        s.history.reserve(500);
        s.history.append("1,22,");
        for (int i = 2; i <= 500; ++i)
            s.history.append(i % 50 == 0 ? QByteArray("---") : QByteArray::number(i % 500 + 1));
        r.kon(k) = 500;
        for (int n = 1; n <= kQuestions; ++n) {
            QByteArray text = QByteArray::number(n) + ": Vysvetlite význam pojmu č. " + QByteArray::number(n);
            // Grows in 7-byte steps past 255; setText then cuts it back to 255 bytes on a
            // character boundary.
            while (text.size() < 255)
                text += " ďalej";
            r.RADIOB65.setText(k, n, text);
        }
    }
    r.RADIOB63 = 45366.0;
    r.RADIOB64 = 0.75;
    r.RADIOB67 = true;
    return r;
}

// Median time of one call, in microseconds.
double medianMicroseconds(const std::function<void()> &operation)
{
    operation();   // warm up caches and buffers
    std::vector<double> times;
    times.reserve(kRuns);
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    // Places the median without sorting the rest of the times.
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

// Every timed call writes one byte of its result here. Because the variable is volatile, the
// compiler must keep each write, and with it the work that produces the byte.
volatile char g_sink;

} // namespace

int main()
{
    const TGeneratorRecord record = fullRecord();
    const QByteArray file = encodeRecord(record).bytes;
    // A record of another size would make the comparison with the copy unequal, so the bench
    // stops.
    if (file.size() != record_layout::kRecordSize) {
        std::fprintf(stderr, "the record did not encode\n");
        return 1;
    }

    // Allocated once outside the timing, so the copy runs measure memcpy alone.
    QByteArray copy(record_layout::kRecordSize, '\0');
    const double memcpyTime = medianMicroseconds([&] {
        std::memcpy(copy.data(), file.constData(), size_t(file.size()));
        g_sink = copy.at(12345);
    });

    // The same buffer, and below the same record, is passed to every run, unlike encodeRecord and
    // decodeLastRecord, which return new objects each time.
    QByteArray buffer;
    const double encodeIntoTime = medianMicroseconds([&] {
        encodeRecordInto(record, buffer);
        g_sink = buffer.at(12345);
    });
    const double encodeTime = medianMicroseconds([&] { g_sink = encodeRecord(record).bytes.at(12345); });

    TGeneratorRecord target;
    const double decodeIntoTime = medianMicroseconds([&] {
        decodeLastRecordInto(file, target);
        // Reading subject 10's name ties the timing to the decoded result.
        g_sink = target.subject(10).name.at(0);
    });
    const double decodeTime = medianMicroseconds([&] {
        g_sink = decodeLastRecord(file).record.subject(10).name.at(0);
    });

    std::printf("generator record codec: %lld bytes, every text filled, median of %d runs\n",
                static_cast<long long>(record_layout::kRecordSize), kRuns);
    std::printf("  %-40s %9.1f us\n", "memcpy of the same bytes", memcpyTime);
    // Ratio to the copy, checked against 3: for example, 400 us of memcpy and 1000 us of encoding
    // give 2.50x, which is met.
    auto row = [&](const char *what, double time) {
        std::printf("  %-40s %9.1f us  %5.2fx memcpy  %s\n", what, time, time / memcpyTime,
                    time / memcpyTime <= kTargetRatio ? "(target <= 3x met)" : "(target <= 3x MISSED)");
    };
    row("encode into a kept buffer", encodeIntoTime);
    row("decode into a kept record", decodeIntoTime);
    std::printf("  with fresh memory each time (for reference):\n");
    row("encode to a new byte array", encodeTime);
    row("decode to a new record", decodeTime);
    return 0;
}
