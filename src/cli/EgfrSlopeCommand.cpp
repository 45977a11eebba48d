/*
 * Computes the eGFR course of one CSV file and prints it as a text record or as JSON, with a PNG
 * chart on request. runEgfrSlopeCommand leads: it parses the options, has readCourse turn the file
 * into raw texts with their line numbers, and hands these to computeEgfrTrend. A failed check is
 * then named through placeOf; otherwise the warnings, the chart and the result are written, in
 * that order. Dates, ages and laboratory values stay unparsed texts until computeEgfrTrend, while
 * the sex and the encoding are settled before. The drawing function is shared state, which
 * setChartDrawing must fill before a run that plots.
 */
#include "cli/EgfrSlopeCommand.h"

#include "cli/BatchFiles.h"
#include "cli/CommandParsing.h"
#include "cli/ExitStatus.h"
#include "cli/TextOutput.h"
#include "commands/ArgumentText.h"
#include "commands/Inputs.h"
#include "commands/SexText.h"
#include "core/CalendarDate.h"
#include "core/CsvReader.h"
#include "core/EgfrTrendForm.h"
#include "core/FileReplacement.h"
#include "core/GfrFigures.h"
#include "core/ResultRecord.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QCommandLineOption sexOption(u"sex"_s, u"Sex: male or female (also M/F, 男/女, 男性/女性)."_s,
                                   u"sex"_s);
const QCommandLineOption
    birthDateOption(u"birth-date"_s, u"The birth date: 1950-04-01, 1950/4/1 or 昭和25年4月1日."_s,
                    u"date"_s);
const QCommandLineOption ageAtFirstOption(
    u"age-at-first"_s,
    u"The age in years at the first date, instead of the birth date; a year more on each "
    "anniversary of that date."_s,
    u"years"_s);
const QCommandLineOption plotOption(
    u"plot"_s,
    u"Draw the chart (eGFR against the date, the fitted line, the GFR categories) as a PNG image "
    "into FILE, which is replaced only once the chart is complete."_s,
    u"FILE"_s);
const QCommandLineOption jsonOption(u"json"_s, u"Print the course as one JSON object."_s);
const QCommandLineOption strictOption(u"strict"_s,
                                      u"Exit with status 3 when the course raises a warning."_s);
// The default value makes parser.value() give utf-8 when the option is left out, so the run needs
// no separate case for it.
const QCommandLineOption encodingOption(u"encoding"_s,
                                        u"The file's encoding: utf-8 (the default) or shift_jis."_s,
                                        u"name"_s, u"utf-8"_s);

// The file's columns, by their names in English or in Japanese.
enum class Column { Date, Creatinine, CystatinC };

struct ColumnName {
    Column column;
    QStringView name;
    QStringView japaneseName;
};

// Indexed by the value of Column as well as searched by name, so the entries must stand in the
// order of the enumerators.
const std::array<ColumnName, 3> columnNames{{
    {Column::Date, u"date", u"日付"},
    {Column::Creatinine, nameOf(Input::Creatinine).column,
     nameOf(Input::Creatinine).japaneseColumn},
    {Column::CystatinC, nameOf(Input::CystatinC).column, nameOf(Input::CystatinC).japaneseColumn},
}};

// Where each column stands in the file's records; -1 for one it lacks.
using ColumnPlaces = std::array<int, 3>;

// The rows of the file, and the line each starts on.
struct CourseFile {
    QList<TrendRowTexts> rows;
    // Runs parallel to rows: lines[i] is where rows[i] starts, which lets placeOf turn a failing
    // row back into a line of the file.
    QList<qint64> lines;
};

// The file's rows, or why it cannot be read.
std::optional<QString> readCourse(QIODevice& device, TextEncoding encoding, CourseFile& file)
{
    CsvReader reader(device, encoding);
    const CsvReader::Record* header = reader.next();
    if (!header)
        return u"the file is empty: its first line names the columns date,creatinine[,cystatin_c]"_s;
    if (!header->problem.isEmpty())
        return u"line %1: %2"_s.arg(header->line).arg(header->problem);
    // A place still at -1 after the header is read marks a missing column; only the cystatin C
    // column may stay so.
    ColumnPlaces places{-1, -1, -1};
    for (std::size_t cell = 0; cell < header->utf8Cells.size(); ++cell) {
        const QString name = header->text(cell).trimmed();
        // English names match in any case ("Date" as well as "date"), Japanese ones exactly. A
        // cell that matches no name is ignored, and where two cells name the same column the later
        // one takes its place.
        for (const ColumnName& column : columnNames) {
            if (name.compare(column.name, Qt::CaseInsensitive) == 0 || name == column.japaneseName)
                places[std::size_t(column.column)] = int(cell);
        }
    }
    for (const Column required : {Column::Date, Column::Creatinine}) {
        if (places[std::size_t(required)] < 0)
            return u"the header has no column %1 (or %2)"_s.arg(
                columnNames[std::size_t(required)].name,
                columnNames[std::size_t(required)].japaneseName);
    }
    while (const CsvReader::Record* record = reader.next()) {
        if (!record->problem.isEmpty())
            return u"line %1: %2"_s.arg(record->line).arg(record->problem);
        // A column the header lacks and a record too short to reach it both give an empty text.
        // With the header date,creatinine the place of cystatin C is -1, so each row carries an
        // empty cystatin C text.
        const auto cell = [record, &places](Column column) {
            const int at = places[std::size_t(column)];
            return at >= 0 && std::size_t(at) < record->utf8Cells.size()
                       ? record->text(std::size_t(at))
                       : QString();
        };
        file.rows.append({cell(Column::Date), cell(Column::Creatinine), cell(Column::CystatinC)});
        file.lines.append(record->line);
    }
    // A read that failed ends the input as its end does; it must not pass for that end.
    if (const auto* read = qobject_cast<const QFileDevice*>(&device);
        read && read->error() != QFileDevice::NoError)
        return device.errorString();
    return std::nullopt;
}

// Where a check failed, as the command line names it: the option, or the file's line and column.
QString placeOf(const TrendEntry& entry, const CourseFile& file)
{
    // The first three fields come from options and are named by them; the others are cells of the
    // file and go on to the lookup below.
    switch (entry.field) {
    case TrendField::Sex:
        return u"--sex"_s;
    case TrendField::BirthDate:
        return u"--birth-date"_s;
    case TrendField::AgeAtFirst:
        return u"--age-at-first"_s;
    case TrendField::Date:
    case TrendField::Creatinine:
    case TrendField::CystatinC:
        break;
    }
    // Keeps the index into lines in range: a failure that carries no row of the file, such as row
    // -1, is laid to the file as a whole.
    if (entry.row < 0 || entry.row >= file.lines.size())
        return u"the file"_s;
    const ColumnName& column =
        columnNames[std::size_t(entry.field) - std::size_t(TrendField::Date)];
    return u"line %1, %2"_s.arg(file.lines[entry.row]).arg(column.name);
}

// Dereferences entries.sex, so it may be called only with entries that carry a sex; the run calls
// it once computeEgfrTrend has given a result.
QString jsonText(const EgfrTrendEntries& entries, const EgfrTrendResult& result)
{
    QJsonObject object{{u"equation"_s, egfrSlopeCommand.toString()},
                       {u"sex"_s, *entries.sex == Sex::Female ? u"female"_s : u"male"_s}};
    QJsonArray points;
    for (const TrendPoint& point : result.points) {
        // The age is written as a string with 17 significant digits, enough to read the same
        // double back.
        QJsonObject written{{u"date"_s, isoDateText(point.date)},
                            {u"age"_s, QString::number(point.age, 'g', 17)}};
        // A marker with no value at this date leaves its key out of the point rather than writing
        // an empty one.
        for (const FigureRow* row : {&gfrFigure::creatinine, &gfrFigure::cystatinC}) {
            if (const FigureValue* value = point.egfr.value(row->figure))
                written.insert(row->key, writtenText(*value));
        }
        points.append(written);
    }
    object.insert(u"points"_s, points);
    for (const FigureValue& figure : result.summary.figures)
        object.insert(figure.row->key, writtenText(figure));
    // The key appears only when there is a note, whereas "warnings" is present even when its array
    // is empty.
    if (!result.slopeNote.isEmpty())
        object.insert(u"slope_note"_s, result.slopeNote);
    object.insert(u"warnings"_s, QJsonArray::fromStringList(result.summary.warnings));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool printRecord(const Record& record, QIODevice& output)
{
    const QString text = recordText(record);
    bool written = true;
    // The last character is dropped before the split so that a closing newline makes no empty
    // line: "a\nb\n" gives two lines, not three. The text must therefore not be empty.
    // writeMessage stands left of the &&, so the remaining lines are still attempted after one
    // fails.
    for (const QStringView line : QStringView(text).chopped(1).split(u'\n'))
        written = writeMessage(output, line.toString()) && written;
    return written;
}

// Draws the chart into the file, which is replaced only once it is whole.
bool plotted(const EgfrTrendResult& result, const QString& path, QIODevice& errors)
{
    QString problem;
    // When no replacement can be begun the pointer is null and problem holds the reason, which the
    // message at the end prints.
    const std::unique_ptr<FileReplacement> replacement =
        FileReplacement::beginNamed(argumentBytes(path), &problem);
    // Tested before the call because an unset function cannot be called. It also comes ahead of
    // the test of replacement, so its message takes the place of any problem with the path.
    if (!chartDrawing().writePng) {
        problem = u"this program draws no charts without its windows' module"_s;
    } else if (replacement) {
        // Comes before the drawing starts, so that it covers the whole time the chart is being
        // written.
        replacement->removeOnTermination();
        if (!chartDrawing().writePng(result, replacement->device()))
            problem = replacement->device().errorString();
        else if (replacement->commit(&problem))
            return true;
    }
    // Reached on every path but a successful commit, which is the only one that returns true.
    writeMessage(errors, u"clcr: cannot write %1: %2"_s.arg(path, problem));
    return false;
}

// Used for the run and for egfrSlopeHelp alike, so the help lists just the options that the run
// accepts. The command's own name is declared as the first positional argument, which puts the
// file second.
void setUpParser(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        u"Computes the Japanese eGFR at each date of a CSV file (columns date,creatinine"
        "[,cystatin_c], or 日付,血清Cr値,シスタチンC; dates as 2024-04-01, 2024/4/1, 2024年4月1日 "
        "or "
        "令和6年4月1日; "
        "up to 100 rows) with the age on that date, the slope of eGFRcreat by least squares in "
        "mL/min/1.73 m²/year with its 95 % confidence interval (from three values, or two values "
        "two years apart), and the change from the first to the last value.\nExit status: 0 when "
        "computed; 1 when a value fails its check (the line is named); 2 on a usage error or a "
        "file that cannot be read or written; 3 with --strict when the course raises a warning."_s);
    addHelpOptions(parser);
    parser.addOptions({sexOption, birthDateOption, ageAtFirstOption, jsonOption, plotOption,
                       encodingOption, strictOption});
    parser.addPositionalArgument(egfrSlopeCommand.toString(), u"Computes an eGFR course."_s);
    parser.addPositionalArgument(u"FILE.csv"_s, u"The file to read; - for standard input."_s);
}

} // namespace

QList<QCommandLineOption> egfrSlopeOptions()
{
    return {birthDateOption, ageAtFirstOption, plotOption};
}

namespace {

// Default-constructed until setChartDrawing assigns it; plotted checks its writePng before use.
ChartDrawing drawing;

} // namespace

void setChartDrawing(const ChartDrawing& given)
{
    drawing = given;
}

// Refers to the one shared object, so a reference kept from here shows whatever setChartDrawing
// assigns later.
const ChartDrawing& chartDrawing()
{
    return drawing;
}

// Looks at the raw arguments without a parser, so it can be asked before the command is run. It
// accepts both spellings of the option, "--plot" with the file as the next argument and
// "--plot=chart.png", but not a longer name such as "--plotter".
bool drawsChart(const QStringList& arguments)
{
    return std::ranges::any_of(arguments, [](const QString& argument) {
        return argument == u"--plot" || argument.startsWith(u"--plot=");
    });
}

QString egfrSlopeOverview()
{
    return u"  %1 --sex SEX (--birth-date DATE | --age-at-first YEARS) FILE.csv [--json] "
           "[--plot FILE.png]\n      the eGFR at each date of a file, its slope a year and the "
           "change; - reads standard input\n"_s.arg(egfrSlopeCommand);
}

QString egfrSlopeHelp()
{
    QCommandLineParser parser;
    setUpParser(parser);
    return parser.helpText();
}

int runEgfrSlopeCommand(const QStringList& arguments, QIODevice& input, QIODevice& output,
                        QIODevice& errors)
{
    QCommandLineParser parser;
    setUpParser(parser);
    if (const std::optional<int> ended =
            parseCommand(parser, helpOption(), arguments, 1, output, errors))
        return *ended;
    const std::optional<TextEncoding> encoding = textEncodingNamed(parser.value(encodingOption));
    if (!encoding)
        return usageError(parser, u"unknown encoding \"%1\""_s.arg(parser.value(encodingOption)),
                          errors);
    EgfrTrendEntries entries;
    // An unknown sex is a usage error here, but a missing one leaves entries.sex empty for
    // computeEgfrTrend to judge.
    if (parser.isSet(sexOption)) {
        entries.sex = sexFromText(parser.value(sexOption));
        if (!entries.sex)
            return usageError(parser, u"unknown sex \"%1\""_s.arg(parser.value(sexOption)), errors);
    }
    // An option that was not given yields an empty text, so both can be passed on as they are;
    // which of the two is needed is not decided here.
    entries.birthDate = parser.value(birthDateOption);
    entries.ageAtFirst = parser.value(ageAtFirstOption);

    // Position 0 holds the command's name, so the file is at 1.
    const QString path = parser.positionalArguments().at(1);
    // Stays null for "-", and that is how readCourse below comes to be given the standard input.
    std::unique_ptr<QFile> file;
    if (path != u"-") {
        QString problem;
        file = openBatchInput(path, problem);
        if (!file) {
            writeMessage(errors, u"clcr: cannot read %1: %2"_s.arg(path, problem));
            return exitStatus::trouble;
        }
    }
    CourseFile course;
    if (const std::optional<QString> problem =
            readCourse(file ? *file : input, *encoding, course)) {
        writeMessage(errors, u"clcr: cannot read %1: %2"_s.arg(path, *problem));
        return exitStatus::trouble;
    }
    // course is kept after its rows are handed over, since placeOf needs its line numbers if a
    // check fails.
    entries.rows = course.rows;

    const EgfrTrendOutcome outcome = computeEgfrTrend(entries);
    if (const auto* failure = std::get_if<TrendFailure>(&outcome)) {
        writeMessage(errors, placeOf(failure->entry, course) + u": "_s + failure->message);
        return exitStatus::checkFailed;
    }
    const EgfrTrendResult& result = std::get<EgfrTrendResult>(outcome);
    // Warnings go to the error stream in both output forms, which keeps the JSON on output a
    // single object.
    for (const QString& warning : result.summary.warnings)
        writeLine(errors, warning);
    // The chart comes before the result, so a chart that cannot be written ends the run with
    // nothing printed on output.
    if (parser.isSet(plotOption) && !plotted(result, parser.value(plotOption), errors))
        return exitStatus::trouble;
    const int status =
        printed(parser.isSet(jsonOption) ? writeLine(output, jsonText(entries, result))
                                         : printRecord(egfrTrendRecord(entries, result), output),
                output, errors);
    // Only a status of computed may become warned: if the output could not be written, that status
    // is returned even when --strict is set and there are warnings.
    if (status == exitStatus::computed && parser.isSet(strictOption) &&
        !result.summary.warnings.isEmpty())
        return exitStatus::warned;
    return status;
}
