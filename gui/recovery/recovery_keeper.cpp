#include "recovery/recovery_keeper.h"

#include "app/date_time_text.h"
#include "app/generator_state.h"
#include "app/prompts.h"
#include "app/ui_texts.h"
#include "app/window_view.h"
#include "files/generator_files.h"
#include "recovery/recovery_texts.h"

#include <QDir>
#include <QWidget>

namespace kvz {

RecoveryKeeper::RecoveryKeeper(WindowView &window, GeneratorFiles &files, const QString &folder)
    : m_window(window)
    , m_files(files)
    , m_store(folder)
    , m_writer(m_store)
{
    m_editPause.setSingleShot(true);
    m_editPause.setInterval(kEditPauseMs);
    connect(&m_editPause, &QTimer::timeout, this, &RecoveryKeeper::keepNow);
    connect(&m_writer, &RecoveryWriter::written, this, [this] { m_failureShown = false; });
    connect(&m_writer, &RecoveryWriter::failed, this, &RecoveryKeeper::reportFailure);
}

RecoveryKeeper::~RecoveryKeeper()
{
    // The writer finishes on its own; a copy that waits for an edit pause is written now.
    if (m_editPause.isActive())
        keepNow();
}

bool RecoveryKeeper::start()
{
    if (!m_store.claim())
        reportFailure(m_store.errorString());
    const QStringList orphans = m_store.claimOrphans();
    bool restored = false;
    for (const QString &id : orphans) {
        if (restored)
            m_store.release(id);   // offered at the next start
        else
            restored = offer(id);
    }
    return restored;
}

bool RecoveryKeeper::offer(const QString &id)
{
    const RecoveryReadResult read = m_store.read(id);
    if (!read.ok) {
        const QString path = m_store.recordPathOf(id);
        const QString aside = m_store.putAside(id);
        m_window.prompts().error(&m_window.widget(), text::kRecoveryRefused.arg(QDir::toNativeSeparators(path), read.reason,
                                                                   QDir::toNativeSeparators(aside)));
        return false;
    }
    const QString when = slovakMomentText(read.note.written.toLocalTime());
    const QString name = read.note.fileName.isEmpty() ? text::kDefaultFileName : read.note.fileName;
    if (m_window.prompts().question(&m_window.widget(), text::kAskRestore.arg(when, name))) {
        if (!m_store.adopt(id))
            keepNow();   // the orphan stays where it is; this instance keeps its own copy
        restore(read);
        return true;
    }
    if (m_window.prompts().question(&m_window.widget(), text::kAskDropRecovery.arg(when, name)))
        m_store.drop(id);
    else
        m_store.release(id);
    return false;
}

void RecoveryKeeper::restore(const RecoveryReadResult &read)
{
    // As Open applies a file, under the name the generator had.
    if (!read.note.fileName.isEmpty())
        m_window.rememberedFileName() = read.note.fileName;
    m_window.placeLogo();
    m_window.widget().setWindowTitle(text::kTitlePrefix + (read.note.fileName.isEmpty() ? text::kDefaultFileName
                                                                            : read.note.fileName));
    m_files.applyRecord(read.record);
    m_window.setStatusText(1, text::kStatusRestoredMoment.arg(slovakMomentText(read.note.written.toLocalTime())));
    m_window.setStatusText(2, text::kStatusRestored);
}

void RecoveryKeeper::keepNow()
{
    m_editPause.stop();
    if (!m_store.isClaimed() || !m_window.state().OPEN)
        return;
    m_writer.submit(m_files.record(), generatorFileName(), QDateTime::currentDateTime());
}

void RecoveryKeeper::keepSoon()
{
    if (m_store.isClaimed() && m_window.state().OPEN)
        m_editPause.start();
}

void RecoveryKeeper::end(SaveOutcome outcome)
{
    if (outcome == SaveOutcome::Cancelled) {
        keepNow();
        m_writer.waitUntilIdle();
        m_store.retire();
        return;
    }
    m_editPause.stop();
    m_writer.cancelAndWait();
    m_store.remove();
}

QString RecoveryKeeper::generatorFileName() const
{
    // The title names the generator's file, or "Novy.kvz" before its first Save.
    const QString title = m_window.widget().windowTitle();
    if (!title.startsWith(text::kTitlePrefix))
        return {};
    const QString name = title.mid(text::kTitlePrefix.size());
    return name == text::kDefaultFileName ? QString() : name;
}

void RecoveryKeeper::reportFailure(const QString &reason)
{
    if (m_failureShown)
        return;
    m_failureShown = true;
    m_window.setStatusText(2, text::kStatusRecoveryFailed.arg(reason));
}

} // namespace kvz
