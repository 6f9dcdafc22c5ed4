#include "app/command_line.h"

#include "app/app_identity.h"
#include "app/command_line_texts.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace kvz {

namespace {

namespace tx = command_line_text;

// Options QGuiApplication and QApplication take for themselves; they are
// accepted here and left in argv for QApplication to remove.
struct QtOption
{
    const char *name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
    {"display", true},   {"geometry", true},  {"style", true},  {"stylesheet", true},
    {"qmljsdebugger", true}, {"reverse", false}, {"widgetcount", false}, {"nograb", false},
    {"dograb", false},   {"sync", false},
};

// The option as the user wrote it: "-x", "--xyz" or "-xyz=1" for the name "x"/"xyz".
QString asWritten(const QString &name, const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        QString bare = argument.section(u'=', 0, 0);
        while (bare.startsWith(u'-'))
            bare.remove(0, 1);
        if (argument.startsWith(u'-') && bare == name)
            return argument.section(u'=', 0, 0);
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString quotedList(const QStringList &names, const QStringList &arguments)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << QStringLiteral("„%1“").arg(asWritten(name, arguments));
    return quoted.join(QStringLiteral(", "));
}

CommandLine refuse(const QString &program, const QString &what)
{
    CommandLine result;
    result.action = CommandLine::Action::Refuse;
    result.output = tx::kError.arg(program, what);
    result.exitCode = CommandLine::kUsageError;
    return result;
}

QString helpText(const QString &program)
{
    const QString options = QStringLiteral("  -h, --help     %1\n  -v, --version  %2\n  --verify %3\n                 %4\n")
                                .arg(tx::kHelpDescription, tx::kVersionDescription, tx::kFileArgument,
                                     tx::kVerifyDescription);
    const QString arguments = QStringLiteral("  %1          %2\n").arg(tx::kFileArgument, tx::kFileDescription);
    return tx::kHelp.arg(program, options, arguments);
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    const QString program = arguments.isEmpty() ? QStringLiteral("kvz") : QFileInfo(arguments.first()).fileName();

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tx::kHelpDescription);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, tx::kVersionDescription);
    const QCommandLineOption verify(QStringLiteral("verify"), tx::kVerifyDescription, tx::kFileArgument);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(verify);
    for (const QtOption &qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(tx::kFileArgument, tx::kFileDescription);

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.size() == 1)
            return refuse(program, tx::kUnknownOption.arg(asWritten(unknown.first(), arguments)));
        if (unknown.size() > 1)
            return refuse(program, tx::kUnknownOptions.arg(quotedList(unknown, arguments)));
        // The only other failure: an option that takes a value ended the line.
        return refuse(program, tx::kMissingValue.arg(arguments.last()));
    }

    CommandLine result;
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::PrintHelp;
        result.output = helpText(program);
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::PrintVersion;
        result.output = tx::kVersion.arg(QString::fromLatin1(identity::kVersion));
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(verify)) {
        if (!files.isEmpty() || parser.values(verify).size() > 1)
            return refuse(program, tx::kVerifyOneFile);
        result.action = CommandLine::Action::Verify;
        result.file = parser.value(verify);
        return result;
    }
    if (files.size() > 1)
        return refuse(program, tx::kTooManyFiles.arg(files.size()));
    if (!files.isEmpty())
        result.file = files.first();
    return result;
}

int answerCommandLine(const CommandLine &commandLine)
{
    std::FILE *stream = commandLine.action == CommandLine::Action::Refuse ? stderr : stdout;
    std::fputs(commandLine.output.toUtf8().constData(), stream);
    std::fflush(stream);
    return commandLine.exitCode;
}

} // namespace kvz
