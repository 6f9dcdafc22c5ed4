#pragma once

#include <QObject>

namespace kvz {

// Holds back the user's commands while Save or Open wait with the event loop
// running: clicks, key presses and shortcuts anywhere in the program are
// dropped, while painting, the clock and everything else go on. `busy` is true
// for the hold's lifetime, so that handlers reached another way can refuse as
// well. Holds may nest.
class InputHold final : public QObject
{
public:
    explicit InputHold(bool &busy);
    ~InputHold() override;

    InputHold(const InputHold &) = delete;
    InputHold &operator=(const InputHold &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool &m_busy;
    bool m_wasBusy;
};

} // namespace kvz
