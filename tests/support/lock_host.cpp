// Holds the lock of a generator file as an open window does, until it is
// killed: the lock a crashed instance leaves behind.
//
//   kvz_lock_host OWNFOLDER FILE
// prints the outcome of the lock ("Locked", "TakenElsewhere", "OddPlace",
// "NotPossible") on a line of its own and waits.
#include "files/generator_file_lock.h"

#include <QCoreApplication>
#include <cstdio>

using namespace kvz;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 3)
        return 2;
    GeneratorFileLock lock(args[1]);
    const char *names[] = {"Locked", "TakenElsewhere", "OddPlace", "NotPossible"};
    std::printf("%s\n", names[static_cast<int>(lock.lock(args[2]))]);
    std::fflush(stdout);
    return application.exec();
}
