#include "recovery/recovery_writer.h"

#include "recovery/recovery_store.h"

namespace kvz {

namespace {

// About one and a half seconds in all, on the writer's own thread.
constexpr std::chrono::milliseconds kRetryPauses[] = {std::chrono::milliseconds(50), std::chrono::milliseconds(100),
                                                      std::chrono::milliseconds(200), std::chrono::milliseconds(400),
                                                      std::chrono::milliseconds(800)};

} // namespace

RecoveryWriter::RecoveryWriter(RecoveryStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_thread([this] { run(); })
{
}

RecoveryWriter::~RecoveryWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void RecoveryWriter::submit(RecoveryCopy copy)
{
    {
        std::lock_guard lock(m_mutex);
        m_waiting = std::move(copy);
    }
    m_changed.notify_all();
}

void RecoveryWriter::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_busy && !m_waiting; });
}

void RecoveryWriter::cancelAndWait()
{
    std::unique_lock lock(m_mutex);
    m_waiting.reset();
    m_changed.wait(lock, [this] { return !m_busy; });
}

void RecoveryWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || m_waiting; });
        if (!m_waiting)
            return;   // stopping, and everything handed over is written
        RecoveryCopy copy = std::move(*m_waiting);
        m_waiting.reset();
        m_busy = true;
        lock.unlock();
        writeJob(copy);
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

void RecoveryWriter::writeJob(const RecoveryCopy &copy)
{
    const QByteArray bytes = copyBytes(copy);
    FileWriteResult result = m_store.write(bytes);
    // A virus scanner, an indexer or a backup tool that holds the copy open
    // for a moment makes replacing it fail on Windows; a moment later it
    // works. The copy is tried again a few times before the window is told,
    // unless a newer copy comes meanwhile: that one is written instead.
    for (const std::chrono::milliseconds pause : kRetryPauses) {
        if (result.ok)
            break;
        std::unique_lock lock(m_mutex);
        if (m_changed.wait_for(lock, pause, [this] { return m_waiting.has_value(); }))
            return;
        lock.unlock();
        result = m_store.write(bytes);
    }
    if (result.ok)
        emit written();
    else
        emit failed(result.reason);
}

} // namespace kvz
