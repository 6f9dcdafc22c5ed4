// Start-up of the program beside a bare maximized QMainWindow built into the
// same binary that shows ten labels in the program's number font, grown as the
// program grows its layout on this screen: wall time from launching the process to the first painted frame,
// the CPU the process spent until then, and the peak resident memory once it has
// settled. Each variant runs as a child process of this one, alternately, five
// times; the figures are medians with their range.
#include "window/program_start.h"
#include "window/tform1.h"
#include "app/application_identity.h"
#include "app/generator_constants.h"
#include "app/layout_scale.h"
#include "app/style_table.h"
#include "app/ui_texts.h"
#include "bench/support/process_figures.h"
#include "bench/support/window_setup.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace kvz;
using namespace kvz::bench;

namespace {

constexpr int kRuns = 5;
constexpr int kSettleMilliseconds = 1500;   // includes a tick of the clock

// In the child: reports the first paint of `window` once it has been flushed,
// then the peak memory after the window has settled, then quits.
class FirstFrameReporter : public QObject
{
public:
    FirstFrameReporter(QWidget *window, int reportFd)
        : m_window(window)
        , m_fd(reportFd)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            m_seen = true;
            // The frame reaches the screen when this paint round is flushed.
            QTimer::singleShot(0, this, [this] {
                write(QByteArray::number(processCpuSeconds(), 'f', 6));
                QTimer::singleShot(kSettleMilliseconds, this, [this] {
                    write(QByteArray::number(peakRssMiB(), 'f', 3));
                    QCoreApplication::exit(0);   // without the close query
                });
            });
        }
        return false;
    }

private:
    void write(const QByteArray &figure)
    {
        const QByteArray line = figure + '\n';
        if (::write(m_fd, line.constData(), size_t(line.size())) != line.size())
            qFatal("cannot report to the benchmark");
    }

    QWidget *m_window;
    int m_fd;
    bool m_seen = false;
};

void fillScreen(QWidget &window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.resize(screen->availableGeometry().size());
    window.showMaximized();
}

// The program's own start-up as main() does it: application, desktop identity,
// fonts, Slovak texts, main window, then the look for generators left behind.
int runProgram(int argc, char *argv[], int reportFd)
{
    setApplicationIdentity();
    QApplication application(argc, argv);
    prepareApplication(application);
    TForm1 form;
    FirstFrameReporter reporter(&form, reportFd);
    application.installEventFilter(&reporter);
    showMainWindow(form);
    return application.exec();
}

int runBareWindow(int argc, char *argv[], int reportFd)
{
    QApplication application(argc, argv);
    style::installFontSubstitutions();
    QMainWindow window;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double scale = layout_scale::scale(screen ? screen->availableGeometry().size() : QSize(),
                                             style::kDesignClientSize, layout_scale::kFitPercent);
    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    QFont font = style::numberFont();
    font.setPixelSize(qRound(font.pixelSize() * scale));
    for (int k = 0; k < kSubjects; ++k) {
        auto *label = new QLabel(QString::number(k + 1));
        label->setFont(font);
        grid->addWidget(label, k % 5, k / 5);
    }
    window.setCentralWidget(content);
    FirstFrameReporter reporter(&window, reportFd);
    application.installEventFilter(&reporter);
    fillScreen(window);
    return application.exec();
}

struct StartFigures
{
    double wallToFrame = 0;   // s, from launching to the first painted frame
    double cpuToFrame = 0;    // s of the child's CPU until then
    double peakRss = 0;       // MiB after settling
};

StartFigures launch(const char *self, const char *variant)
{
    int fds[2];
    if (pipe(fds) != 0)
        qFatal("pipe: %s", std::strerror(errno));
    const QByteArray fd = QByteArray::number(fds[1]);
    char *const args[] = {const_cast<char *>(self), const_cast<char *>("--child"), const_cast<char *>(variant),
                          const_cast<char *>(fd.constData()), nullptr};
    const double started = wallSeconds();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, args, environ) != 0)
        qFatal("cannot start %s", self);
    close(fds[1]);
    FILE *reports = fdopen(fds[0], "r");
    StartFigures figures;
    if (std::fscanf(reports, "%lf", &figures.cpuToFrame) != 1)
        qFatal("the %s child reported no frame", variant);
    figures.wallToFrame = wallSeconds() - started;
    if (std::fscanf(reports, "%lf", &figures.peakRss) != 1)
        qFatal("the %s child reported no memory", variant);
    std::fclose(reports);
    int status = 0;
    waitpid(pid, &status, 0);
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    useDesktopPlatform();
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        const int fd = std::atoi(argv[3]);
        return std::strcmp(argv[2], "program") == 0 ? runProgram(1, argv, fd) : runBareWindow(1, argv, fd);
    }

    // The program looks for generators left behind in its data folder: an empty
    // one of its own, so that the run neither reads nor leaves the user's.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QList<double> wall[2], cpu[2], rss[2];
    const char *variants[2] = {"bare", "program"};
    launch(argv[0], "bare");   // warms the file cache for both
    for (int run = 0; run < kRuns; ++run) {
        for (int v = 0; v < 2; ++v) {
            const StartFigures f = launch(argv[0], variants[v]);
            wall[v] << f.wallToFrame * 1000;
            cpu[v] << f.cpuToFrame * 1000;
            rss[v] << f.peakRss;
        }
    }
    std::printf("start-up to first painted frame, median [min-max] of %d runs: bare window %s ms, program %s ms, "
                "ratio %.2f (target <= 1.15)\n",
                kRuns, qPrintable(medianAndRange(wall[0], 0)), qPrintable(medianAndRange(wall[1], 0)),
                median(wall[1]) / median(wall[0]));
    std::printf("CPU until the first frame: bare window %s ms, program %s ms, ratio %.2f\n",
                qPrintable(medianAndRange(cpu[0], 0)), qPrintable(medianAndRange(cpu[1], 0)),
                median(cpu[1]) / median(cpu[0]));
    std::printf("peak RSS after start-up: bare window %s MiB, program %s MiB, difference %+.1f MiB (target <= +4)\n",
                qPrintable(medianAndRange(rss[0], 1)), qPrintable(medianAndRange(rss[1], 1)),
                median(rss[1]) - median(rss[0]));
    return 0;
}
