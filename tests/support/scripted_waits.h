#pragma once

#include "app/waits.h"

#include <QList>
#include <functional>
#include <map>

namespace kvz::testing {

// Waits that return at once, so that a test steps through the START loop and
// the pauses of Save and Open instead of sleeping through them. Each wait runs
// the action queued for it, then the events pending at that moment, as a real
// wait would have handled them meanwhile. Every wait is recorded.
class ScriptedWaits final : public Waits
{
public:
    // Runs `action` inside the n-th wait from now (n = 1: the next wait).
    void onWait(int n, std::function<void()> action);
    // Runs `action` inside the next wait of exactly `milliseconds`, e.g.
    // Open's long wait of 1000 ms; a pass of the START loop waits 10 ms at most.
    void onWaitOf(int milliseconds, std::function<void()> action);

    int count() const { return static_cast<int>(m_lengths.size()); }
    const QList<int> &lengths() const { return m_lengths; }   // every wait, in order
    int pending() const { return static_cast<int>(m_numbered.size() + m_bylength.size()); }

    // A loop that no action stops is a fault of the test: after this many
    // waits it fails at once instead of spinning until the test times out.
    int limit = 100000;

    void wait(int milliseconds) override;

private:
    QList<int> m_lengths;
    std::map<int, std::function<void()>> m_numbered;                // by the wait's number, counted from 1
    std::multimap<int, std::function<void()>> m_bylength;           // by length, first queued first
};

} // namespace kvz::testing
