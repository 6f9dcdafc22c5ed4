// The main window's side of the recovery after an unexpected end.
#include "app/tform1.h"

#include "recovery/recovery_keeper.h"

using namespace kvz;

bool TForm1::startRecovery(const QString &folder)
{
    m_recovery = std::make_unique<RecoveryKeeper>(*this, folder);
    return m_recovery->start();
}

void TForm1::keepForRecovery()
{
    if (m_recovery)
        m_recovery->keepNow();
}

void TForm1::endRecovery(SaveOutcome outcome)
{
    if (m_recovery)
        m_recovery->end(outcome);
}
