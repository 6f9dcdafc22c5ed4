/*
 * Starts a host program with a scratch HOME and data folder, reads its standard output line by
 * line until it says STOPPED or two minutes pass, then kills it and reports what it saw.
 */
#include "support/killed_host.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

namespace kvz::testing {

KilledHost runAndKillHost(const QString &host, const QString &home, const QStringList &arguments,
                          const QString &pendingJournals)
{
    // The host inherits the test's own environment, with HOME and XDG_DATA_HOME pointed into
    // `home` and the offscreen platform so that it needs no display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home).filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!pendingJournals.isEmpty())
        environment.insert(QStringLiteral("KVZ_HOST_JOURNAL"), pendingJournals);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(host, arguments);
    KilledHost killed;
    // A host that cannot be started gives a result with every field at its default.
    if (!process.waitForStarted())
        return killed;

    QByteArray line;
    QElapsedTimer waited;
    waited.start();
    // The two-minute limit bounds the whole read; each pass waits at most one second for output,
    // so a silent host is checked again instead of blocking the loop.
    while (line != "STOPPED" && waited.elapsed() < 120'000) {
        if (!process.canReadLine() && !process.waitForReadyRead(1000))
            continue;
        // Each new line first moves the previous one into snapshot, so when STOPPED arrives,
        // snapshot holds the line printed just before it.
        while (process.canReadLine() && line != "STOPPED") {
            killed.snapshot = line;
            line = process.readLine().trimmed();
        }
    }
    killed.stopped = line == "STOPPED";
    // The copy for a restart is written after the last change settles.
    QTest::qWait(500);
    process.kill();
    process.waitForFinished();
    killed.crashed = process.exitStatus() == QProcess::CrashExit;
    return killed;
}

} // namespace kvz::testing
