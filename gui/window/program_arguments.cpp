/*
 * Reads the command line before any QApplication exists and, on Windows, sends output to the
 * console the program was started from. On Windows argc and argv are ignored and the system's
 * UTF-16 command line is split; elsewhere each argv entry is decoded with the local 8-bit
 * encoding.
 */
#include "window/program_arguments.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#endif

namespace kvz {

QStringList programArguments(int argc, char *argv[])
{
    QStringList arguments;
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int count = 0;
    wchar_t **wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // When the split fails, wide is null and the list stays empty.
    for (int i = 0; wide && i < count; ++i)
        arguments << QString::fromWCharArray(wide[i]);
    ::LocalFree(wide);
#else
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
#endif
    return arguments;
}

void useParentConsole()
{
#ifdef Q_OS_WIN
    // Output already sent to a file or a pipe stays there.
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (output && output != INVALID_HANDLE_VALUE && ::GetFileType(output) != FILE_TYPE_UNKNOWN)
        return;
    // Without a parent console, nothing is redirected.
    if (!::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    ::SetConsoleOutputCP(CP_UTF8);
    std::FILE *ignored = nullptr;
    ::freopen_s(&ignored, "CONOUT$", "w", stdout);
    ::freopen_s(&ignored, "CONOUT$", "w", stderr);
#endif
}

} // namespace kvz
