// How fast and how cheaply the START loop spins: ten active subjects, range
// 1..500, repetition forbidden with 499 numbers of every cycle used, 3 s.
#include "app/style_table.h"
#include "app/tform1.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kvz::style::installFontSubstitutions();

    TForm1 form;
    form.resize(1200, 760);
    form.show();
    form.GroupBox2->show();
    form.GroupBox3->show();
    form.subject(10).countButton->setChecked(true);
    form.RadioButton2->setChecked(true);
    for (int k = 1; k <= kvz::kSubjects; ++k) {
        const kvz::SubjectControls &s = form.subject(k);
        s.fromEdit->setText(QStringLiteral("1"));
        s.toEdit->setText(QStringLiteral("500"));
        s.activeBox->setChecked(true);
        kvz::SubjectDraw &draw = form.state().draw(k);
        draw.counter = 499;
        int i = 0;
        for (int n = 1; n <= 500; ++n)
            if (n != 17 * k)
                draw.setEntry(++i, n);
    }
    QApplication::processEvents();

    constexpr int kSeconds = 3;
    QElapsedTimer wall;
    double cpuAtStart = 0;
    qint64 passesAtStart = 0;
    QTimer::singleShot(0, &form, [&] {
        wall.start();
        cpuAtStart = cpuSeconds();
        passesAtStart = form.drawPassCount();
    });
    QTimer::singleShot(kSeconds * 1000, &form, [&] { form.Button2Click(); });
    form.Button1Click();

    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuAtStart;
    const qint64 passes = form.drawPassCount() - passesAtStart;
    std::printf("spin: %lld passes in %.2f s wall = %.1f passes/s (target >= 90)\n", static_cast<long long>(passes),
                seconds, double(passes) / seconds);
    std::printf("spin: %.3f CPU s in %.2f s wall = %.3f CPU s per s (target <= 0.05)\n", cpu, seconds, cpu / seconds);
    return 0;
}
