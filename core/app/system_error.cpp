/*
 * Reads and clears the last system error as an errno value; Windows' two disk-full codes become
 * ENOSPC, and every other case returns errno.
 */
#include "app/system_error.h"

#include <QtGlobal>

#include <cerrno>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace kvz {

int lastSystemError()
{
#ifdef Q_OS_WIN
    switch (::GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    default:
        break;
    }
#endif
    return errno;
}

void clearSystemError()
{
    errno = 0;
#ifdef Q_OS_WIN
    ::SetLastError(ERROR_SUCCESS);
#endif
}

} // namespace kvz
