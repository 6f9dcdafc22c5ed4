#include "app/command_line.h"

#include "app/app_identity.h"
#include "app/command_line_texts.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace kvz {

namespace {

namespace tx = command_line_text;

// The program's own options, in the order --help lists them. One more option
// is one more row here and, when it ends the program, one more action; an
// option with a value names it, and the value comes back in `file`.
struct ProgramOption
{
    QStringList names;
    QString description;
    CommandLine::Action action;
    QString valueName = {};
};

const QList<ProgramOption> &programOptions()
{
    static const QList<ProgramOption> options = {
        {{QStringLiteral("h"), QStringLiteral("help")}, tx::kHelpDescription, CommandLine::Action::PrintHelp},
        {{QStringLiteral("v"), QStringLiteral("version")}, tx::kVersionDescription, CommandLine::Action::PrintVersion},
        {{QStringLiteral("verify")}, tx::kVerifyDescription, CommandLine::Action::Verify, tx::kFileArgument},
        // Goes with --verify; on its own it ends nothing.
        {{QStringLiteral("fingerprint")}, tx::kFingerprintDescription, CommandLine::Action::Run,
         tx::kFingerprintArgument},
    };
    return options;
}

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

QString programName(const QStringList &arguments)
{
    return arguments.isEmpty() ? QStringLiteral("kvz") : QFileInfo(arguments.first()).fileName();
}

CommandLine refuse(const QString &program, const QString &what)
{
    CommandLine result;
    result.action = CommandLine::Action::Refuse;
    result.output = tx::kError.arg(program, what);
    result.exitCode = CommandLine::kUsageError;
    return result;
}

QString optionNames(const ProgramOption &option)
{
    QStringList written;
    for (const QString &name : option.names)
        written << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    const QString names = written.join(QStringLiteral(", "));
    return option.valueName.isEmpty() ? names : names + u' ' + option.valueName;
}

// Two columns: the names (or the argument) and the description, whose lines
// after the first start in the description's column too.
QString helpRow(const QString &left, const QString &description)
{
    constexpr int kColumn = 17;
    const QString indent(kColumn, u' ');
    QString row = QStringLiteral("  ") + left.leftJustified(kColumn - 2 - 1) + u' ';
    row += description.split(u'\n').join(u'\n' + indent);
    return row + u'\n';
}

QString helpText(const QString &program)
{
    QString options;
    for (const ProgramOption &option : programOptions())
        options += helpRow(optionNames(option), option.description);
    const QString arguments = helpRow(tx::kFileArgument, tx::kFileDescription);
    return tx::kHelp.arg(program, options, arguments);
}

// The parser knows the program's options only; Qt's are unknown to it.
struct Reading
{
    QCommandLineParser parser;
    QList<QCommandLineOption> options;
    bool parsed = false;

    explicit Reading(const QStringList &arguments)
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const ProgramOption &option : programOptions()) {
            options.append(QCommandLineOption(option.names, option.description, option.valueName));
            parser.addOption(options.last());
        }
        parser.addPositionalArgument(tx::kFileArgument, tx::kFileDescription);
        parsed = parser.parse(arguments);
    }

    // The index of the first option set that ends the program, in the order
    // of the table; -1 when none is.
    qsizetype endingOption() const
    {
        for (qsizetype i = 0; i < options.size(); ++i) {
            if (programOptions().at(i).action != CommandLine::Action::Run && parser.isSet(options.at(i)))
                return i;
        }
        return -1;
    }

    // The value of the option named `name`; empty when it is not set.
    QString valueOf(const QString &name) const
    {
        for (qsizetype i = 0; i < options.size(); ++i) {
            if (programOptions().at(i).names.contains(name))
                return parser.value(options.at(i));
        }
        return {};
    }

    bool isSet(const QString &name) const { return parser.isSet(name); }
};

CommandLine answerEndingOption(const Reading &reading, qsizetype index, const QString &program)
{
    const ProgramOption &option = programOptions().at(index);
    CommandLine result;
    result.action = option.action;
    if (!option.valueName.isEmpty())
        result.file = reading.parser.value(reading.options.at(index));
    if (option.action == CommandLine::Action::PrintHelp)
        result.output = helpText(program);
    else if (option.action == CommandLine::Action::PrintVersion)
        result.output = tx::kVersion.arg(QString::fromLatin1(identity::kVersion));
    return result;
}

CommandLine refuseParseError(const Reading &reading, const QStringList &arguments)
{
    const QString program = programName(arguments);
    const QStringList unknown = reading.parser.unknownOptionNames();
    if (unknown.size() == 1)
        return refuse(program, tx::kUnknownOption.arg(asWritten(unknown.first(), arguments)));
    if (unknown.size() > 1)
        return refuse(program, tx::kUnknownOptions.arg(quotedList(unknown, arguments)));
    // The only other failure: an option that takes a value ended the line.
    return refuse(program, tx::kMissingValue.arg(arguments.last()));
}

CommandLine decide(const Reading &reading, const QStringList &arguments)
{
    if (const qsizetype option = reading.endingOption(); option >= 0) {
        // An option whose value is missing ends nothing: its mistake is told below.
        const bool valueMissing = !reading.parsed && !programOptions().at(option).valueName.isEmpty();
        if (valueMissing)
            return refuseParseError(reading, arguments);
        const bool verify = programOptions().at(option).action == CommandLine::Action::Verify;
        if (verify
            && (!reading.parser.positionalArguments().isEmpty() || reading.parser.values(reading.options.at(option)).size() > 1))
            return refuse(programName(arguments), tx::kVerifyOneFile);
        CommandLine result = answerEndingOption(reading, option, programName(arguments));
        if (verify)
            result.fingerprint = reading.valueOf(QStringLiteral("fingerprint"));
        return result;
    }
    if (!reading.parsed)
        return refuseParseError(reading, arguments);
    if (reading.isSet(QStringLiteral("fingerprint")))
        return refuse(programName(arguments), tx::kFingerprintWithoutVerify);
    CommandLine result;
    const QStringList files = reading.parser.positionalArguments();
    if (files.size() > 1)
        return refuse(programName(arguments), tx::kTooManyFiles.arg(files.size()));
    if (!files.isEmpty())
        result.file = files.first();
    return result;
}

} // namespace

CommandLine parseCommandLineBeforeQt(const QStringList &arguments, bool windowSystemAtHand)
{
    const Reading reading(arguments);
    const bool unknownOptions = !reading.parser.unknownOptionNames().isEmpty();
    if (windowSystemAtHand && unknownOptions && reading.endingOption() < 0) {
        CommandLine result;
        result.action = CommandLine::Action::LeaveToQt;
        return result;
    }
    CommandLine result = decide(reading, arguments);
    // The option may well be Qt's: say why it counts for nothing here.
    if (result.action == CommandLine::Action::Refuse && unknownOptions)
        result.output += tx::kNoWindowSystem;
    return result;
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    return decide(Reading(arguments), arguments);
}

bool windowSystemNamed(const QStringList &arguments)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return true;
    }
    return false;
}

int answerCommandLine(const CommandLine &commandLine)
{
    std::FILE *stream = commandLine.action == CommandLine::Action::Refuse ? stderr : stdout;
    std::fputs(commandLine.output.toUtf8().constData(), stream);
    std::fflush(stream);
    return commandLine.exitCode;
}

} // namespace kvz
