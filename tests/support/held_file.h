#pragma once

#include <QFile>
#include <QString>

#ifdef Q_OS_WIN
#include <QDir>
// Without the macros min, max, near and far, which the tests' own code may use.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef near
#undef far
#endif

namespace kvz::testing {

// A file that another program keeps open for reading while the test goes on.
// On Windows that program chooses what it shares with others: a viewer shares
// reading and writing but not deleting (so the file cannot be replaced), some
// programs share nothing. Elsewhere the file is simply open, sharing all.
class HeldFile
{
public:
    enum class Sharing { ReadAndWrite, Nothing };

    HeldFile(const QString &path, Sharing sharing)
    {
#ifdef Q_OS_WIN
        const QString native = QDir::toNativeSeparators(path);
        const DWORD share = sharing == Sharing::Nothing ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
        m_handle = ::CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()), GENERIC_READ, share, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
#else
        Q_UNUSED(sharing);
        m_file.setFileName(path);
        m_file.open(QIODevice::ReadOnly);
#endif
    }
    ~HeldFile()
    {
#ifdef Q_OS_WIN
        if (isOpen())
            ::CloseHandle(m_handle);
#endif
    }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    bool isOpen() const
    {
#ifdef Q_OS_WIN
        return m_handle != INVALID_HANDLE_VALUE;
#else
        return m_file.isOpen();
#endif
    }

private:
#ifdef Q_OS_WIN
    HANDLE m_handle = INVALID_HANDLE_VALUE;
#else
    QFile m_file;
#endif
};

} // namespace kvz::testing
