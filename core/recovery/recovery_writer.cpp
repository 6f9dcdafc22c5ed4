#include "recovery/recovery_writer.h"

#include "app/ui_texts.h"
#include "files/ole_date_time.h"
#include "files/record_codec.h"
#include "recovery/recovery_store.h"
#include "recovery/recovery_texts.h"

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

void RecoveryWriter::submit(TGeneratorRecord record, const QString &fileName, const QDateTime &moment)
{
    {
        std::lock_guard lock(m_mutex);
        m_waiting = Job{std::move(record), fileName, moment};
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
        Job job = std::move(*m_waiting);
        m_waiting.reset();
        m_busy = true;
        lock.unlock();
        writeJob(job);
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

void RecoveryWriter::writeJob(Job &job)
{
    const OleSaveMoment ole = oleSaveMoment(job.moment);
    job.record.RADIOB63 = ole.date;
    job.record.RADIOB64 = ole.time;
    const EncodeResult encoded = encodeRecord(job.record);
    if (!encoded.ok()) {
        emit failed(text::kReasonHistoryTooLong.arg(text::romanNumeral(encoded.overflowingSubject)));
        return;
    }
    const FileWriteResult result = m_store.write(encoded.bytes, job.fileName, job.moment);
    if (result.ok)
        emit written();
    else
        emit failed(result.reason);
}

} // namespace kvz
