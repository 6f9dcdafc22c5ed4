/*
 * Waits that return at once. Each wait is counted by appending its length. It then runs the action
 * registered for that number, then the one registered for that length, and then processes the
 * pending events.
 */
#include "support/scripted_waits.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace kvz::testing {

void ScriptedWaits::onWait(int n, std::function<void()> action)
{
    Q_ASSERT(n >= 1);
    // n is relative: with three waits recorded, onWait(2, ...) targets wait 5.
    const int number = count() + n;
    if (!m_numbered.emplace(number, std::move(action)).second)
        qFatal("Two actions scripted for wait %d", number);
}

void ScriptedWaits::onWaitOf(int milliseconds, std::function<void()> action)
{
    m_bylength.emplace(milliseconds, std::move(action));
}

void ScriptedWaits::wait(int milliseconds)
{
    Q_ASSERT(milliseconds >= 0);
    m_lengths << milliseconds;
    // count() already includes this wait, so exactly `limit` waits pass before the process stops.
    if (count() > limit)
        qFatal("More than %d waits: nothing ended the loop", limit);

    // Taken out before they run: an action may start a command that waits in turn.
    std::function<void()> numbered, bylength;
    if (const auto it = m_numbered.find(count()); it != m_numbered.end()) {
        numbered = std::move(it->second);
        m_numbered.erase(it);
    }
    if (const auto it = m_bylength.find(milliseconds); it != m_bylength.end()) {
        bylength = std::move(it->second);
        m_bylength.erase(it);
    }
    // When both match, the numbered action runs before the one registered by length.
    if (numbered)
        numbered();
    if (bylength)
        bylength();
    QCoreApplication::processEvents();
}

} // namespace kvz::testing
