#pragma once

namespace kvz {

// The error of the last failed call to the system, as an errno value (0 when
// unknown). Qt's files on Windows call Windows itself, which leaves its own
// code instead of errno: a full disk there reads as ENOSPC, like on Linux.
int lastSystemError();

// Forgets the last error before a call whose failure is asked about.
void clearSystemError();

} // namespace kvz
