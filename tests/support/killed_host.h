#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kvz::testing {

// What a main window in a process of its own left when it was killed.
struct KilledHost
{
    bool stopped = false;   // it said "STOPPED" before the kill
    bool crashed = false;   // the kill ended it, nothing else
    QByteArray snapshot;    // the line it wrote just before "STOPPED"
};

// Starts `host` (kvz_recovery_host) with `arguments` (FOLDER [FILE]) and HOME
// and the data folder in `home`, waits until it has drawn and said
// "STOPPED", and kills it. With `pendingJournals`, its window journals its
// draws and keeps the journals of generators not saved yet there.
KilledHost runAndKillHost(const QString &host, const QString &home, const QStringList &arguments,
                          const QString &pendingJournals = QString());

} // namespace kvz::testing
