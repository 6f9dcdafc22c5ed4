// Ends itself in the middle of a write, at a step chosen by the caller, through
// the writers' step seam: a process killed at that moment, not at a moment that
// timing happens to give.
//
//   kvz_write_kill_host copy FOLDER STEP
//       keeps the copy "Prvá" in FOLDER as a running program does, then writes
//       the copy "Druhá" over it and is killed at STEP of that write.
//   kvz_write_kill_host save FOLDER FILE STEP [nobody]
//       rewrites FILE with the record "Druhá" as Save does, its old content kept
//       by the backups in FOLDER, and is killed at STEP; "nobody" first becomes
//       the user nobody (who may not add files to FILE's folder).
// Not killed (STEP past the last step), it prints "STEPS <steps of the write>".
#include "files/generator_file.h"
#include "files/write_steps.h"
#include "recovery/recovery_store.h"
#include "recovery/rewrite_backups.h"
#include "support/copy_samples.h"

#include <QCoreApplication>
#include <cstdio>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <grp.h>
#include <unistd.h>
#endif

using namespace kvz;

namespace {

int g_killAt = 0;
int g_steps = 0;

void countStep()
{
    if (++g_steps == g_killAt) {
#ifdef Q_OS_WIN
        // An exit code QProcess counts as a crash, as a process ended from outside.
        ::TerminateProcess(::GetCurrentProcess(), 0xC000013A);
#else
        ::raise(SIGKILL);
#endif
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 4)
        return 2;
    const QString mode = args[1];
    const QString folder = args[2];

    if (mode == QLatin1String("copy")) {
        g_killAt = args[3].toInt();
        RecoveryStore store(folder);
        if (!store.claim() || !store.write(copyBytes(testing::sampleCopy(QStringLiteral("Prvá")))).ok)
            return 3;
        setWriteStepProbe(countStep);
        if (!store.write(copyBytes(testing::sampleCopy(QStringLiteral("Druhá")))).ok)
            return 4;
    } else if (mode == QLatin1String("save") && args.size() >= 5) {
        const QString file = args[3];
        g_killAt = args[4].toInt();
        if (args.size() >= 6 && args[5] == QLatin1String("nobody")) {
#ifdef Q_OS_WIN
            return 77;
#else
            constexpr uid_t kNobody = 65534;
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
                return 77;
#endif
        }
        RewriteBackups backups(folder);
        setWriteStepProbe(countStep);
        const FileWriteResult written =
            writeGeneratorFile(file, encodeRecord(testing::sampleRecord("Druhá")).bytes, &backups);
        if (!written.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(written.reason));
            return 4;
        }
    } else {
        return 2;
    }
    std::printf("STEPS %d\n", g_steps);
    return 0;
}
