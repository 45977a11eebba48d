#include "cli/CommandLine.h"

#include "cli/Batch.h"
#include "cli/BatchFiles.h"
#include "cli/CheckedDevice.h"
#include "cli/CommandParsing.h"
#include "cli/DoseCommand.h"
#include "cli/EgfrSlopeCommand.h"
#include "cli/ExitStatus.h"
#include "cli/OutcomeOutput.h"
#include "cli/StandardStreams.h"
#include "cli/TextOutput.h"
#include "cli/WindowOptions.h"
#include "commands/ArgumentText.h"
#include "commands/EquationCommands.h"
#include "commands/YesNoText.h"
#include "core/FileReplacement.h"
#include "core/ProgramInfo.h"
#include "core/StandardDescriptors.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView batchCommand = u"batch";

const QCommandLineOption jsonOption(u"json"_s, u"Print the results as one JSON object."_s);
const QCommandLineOption strictOption(
    u"strict"_s,
    u"Exit with status 3 when a value raises a warning (a batch: when a row has one)."_s);
const QCommandLineOption encodingOption(
    u"encoding"_s,
    u"The file's encoding: utf-8 (the default, with or without a byte-order mark) or shift_jis "
    "(as Windows writes it, code page 932)."_s,
    u"name"_s, u"utf-8"_s);
const QCommandLineOption outputEncodingOption(
    u"output-encoding"_s,
    u"The output's encoding: utf-8 or shift_jis; the file's own unless given."_s, u"name"_s);
const QCommandLineOption outputOption(
    u"output"_s,
    u"Write the results to FILE, which is replaced only once the whole input has been read and "
    "computed: a run that fails or is interrupted leaves it as it was. Without it, or with -, the "
    "results stream to standard output."_s,
    u"FILE"_s);
// More threads than any machine's processors would only take memory.
constexpr int maximumJobs = 1024;
const QCommandLineOption jobsOption(
    u"jobs"_s,
    u"The threads that compute the rows, 1 to 1024 (1 computes them one at a time); as many as "
    "there are processors unless given. The output is the same with any number."_s,
    u"N"_s);
const QCommandLineOption versionOption(QStringList{u"v"_s, u"version"_s},
                                       u"Displays version information."_s);

// The options of every command that take a value, without their dashes.
QStringList optionsTakingValues()
{
    QStringList names;
    for (const InputName& name : inputNames) {
        if (!isChoice(name))
            names.append(name.option.toString());
    }
    for (const QCommandLineOption& option :
         {encodingOption, outputEncodingOption, outputOption, jobsOption})
        names.append(option.names());
    for (const QCommandLineOption& option : doseOptions() + egfrSlopeOptions())
        names.append(option.names());
    return names;
}

QCommandLineOption optionOf(Input input)
{
    const InputName& name = nameOf(input);
    return QCommandLineOption(name.option.toString(), name.description.toString(),
                              name.valueName.toString());
}

// Every option of every command.
QList<QCommandLineOption> allOptions()
{
    QList<QCommandLineOption> options{helpOption(), fullHelpOption(), versionOption};
    for (const InputName& name : inputNames)
        options.append(optionOf(name.input));
    options +=
        {jsonOption, strictOption, encodingOption, outputEncodingOption, outputOption, jobsOption};
    return options + doseOptions() + egfrSlopeOptions();
}

// The name of the option an argument gives, with one dash or two and without its value; empty
// for an argument that is no option.
QString optionNameIn(const QString& argument)
{
    if (argument.size() < 2 || !argument.startsWith(u'-'))
        return {};
    return argument.mid(argument.startsWith(u"--") ? 2 : 1).section(u'=', 0, 0);
}

// Why an option that takes a value has none: it ends the arguments, or the next one is an option
// of the program's own ("--age --weight 50", where Qt would take "--weight" for the age and then
// find 50 unexpected). A value that only looks like an option ("-5", "-reverse") is a value.
// Empty when every such option has its value.
QString missingValue(const QStringList& arguments)
{
    const QStringList takingValues = optionsTakingValues();
    QStringList ownNames;
    for (const QCommandLineOption& option : allOptions())
        ownNames += option.names();
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != u"--"; ++i) {
        const QString name = optionNameIn(arguments[i]);
        if (name.isEmpty() || arguments[i].contains(u'=') || !takingValues.contains(name))
            continue;
        if (i + 1 == arguments.size() || ownNames.contains(optionNameIn(arguments[i + 1])))
            return u"--%1 needs a value"_s.arg(name);
        ++i;
    }
    return {};
}

QString optionsOf(const EquationCommand& equation)
{
    QStringList options;
    for (const CommandInput& input : equation.inputs) {
        QString option = u"--"_s + nameOf(input.input).option.toString();
        if (!input.whenLeftOut.isEmpty())
            option += u' ' + input.whenLeftOut.toString();
        options.append(input.need == Need::Optional ? u'[' + option + u']' : option);
    }
    return options.join(u' ');
}

const QString exitStatusText =
    u"Exit status: 0 when every result is computed; 1 when a value fails "
    "its check (in a batch: when a row has a message); 2 on a usage "
    "error or a file that cannot be read or written (standard error too); 3 with --strict when a "
    "value raises a warning."_s;

QString overview()
{
    QString text = u"Creatinine clearance as the window computes it, without opening the "
                   "window.\n\nCommands:\n"_s;
    for (const EquationCommand* equation : equationCommands())
        text += u"  %1 %2\n      %3\n"_s.arg(equation->command, optionsOf(*equation),
                                             equation->summary);
    text += u"  batch FILE.csv [--encoding shift_jis] [--output-encoding utf-8|shift_jis] "
            "[--output FILE] [--jobs N]\n      one patient per row, with a header line naming the "
            "columns; - "
            "reads standard input\n"_s +
            doseOverview() + egfrSlopeOverview() +
            u"\nWithout arguments, clcr opens its window.\n"_s + exitStatusText;
    return text;
}

void setUpEquation(QCommandLineParser& parser, const EquationCommand& equation)
{
    parser.setApplicationDescription(equation.summary.toString() +
                                     u".\nValues are checked as the window checks its fields.\n"_s +
                                     exitStatusText);
    addHelpOptions(parser);
    for (const CommandInput& input : equation.inputs)
        parser.addOption(optionOf(input.input));
    parser.addOptions({jsonOption, strictOption});
    parser.addPositionalArgument(equation.command.toString(), equation.summary.toString());
}

void setUpBatch(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        u"Reads one patient per CSV row and writes each row with its results, a message "
        "column and a warnings column.\nThe header line names the columns, in any order: "
        "equation,age,sex,weight,creatinine,female_factor,albumin,height,cystatin_c,"
        "round_up_creatinine,months,beta2_microglobulin (or in Japanese 式,年齢,性別,体重,血清Cr値,"
        "女性係数,血清アルブミン値,身長,シスタチンC,Cr0.6切り上げ,月,β2MG); other "
        "columns pass through. The "
        "output keeps the file's encoding (unless --output-encoding says otherwise), byte-order "
        "mark and line ends.\n"_s +
        exitStatusText);
    addHelpOptions(parser);
    parser.addOptions(
        {encodingOption, outputEncodingOption, outputOption, jobsOption, strictOption});
    parser.addPositionalArgument(batchCommand.toString(), u"Computes a file of patients."_s);
    parser.addPositionalArgument(u"FILE.csv"_s, u"The file to read; - for standard input."_s);
}

// First every option of every command, so that the command is found wherever it stands among
// them; then the command's own, so that an option it does not take is a usage error.
void setUpOverall(QCommandLineParser& parser)
{
    parser.setApplicationDescription(overview());
    parser.addOptions(allOptions());
    parser.addPositionalArgument(u"command"_s, u"One of the commands above."_s,
                                 u"command [options]"_s);
}

// The help of clcr, then that of each command.
QString fullHelp()
{
    QCommandLineParser overall;
    setUpOverall(overall);
    QString text = overall.helpText();
    for (const EquationCommand* equation : equationCommands()) {
        QCommandLineParser parser;
        setUpEquation(parser, *equation);
        text += u'\n' + parser.helpText();
    }
    QCommandLineParser batch;
    setUpBatch(batch);
    return text + u'\n' + batch.helpText() + u'\n' + doseHelp() + u'\n' + egfrSlopeHelp();
}

int runEquation(const EquationCommand& equation, const QStringList& arguments, QIODevice& output,
                QIODevice& errors)
{
    QCommandLineParser parser;
    setUpEquation(parser, equation);
    if (const std::optional<int> ended =
            parseCommand(parser, helpOption(), arguments, 0, output, errors))
        return *ended;

    Patient patient;
    for (const CommandInput& input : equation.inputs) {
        const InputName& name = nameOf(input.input);
        const QString option = name.option.toString();
        if (parser.isSet(option))
            patient.set(input.input,
                        isChoice(name) ? givenChoiceText.toString() : parser.value(option));
    }
    const Outcome outcome = equation.calculate(patient, Detail::Record);
    switch (outcome.failure) {
    case Outcome::Failure::Check:
        writeMessage(errors, outcome.message);
        return exitStatus::checkFailed;
    case Outcome::Failure::Request:
        return usageError(parser, outcome.message, errors);
    case Outcome::Failure::None:
        break;
    }
    const int status =
        printed(printOutcome(equation.command, outcome, parser.isSet(jsonOption), output, errors),
                output, errors);
    if (status == exitStatus::computed && parser.isSet(strictOption) &&
        !outcome.result.warnings.isEmpty())
        return exitStatus::warned;
    return status;
}

int runBatchCommand(const QStringList& arguments, QIODevice& input, QIODevice& output,
                    QIODevice& errors)
{
    QCommandLineParser parser;
    setUpBatch(parser);
    if (const std::optional<int> ended =
            parseCommand(parser, helpOption(), arguments, 1, output, errors))
        return *ended;
    const QString inputName = parser.value(encodingOption);
    const QString outputName =
        parser.isSet(outputEncodingOption) ? parser.value(outputEncodingOption) : inputName;
    const std::optional<TextEncoding> inputEncoding = textEncodingNamed(inputName);
    const std::optional<TextEncoding> outputEncoding = textEncodingNamed(outputName);
    for (const auto& [name, encoding] :
         {std::pair{inputName, inputEncoding}, std::pair{outputName, outputEncoding}}) {
        if (!encoding)
            return usageError(parser, u"unknown encoding \"%1\""_s.arg(name), errors);
    }

    const QString path = parser.positionalArguments().at(1);
    std::unique_ptr<QFile> file;
    if (path != u"-") {
        QString problem;
        file = openBatchInput(path, problem);
        if (!file) {
            writeMessage(errors, u"clcr: cannot read %1: %2"_s.arg(path, problem));
            return exitStatus::trouble;
        }
    }
    QIODevice& read = file ? *file : input;
    BatchOptions options{.strict = parser.isSet(strictOption), .jobs = QThread::idealThreadCount()};
    if (parser.isSet(jobsOption)) {
        const QString jobs = parser.value(jobsOption);
        bool whole = false;
        options.jobs = jobs.toInt(&whole);
        if (!whole || options.jobs < 1 || options.jobs > maximumJobs || jobs.trimmed() != jobs)
            return usageError(
                parser,
                u"--jobs \"%1\" is not a number of threads from 1 to %2"_s.arg(jobs).arg(
                    maximumJobs),
                errors);
    }
    const QString outputPath = parser.value(outputOption);
    if (outputPath.isEmpty() || outputPath == u"-") {
        if (isSameRegularFile(read, output)) {
            writeMessage(errors,
                         u"clcr: the output is the file being read (%1): write the "
                         "results to another file"_s.arg(file ? path : u"standard input"_s));
            return exitStatus::trouble;
        }
        return runBatch(read, output, errors, *inputEncoding, *outputEncoding, options);
    }
    // Written beside the file and put in its place at the end, so that no run cut short leaves a
    // file that looks complete; the file may be the one read, which is read whole by then.
    QString problem;
    const std::unique_ptr<FileReplacement> replacement =
        FileReplacement::beginNamed(argumentBytes(outputPath), &problem);
    const auto cannotWrite = [&] {
        writeMessage(errors, u"clcr: cannot write %1: %2"_s.arg(outputPath, problem));
        return exitStatus::trouble;
    };
    if (!replacement)
        return cannotWrite();
    replacement->removeOnTermination();
    const int status =
        runBatch(read, replacement->device(), errors, *inputEncoding, *outputEncoding, options);
    if (status != exitStatus::trouble && !replacement->commit(&problem))
        return cannotWrite();
    return status;
}

int runCommand(const QStringList& givenArguments, QIODevice& input, QIODevice& output,
               QIODevice& errors)
{
    // Qt's window options mean nothing to a command, which opens no window.
    const QStringList arguments = withoutWindowOptions(givenArguments, optionsTakingValues());
    QCommandLineParser overall;
    setUpOverall(overall);
    if (const QString problem = missingValue(arguments); !problem.isEmpty())
        return usageError(overall, problem, errors);
    if (!parseWords(overall, arguments))
        return usageError(overall, overall.errorText(), errors);
    if (overall.isSet(fullHelpOption()))
        return printed(writeAll(output, fullHelp().toUtf8()), output, errors);
    const QStringList positional = overall.positionalArguments();
    if (positional.isEmpty()) {
        if (overall.isSet(helpOption()))
            return printHelp(overall, output, errors);
        if (overall.isSet(versionOption))
            return printed(
                writeLine(output, programName.toString() + u' ' + programVersion.toString()),
                output, errors);
        return usageError(overall, u"no command given"_s, errors);
    }
    const QString command = positional.first();
    if (command == batchCommand)
        return runBatchCommand(arguments, input, output, errors);
    if (command == doseCommand)
        return runDoseCommand(arguments, output, errors);
    if (command == egfrSlopeCommand)
        return runEgfrSlopeCommand(arguments, input, output, errors);
    if (const EquationCommand* equation = equationCommandNamed(command))
        return runEquation(*equation, arguments, output, errors);
    return usageError(overall, u"unknown command \"%1\""_s.arg(command), errors);
}

void quietUnlessFailing(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, message);
}

} // namespace

int runCommandLine(const QStringList& arguments, QIODevice& input, QIODevice& output,
                   QIODevice& errors)
{
    CheckedDevice checkedErrors(errors);
    const int status = runCommand(arguments, input, output, checkedErrors);
    // What could not be told is a failure as a result that could not be written is.
    return checkedErrors.lostSome() ? exitStatus::trouble : status;
}

int runCommandLine(int argc, char** argv)
{
    // Taken before the application object sees them, and as the bytes they are: Qt would read a
    // file name that is no UTF-8 as another name.
    const QStringList arguments = argumentsOf(argc, argv);
    // A file the command opens never takes the place of a closed standard output or error, where
    // it would receive the results or the messages; writing them still fails.
    holdClosedStandardDescriptors(ClosedDescriptors::StillFailing);
    // A chart is drawn with fonts, which take Qt Gui's application object; on the offscreen
    // platform, so that drawing one needs no display either.
    std::unique_ptr<QCoreApplication> application;
    if (drawsChart(arguments) && chartDrawing().makeApplication) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // What Qt Gui says of its setting-up (no runtime folder, the platform's limits) is none
        // of the command's output; its failures still end the run, said.
        qInstallMessageHandler(quietUnlessFailing);
        application.reset(chartDrawing().makeApplication(argc, argv));
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(programName.toString());
    QCoreApplication::setApplicationVersion(programVersion.toString());
    StandardStreams streams;
    return runCommandLine(arguments, streams.input(), streams.output(), streams.errors());
}
