// What the recovery copy costs the window after STOP, and how soon the copy is
// on disk: a generator with every file field filled (ten subjects, 500 history
// items each, 5000 question texts), in a real main window.
// Target: the window's thread spends at most 50 ms per copy; the copy is on
// disk within 1 s of STOP.
#include "app/style_table.h"
#include "window/tform1.h"
#include "tests/support/window_controls.h"
#include "recovery/recovery_store.h"
#include "recovery/recovery_writer.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kvz;
using namespace kvz::testing;

namespace {

constexpr int kRuns = 15;

void fillWindow(TForm1 &form)
{
    control<QGroupBox>(form, "GroupBox2")->show();
    control<QGroupBox>(form, "GroupBox3")->show();
    subjectControls(form, 10).countButton->setChecked(true);
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = subjectControls(form, k);
        s.fromEdit->setText(QStringLiteral("1"));
        s.toEdit->setText(QStringLiteral("500"));
        s.nameEdit->setText(QStringLiteral("Štátnicová skúška %1").arg(k));
        s.activeBox->setChecked(true);
        QStringList items;
        for (int i = 1; i <= 500; ++i)
            items << QString::number((i * 37 + k) % 500 + 1);
        s.historyList->addItems(items);
        for (int n = 1; n <= kQuestions; ++n) {
            QByteArray text = QByteArray::number(n) + ": Vysvetlite význam pojmu č. " + QByteArray::number(n);
            while (text.size() < 250)
                text += " ďalej";
            form.generator().state().OTAZKYX.setText(k, n, text.left(255));
        }
        form.generator().state().kon(k) = kQuestions;
    }
    form.generator().setOpen(true);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    style::installFontSubstitutions();

    TForm1 form;
    form.resize(1200, 760);
    form.show();
    fillWindow(form);
    QApplication::processEvents();

    QTemporaryDir dir;
    RecoveryStore store(dir.path());
    if (!store.claim()) {
        std::printf("recovery: folder unusable: %s\n", qPrintable(store.errorString()));
        return 1;
    }
    RecoveryWriter writer(store);

    // The window's part of a copy (reading the controls) and the time until the copy is on disk.
    std::vector<double> windowMs;
    std::vector<double> onDiskMs;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer clock;
        clock.start();
        RecoveryCopy copy;
        copy.record = form.generatorRecord();
        copy.written = QDateTime::currentDateTime();
        writer.submit(std::move(copy));
        windowMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        writer.waitUntilIdle();
        onDiskMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // Baseline: one plain copy of the same number of bytes to disk in the same run.
    std::vector<double> plainMs;
    const QByteArray bytes(5'152'352, 'x');
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer clock;
        clock.start();
        writeGeneratorFile(dir.filePath(QStringLiteral("plain.bin")), bytes);
        plainMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("recovery: window's thread per copy: median %.1f ms (target <= 50)\n", median(windowMs));
    std::printf("recovery: STOP to copy on disk:     median %.1f ms, worst %.1f ms (target <= 1000)\n",
                median(onDiskMs), *std::max_element(onDiskMs.begin(), onDiskMs.end()));
    std::printf("recovery: plain 5 MB atomic write:   median %.1f ms (baseline)\n", median(plainMs));
    return 0;
}
