/*
 * Parses a command's arguments and turns each way a run can end early into an exit status.
 * parseCommand goes through parsing, help and operands in that order, and returns a status when
 * the run is over or nullopt when the command should carry on. Usage problems go to errors with
 * the help text after them, while help that was asked for goes to output.
 */
#include "cli/CommandParsing.h"

#include "cli/ExitStatus.h"
#include "cli/TextOutput.h"

#include <QCommandLineParser>
#include <QIODevice>

using namespace Qt::StringLiterals;

namespace {

// Why the arguments do not parse, each option given once at most; empty when they do.
QString parseProblem(QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parseWords(parser, arguments))
        return parser.errorText();
    // Qt lists a name once for each time it was given, so "--age 50 --age 60" holds age twice and
    // is refused rather than one value silently winning.
    const QStringList names = parser.optionNames();
    for (const QString& name : names) {
        if (names.count(name) > 1)
            return u"--%1 is given more than once"_s.arg(name);
    }
    return {};
}

// Why the arguments are not the command and the number of operands it takes; empty when they are.
QString operandProblem(const QCommandLineParser& parser, qsizetype operands)
{
    const QStringList given = parser.positionalArguments();
    // The command word is itself the first positional argument, hence the + 1. With operands 1,
    // "batch a.csv b.csv" has 3 words, more than 2, and given[2], b.csv, is named; "batch" alone
    // has 1 and lacks its file.
    if (given.size() > operands + 1)
        return u"unexpected argument \"%1\""_s.arg(given[operands + 1]);
    if (given.size() < operands + 1)
        return u"the file to read is missing (- reads standard input)"_s;
    return {};
}

} // namespace

const QCommandLineOption& helpOption()
{
    static const QCommandLineOption help(QStringList{u"h"_s, u"help"_s}, u"Displays this help."_s);
    return help;
}

const QCommandLineOption& fullHelpOption()
{
    static const QCommandLineOption fullHelp(u"help-all"_s,
                                             u"Displays the help of clcr and of every command."_s);
    return fullHelp;
}

void addHelpOptions(QCommandLineParser& parser)
{
    parser.addOptions({helpOption(), fullHelpOption()});
}

int usageError(const QCommandLineParser& parser, const QString& problem, QIODevice& errors)
{
    writeMessage(errors, u"clcr: "_s + problem);
    writeLine(errors, QString());
    writeAll(errors, parser.helpText().toUtf8());
    return exitStatus::trouble;
}

int printed(bool written, QIODevice& output, QIODevice& errors)
{
    if (written)
        return exitStatus::computed;
    writeLine(errors, u"clcr: cannot write the output: "_s + output.errorString());
    return exitStatus::trouble;
}

bool parseWords(QCommandLineParser& parser, const QStringList& arguments)
{
    // Must precede parse: it makes "-age" mean the option age instead of the letters a, g and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    return parser.parse(arguments);
}

int printHelp(const QCommandLineParser& parser, QIODevice& output, QIODevice& errors)
{
    return printed(writeAll(output, parser.helpText().toUtf8()), output, errors);
}

std::optional<int> parseCommand(QCommandLineParser& parser, const QCommandLineOption& help,
                                const QStringList& arguments, qsizetype operands, QIODevice& output,
                                QIODevice& errors)
{
    if (const QString problem = parseProblem(parser, arguments); !problem.isEmpty())
        return usageError(parser, problem, errors);
    // Before the operand check, so that "batch --help" works without a file, but after parsing, so
    // that an unknown option is still an error beside --help.
    if (parser.isSet(help))
        return printHelp(parser, output, errors);
    if (const QString problem = operandProblem(parser, operands); !problem.isEmpty())
        return usageError(parser, problem, errors);
    return std::nullopt;
}
