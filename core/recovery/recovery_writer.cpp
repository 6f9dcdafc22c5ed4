#include "recovery/recovery_writer.h"

#include "recovery/recovery_store.h"

namespace kvz {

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
    const FileWriteResult result = m_store.write(copyBytes(copy));
    if (result.ok)
        emit written();
    else
        emit failed(result.reason);
}

} // namespace kvz
