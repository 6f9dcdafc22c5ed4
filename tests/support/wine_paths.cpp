/*
 * Looks up Wine's path-conversion functions in kernel32 at run time and calls them to turn a
 * Windows path into its Linux name and back. Each returns an empty string when the function is
 * absent or the conversion fails, and frees the returned buffer from the process heap after
 * copying it.
 */
#include "support/wine_paths.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace kvz::testing::wine {

namespace {

template <typename Function>
Function kernelFunction(const char *name)
{
    const FARPROC found = ::GetProcAddress(::GetModuleHandleW(L"kernel32"), name);
    // Null when kernel32 lacks the export, as outside Wine; going through void* turns FARPROC into
    // the wanted function type.
    return reinterpret_cast<Function>(reinterpret_cast<void *>(found));
}

} // namespace

QString unixPath(const QString &path)
{
    const auto toUnix = kernelFunction<char *(CDECL *)(const WCHAR *)>("wine_get_unix_file_name");
    if (!toUnix)
        return {};
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // On Windows, QString's UTF-16 units have the same size as WCHAR.
    char *name = toUnix(reinterpret_cast<const WCHAR *>(native.utf16()));
    if (!name)
        return {};
    const QString result = QString::fromUtf8(name);
    ::HeapFree(::GetProcessHeap(), 0, name);
    return result;
}

QString dosPath(const QByteArray &unixPath)
{
    const auto toDos = kernelFunction<WCHAR *(CDECL *)(const char *)>("wine_get_dos_file_name");
    if (!toDos)
        return {};
    WCHAR *name = toDos(unixPath.constData());
    if (!name)
        return {};
    const QString result = QString::fromWCharArray(name);
    ::HeapFree(::GetProcessHeap(), 0, name);
    return result;
}

} // namespace kvz::testing::wine
