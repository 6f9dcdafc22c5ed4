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
#include "support/wine_paths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#endif

namespace kvz::testing {

// Under Wine a Windows program starts Linux programs too: the tests written
// for Windows read their PDFs with Debian's poppler tools, handing them the
// Linux names of the files. On Windows itself the tools are not there.

// Whether the poppler tools can be started.
inline bool popplerAvailable()
{
#ifdef Q_OS_WIN
    const QString tool = wine::dosPath("/usr/bin/pdftotext");
    const QString shell = wine::dosPath("/bin/sh");
    return !tool.isEmpty() && QFileInfo::exists(tool) && !shell.isEmpty() && QFileInfo::exists(shell);
#else
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
#endif
}

// Standard output of a poppler tool (pdftotext, pdfinfo, pdftoppm); empty, with
// a warning naming the tool, when it fails.
#ifdef Q_OS_WIN
// Wine starts the Linux tool but hands the Windows program neither its output
// nor its end: the shell writes the output into a file and then its exit
// status into another, which is waited for.
inline QByteArray popplerOutput(const QString &program, const QStringList &arguments)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("run.sh"));
    const QString output = dir.filePath(QStringLiteral("output"));
    const QString status = output + QStringLiteral(".status");
    QFile file(script);
    const QByteArray lines = "out=$1; shift\n"
                             "\"$@\" >\"$out\" 2>/dev/null\n"
                             "echo $? >\"$out.part\"\n"
                             "mv \"$out.part\" \"$out.status\"\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size())
        return {};
    file.close();
    QStringList shellArguments{wine::unixPath(script), wine::unixPath(output), QStringLiteral("/usr/bin/") + program};
    for (const QString &argument : arguments)
        shellArguments << (QDir::isAbsolutePath(argument) ? wine::unixPath(argument) : argument);
    if (!QProcess::startDetached(wine::dosPath("/bin/sh"), shellArguments)) {
        qWarning("%s could not be started", qPrintable(program));
        return {};
    }
    const QDeadlineTimer deadline(120000);
    while (!QFileInfo::exists(status)) {
        if (deadline.hasExpired()) {
            qWarning("%s did not end", qPrintable(program));
            return {};
        }
        QThread::msleep(50);
    }
    QFile ended(status);
    QFile result(output);
    if (!ended.open(QIODevice::ReadOnly) || ended.readAll().trimmed() != "0" || !result.open(QIODevice::ReadOnly)) {
        qWarning("%s failed", qPrintable(program));
        return {};
    }
    return result.readAll();
}
#else
inline QByteArray popplerOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput();
}
#endif

// The pages of a PDF file, as pdfinfo counts them; -1 when it cannot.
inline int pdfPageCount(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match =
        pages.match(QString::fromUtf8(popplerOutput(QStringLiteral("pdfinfo"), {pdf})));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace kvz::testing
