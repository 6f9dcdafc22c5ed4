#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace kvz::testing {

// Under Wine a Windows program starts Linux programs too: the tests written
// for Windows read their PDFs with Debian's poppler tools, handing them the
// Linux names of the files. On Windows itself the tools are not there.
#ifdef Q_OS_WIN
namespace wine {

// One of the functions Wine's kernel32 adds to Windows' own; null elsewhere.
template <typename Function>
Function function(const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void *>(::GetProcAddress(::GetModuleHandleW(L"kernel32"), name)));
}

inline QString unixPath(const QString &path)
{
    const auto toUnix = function<char *(CDECL *)(const WCHAR *)>("wine_get_unix_file_name");
    if (!toUnix)
        return {};
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    char *unix = toUnix(reinterpret_cast<const WCHAR *>(native.utf16()));
    if (!unix)
        return {};
    const QString result = QString::fromUtf8(unix);
    ::HeapFree(::GetProcessHeap(), 0, unix);
    return result;
}

inline QString dosPath(const QByteArray &unixPath)
{
    const auto toDos = function<WCHAR *(CDECL *)(const char *)>("wine_get_dos_file_name");
    if (!toDos)
        return {};
    WCHAR *dos = toDos(unixPath.constData());
    if (!dos)
        return {};
    const QString result = QString::fromWCharArray(dos);
    ::HeapFree(::GetProcessHeap(), 0, dos);
    return result;
}

} // namespace wine
#endif

// How a poppler tool is started; empty when it is not there.
inline QString popplerProgram(const QString &tool)
{
#ifdef Q_OS_WIN
    const QString program = wine::dosPath("/usr/bin/" + tool.toUtf8());
    return !program.isEmpty() && QFileInfo::exists(program) ? program : QString();
#else
    return QStandardPaths::findExecutable(tool);
#endif
}

inline bool popplerAvailable()
{
    return !popplerProgram(QStringLiteral("pdftotext")).isEmpty();
}

// Standard output of a poppler tool (pdftotext, pdfinfo, pdftoppm); empty, with
// a warning naming the tool, when it fails.
inline QByteArray popplerOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
#ifdef Q_OS_WIN
    QStringList unixArguments;
    for (const QString &argument : arguments)
        unixArguments << (QDir::isAbsolutePath(argument) ? wine::unixPath(argument) : argument);
    process.start(popplerProgram(program), unixArguments);
#else
    process.start(program, arguments);
#endif
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput();
}

// The pages of a PDF file, as pdfinfo counts them; -1 when it cannot.
inline int pdfPageCount(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match =
        pages.match(QString::fromUtf8(popplerOutput(QStringLiteral("pdfinfo"), {pdf})));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace kvz::testing
