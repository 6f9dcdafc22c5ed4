#pragma once

#include <QByteArray>
#include <QString>

namespace kvz {

// What a copy for a restart carries of the draw journal, so that a restore
// continues the journal the generator was writing: where it is, how much of it
// is on the disk, and the entries that could not be written yet.
struct JournalCarry
{
    QString path;          // empty when the copy knows of no journal
    bool pending = false;  // a journal of a generator not saved yet, in the program's own folder
    qint64 onDisk = 0;     // bytes of it known to be on the disk
    QByteArray waiting;    // whole lines that follow them and could not be written yet

    bool isEmpty() const { return path.isEmpty(); }
    bool operator==(const JournalCarry &) const = default;
};

} // namespace kvz
