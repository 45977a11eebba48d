/*
 * Finds the dose for one drug and one renal value in a dose table and prints it as text or JSON.
 * runDoseCommand checks the command line first, then the value, then the table, then the drug, and
 * only then looks up the band, each step returning its own exit status on failure. The list of
 * value options drives the parser, the help and the choice of basis alike, so that a basis is
 * added in one place. Problems are written to errors, the match to output.
 */
#include "cli/DoseCommand.h"

#include "cli/BatchFiles.h"
#include "cli/CommandParsing.h"
#include "cli/ExitStatus.h"
#include "cli/TextOutput.h"
#include "core/DoseLookup.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// The value to match on, by its basis: one of these, and only bands of its basis are looked at.
struct ValueOption {
    DoseBasis basis;
    // Without its dashes, as QCommandLineParser takes names; messages put the dashes before it.
    QStringView option;
    QStringView description;
};

constexpr std::array<ValueOption, 3> valueOptions{{
    {DoseBasis::Clearance, u"clcr",
     u"The Cockcroft-Gault creatinine clearance in mL/min: matched on the table's CCr bands."},
    {DoseBasis::Egfr, u"egfr",
     u"The eGFR for the patient's body surface area in mL/min: matched on the eGFR bands."},
    {DoseBasis::EgfrIndexed, u"egfr-indexed",
     u"The eGFR in mL/min/1.73 m²: matched on the eGFR/1.73 bands."},
}};

// How many near names an unknown drug is answered with.
constexpr qsizetype nearNameCount = 5;

// These objects are shared by the parser set-up and the lookups in runDoseCommand, so that a name
// is spelt once. They are built during static initialisation, so no other file's static
// initialiser may rely on them.
const QCommandLineOption tableOption(u"table"_s, u"The dose table, a CSV file."_s, u"file"_s);
const QCommandLineOption drugOption(u"drug"_s, u"The drug, as the table names it."_s, u"name"_s);
const QCommandLineOption jsonOption(u"json"_s, u"Print the match as one JSON object."_s);

QCommandLineOption optionOf(const ValueOption& value)
{
    return QCommandLineOption(value.option.toString(), value.description.toString(), u"value"_s);
}

// Gives "--clcr | --egfr | --egfr-indexed", for the overview and the usage error.
QString valueOptionList()
{
    QStringList names;
    for (const ValueOption& value : valueOptions)
        names << u"--"_s + value.option.toString();
    return names.join(u" | "_s);
}

// A band open at one end gives null there, so that the key is present in every object.
QJsonValue limitJson(const std::optional<double>& limit)
{
    return limit ? QJsonValue(limitText(*limit)) : QJsonValue(QJsonValue::Null);
}

// The match must have both its band and its drug set, as both are dereferenced unchecked.
// QJsonObject keeps its keys sorted, so the output starts with basis, dose and drug, whatever the
// order here.
QString jsonText(const DoseMatch& match)
{
    const DoseBand& band = *match.band;
    const QJsonObject object{
        {u"drug"_s, match.drug->name},
        {u"basis"_s, doseBasisName(match.value.basis).name.toString()},
        {u"value"_s, match.value.text},
        {u"lower"_s, limitJson(band.lower)},
        {u"upper"_s, limitJson(band.upper)},
        {u"dose"_s, band.dose},
        {u"source"_s, band.source},
        {u"revised"_s, band.revised},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The record's lines but its title and time: what was matched, the band and the dose.
bool printMatch(const DoseTable& table, const DoseMatch& match, QIODevice& output)
{
    const Record record = doseRecord(table, match, {});
    bool written = true;
    for (const QList<RecordValue>* values : {&record.inputs, &record.results}) {
        // writeLine stands before the &&, so that the later lines are still tried after one has
        // failed; a single failure is enough to make the result false.
        for (const RecordValue& value : *values)
            written = writeLine(output, recordValueText(value)) && written;
    }
    return written;
}

int refusedTable(const QString& path, const QList<DoseTableFault>& faults, QIODevice& errors)
{
    // Both places are filled by one arg call, which goes over the text once: a path that itself
    // holds %2 is left as it is.
    writeMessage(errors, u"clcr: 投与量表 %1 は使えません（誤り %2 件）"_s.arg(
                             path, QString::number(faults.size())));
    for (const DoseTableFault& fault : faults)
        writeMessage(errors, u"  "_s + faultText(fault));
    return exitStatus::trouble;
}

} // namespace

// The options that take a value. --json is not among them; setUpParser adds it separately.
QList<QCommandLineOption> doseOptions()
{
    QList<QCommandLineOption> options{tableOption, drugOption};
    for (const ValueOption& value : valueOptions)
        options << optionOf(value);
    return options;
}

QString doseOverview()
{
    return u"  %1 --table FILE --drug NAME (%2) [--json]\n      the band of a drug's doses in "
           "the hospital's table that holds the value, and its dose\n"_s.arg(doseCommand,
                                                                             valueOptionList());
}

namespace {

// Used for the help as well as for the run, so that the help lists just what the parser accepts.
void setUpParser(QCommandLineParser& parser)
{
    // With the upper limit left out, a value of 30 belongs to the band that starts at 30, not to
    // the one that ends there. The exit statuses told here have to be kept in step with the
    // returns of runDoseCommand.
    parser.setApplicationDescription(
        u"Finds the band of the drug's doses in the hospital's dose table (a CSV file) that holds "
        "the value, lower <= value < upper, in the value's own basis, and prints it with the dose, "
        "its source and its revision.\nExit status: 0 when a band holds the value; 1 when none "
        "does, the drug is not in the table or the value is not a number above 0; 2 on a usage "
        "error, or a table that cannot be read or is refused (every fault is listed with its "
        "line)."_s);
    addHelpOptions(parser);
    parser.addOptions(doseOptions());
    parser.addOption(jsonOption);
    parser.addPositionalArgument(doseCommand.toString(), u"Looks up a dose."_s);
}

} // namespace

QString doseHelp()
{
    QCommandLineParser parser;
    setUpParser(parser);
    return parser.helpText();
}

int runDoseCommand(const QStringList& arguments, QIODevice& output, QIODevice& errors)
{
    QCommandLineParser parser;
    setUpParser(parser);
    // No operands are expected beside the command word itself. A status here means that the run is
    // over, with help or a usage error already written.
    if (const std::optional<int> ended =
            parseCommand(parser, helpOption(), arguments, 0, output, errors))
        return *ended;
    for (const QCommandLineOption& required : {tableOption, drugOption}) {
        if (!parser.isSet(required))
            return usageError(parser, u"--%1 is missing"_s.arg(required.names().first()), errors);
    }
    // Counts the different options set: none, or two such as --clcr and --egfr together, is a
    // usage error. One option given twice counts once, and parser.value then takes the last.
    const auto given = std::ranges::count_if(valueOptions, [&parser](const ValueOption& value) {
        return parser.isSet(value.option.toString());
    });
    if (given != 1)
        return usageError(parser, u"give one value: %1"_s.arg(valueOptionList()), errors);
    // The count above was exactly one, so the search cannot come back empty.
    const ValueOption& option =
        *std::ranges::find_if(valueOptions, [&parser](const ValueOption& value) {
            return parser.isSet(value.option.toString());
        });
    const QString valueText = parser.value(option.option.toString());
    // Checked before the table is opened, so that a bad value is reported whatever the state of
    // the file.
    const std::optional<RenalValue> value = givenRenalValue(option.basis, valueText);
    if (!value) {
        writeMessage(errors, u"--%1 の値「%2」は 0 より大きい数値にして下さい"_s.arg(option.option,
                                                                                     valueText));
        return exitStatus::checkFailed;
    }

    const QString path = parser.value(tableOption);
    QString problem;
    const std::unique_ptr<QFile> file = openBatchInput(path, problem);
    if (!file) {
        writeMessage(errors, u"clcr: cannot read %1: %2"_s.arg(path, problem));
        return exitStatus::trouble;
    }
    // The reading holds either the faults or the table, never both; one fault is enough to refuse
    // the whole table.
    const DoseTableReading reading = readDoseTable(*file, path);
    if (const auto* faults = std::get_if<QList<DoseTableFault>>(&reading))
        return refusedTable(path, *faults, errors);
    // A reference into reading, which has to live as long as the table is used.
    const DoseTable& table = std::get<DoseTable>(reading);

    const QString name = parser.value(drugOption);
    const DoseDrug* drug = table.drugNamed(name);
    // An unknown drug is a failed check, not a usage error: the message offers up to nearNameCount
    // names from the table.
    if (!drug) {
        writeMessage(errors, u"薬剤「%1」は投与量表 %2 にありません。近い名前：%3"_s.arg(
                                 name, table.fileName,
                                 table.nearestNames(name, nearNameCount).join(u"、"_s)));
        return exitStatus::checkFailed;
    }
    const DoseLookup lookup = lookUpDose(*drug, *value);
    // The mismatch brings its own message, which is passed on unchanged.
    if (const auto* mismatch = std::get_if<DoseMismatch>(&lookup)) {
        writeMessage(errors, mismatch->message);
        return exitStatus::checkFailed;
    }
    const DoseMatch& match = std::get<DoseMatch>(lookup);
    return printed(parser.isSet(jsonOption) ? writeLine(output, jsonText(match))
                                            : printMatch(table, match, output),
                   output, errors);
}
