#pragma once

#include "recovery/recovery_copy.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace kvz {

class RecoveryStore;

// Writes copies of the generator to the store on a thread of its own, so that
// the window never waits for encoding or for the disk. Writes are coalesced:
// a generator handed over while another is being written waits, and a newer one
// replaces the one that waits. A write refused for a moment is tried again
// before it is reported as failed.
class RecoveryWriter : public QObject
{
    Q_OBJECT

public:
    explicit RecoveryWriter(RecoveryStore &store, QObject *parent = nullptr);
    ~RecoveryWriter() override;   // finishes what was handed over

    void submit(RecoveryCopy copy);
    // Returns once nothing waits and nothing is being written.
    void waitUntilIdle();
    // Forgets a generator that waits and returns once the write under way is done.
    void cancelAndWait();

signals:
    // Emitted on the writer's thread; connect with a queued or automatic connection.
    void written();
    void failed(const QString &reason);

private:
    void run();
    void writeJob(const RecoveryCopy &copy);

    RecoveryStore &m_store;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<RecoveryCopy> m_waiting;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace kvz
