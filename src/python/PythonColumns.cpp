/*
 * Carries columns of patients between Python and the C++ calculations, for the functions of the
 * equations, egfr_slope and batch. On the way in, valuesOf turns an argument into one cell, a span
 * of numbers or coded cells, with cellOf writing single values as a CSV file would hold them. The
 * calculation then runs without Python's lock, on C++ data alone. On the way out, figureColumn and
 * textColumn make numpy arrays for a DataFrame. The vector numbers in each caller owns the arrays
 * that spans point into, so it has to outlive the calculation.
 */
#include "python/PythonColumns.h"

#include "columns/ColumnCalculation.h"
#include "columns/TableCalculation.h"
#include "columns/TrendCalculation.h"

#include <pybind11/numpy.h>

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace py = pybind11;
using namespace Qt::StringLiterals;
using namespace pybind11::literals;

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// text has to be a str: the cast throws for a number, so a value of unknown type goes through
// py::str first.
QString fromPython(py::handle text)
{
    return QString::fromStdString(text.cast<std::string>());
}

bool isYesOrNo(py::handle value)
{
    static const py::object numpyBool = py::module_::import("numpy").attr("bool_");
    return py::isinstance<py::bool_>(value) || py::isinstance(value, numpyBool);
}

bool isMissing(py::handle value)
{
    // NA is a single object and compared by identity, since == with it gives NA again, which has
    // no truth value.
    static const py::object pandasMissing = py::module_::import("pandas").attr("NA");
    return value.is_none() || value.is(pandasMissing);
}

bool isNumber(py::handle value)
{
    static const py::object numpyNumber = py::module_::import("numpy").attr("number");
    // numpy's float64 is a Python float as well, but its float32 and int64 are not Python numbers
    // and need the third test.
    return py::isinstance<py::float_>(value) || py::isinstance<py::int_>(value) ||
           py::isinstance(value, numpyNumber);
}

// One value as a CSV cell would hold it: a text as it is, a yes-or-no choice as 1 or 0, a number
// as writeNumber writes it, anything else (a date) as its str(); nothing for None, NaN and
// pandas' NA.
QString cellOf(py::handle value)
{
    if (isMissing(value))
        return {};
    if (py::isinstance<py::str>(value))
        return fromPython(value);
    // Before the test for numbers, since numpy's bool_ is not a numpy.number and would end as the
    // text "True".
    if (isYesOrNo(value))
        return value.cast<bool>() ? u"1"_s : u"0"_s;
    // datetime is a subclass of date, hence the test of the time: a Timestamp of 2024-04-01 00:00
    // gives "2024-04-01", one of 09:30 the same day passes on to str() and gives "2024-04-01
    // 09:30:00".
    static const py::object date = py::module_::import("datetime").attr("date");
    static const py::object dateTime = py::module_::import("datetime").attr("datetime");
    // A date as ISO writes it, as pandas holds one (a Timestamp at midnight) too.
    if (py::isinstance(value, date) &&
        (!py::isinstance(value, dateTime) ||
         value.attr("time")().attr("isoformat")().cast<std::string>() == "00:00:00"))
        return fromPython(value.attr("strftime")("%Y-%m-%d"));
    if (!isNumber(value))
        return fromPython(py::str(value));
    QString text;
    writeNumber(py::cast<double>(value), text);
    return text;
}

// The argument as the values of a column: a scalar stands for every row; an array or a Series of
// numbers or choices is read as numbers (kept alive in numbers, where the values point into it),
// any other as its distinct cells, each read once, and a code per row. index becomes the first
// Series' index.
ColumnValues valuesOf(const std::string& name, py::handle value,
                      std::vector<py::array_t<double>>& numbers, py::object& index)
{
    static const py::module_ numpy = py::module_::import("numpy");
    static const py::module_ pandas = py::module_::import("pandas");
    if (py::isinstance<py::str>(value) || isMissing(value) || isYesOrNo(value))
        return cellOf(value);
    // Lists and Series become arrays here too; a plain number or a date becomes an array without
    // dimensions and is read as one cell.
    const py::array array = numpy.attr("asarray")(value);
    if (array.ndim() == 0)
        return cellOf(value);
    if (array.ndim() != 1)
        throw py::value_error(name + " has " + std::to_string(array.ndim()) +
                              " dimensions, not one");
    // Later Series are not compared with the first: rows are matched by position, not by label.
    if (index.is_none() && py::isinstance(value, pandas.attr("Series")))
        index = value.attr("index");
    // Floating, signed, unsigned and boolean; a column of objects, such as numbers mixed with
    // None, goes the way of the distinct cells below.
    const char kind = array.dtype().kind();
    if (kind == 'f' || kind == 'i' || kind == 'u' || kind == 'b') {
        // The span below needs doubles lying side by side, so an array of another type or with
        // gaps between its values is converted into a new one; a contiguous one of doubles is used
        // without a copy.
        numbers.push_back(py::array_t<double, py::array::c_style | py::array::forcecast>(array));
        const py::array_t<double>& read = numbers.back();
        return std::span<const double>(read.data(), std::size_t(read.size()));
    }
    // pandas codes the rows, -1 for None and NaN.
    // As a Series, whose distinct dates are Timestamps rather than numpy's datetime64.
    const py::tuple factorized = pandas.attr("factorize")(pandas.attr("Series")(array));
    // The texts 男, 女, None, 男 become the cells 男 and 女 and the codes 0, 1, -1, 0.
    CodedCells coded;
    for (const py::handle cell : factorized[1])
        coded.cells.push_back(cellOf(cell));
    const auto codes =
        factorized[0].cast<py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>>();
    coded.codes.assign(codes.data(), codes.data() + codes.size());
    return coded;
}

// The texts, row by row; where none is, the empty text, or None for a figure that is a word.
py::array textColumn(const DistinctTexts& texts, bool noneIsMissing = false)
{
    static const py::module_ numpy = py::module_::import("numpy");
    py::list distinct;
    for (const QString& text : texts.texts())
        distinct.append(py::str(utf8(text)));
    // Code 0 is taken for the empty text, so this one change gives None to every row without a
    // word.
    if (noneIsMissing)
        distinct[0] = py::none();
    const std::vector<std::int32_t>& codes = texts.codes();
    // Copied, as no owner is passed for the memory, so the array does not depend on texts.
    const py::array_t<std::int32_t> rows(py::ssize_t(codes.size()), codes.data());
    // take picks a text per row by its code: the texts "" and "high" with the codes 0, 1, 1 give
    // "", "high", "high", the rows sharing the str objects.
    return numpy.attr("array")(distinct, "dtype"_a = "object").attr("take")(rows);
}

py::array figureColumn(const FigureColumn& column)
{
    if (column.isWord())
        return textColumn(column.words(), true);
    // A copy of the numbers, since results ends with the calling function while the DataFrame
    // lives on.
    return py::array_t<double>(py::ssize_t(column.numbers().size()), column.numbers().data());
}

py::object dataFrameOf(const ColumnResults& results, const py::object& index)
{
    py::dict columns;
    for (const FigureColumn& column : results.figures)
        columns[py::str(utf8(column.row().key.toString()))] = figureColumn(column);
    columns["message"] = textColumn(results.messages);
    columns["warnings"] = textColumn(results.warnings);
    static const py::object dataFrame = py::module_::import("pandas").attr("DataFrame");
    // An index that does not fit the rows (Series of a single row beside scalars) is not kept.
    if (!index.is_none() && py::len(index) == std::size_t(results.rows))
        return dataFrame(columns, "index"_a = index);
    return dataFrame(columns);
}

// The first line of the docstring, which Python reads as the signature.
QString signatureOf(const EquationCommand& command)
{
    QStringList parameters;
    for (const CommandInput* input : parametersOf(command)) {
        const QString name = nameOf(input->input).column.toString();
        parameters << (input->need == Need::Optional ? name + u"=None"_s : name);
    }
    return functionNameOf(command) + u'(' + parameters.join(u", ") + u')';
}

QString docstringOf(const EquationCommand& command)
{
    // Python takes the first line as the signature when "--" and an empty line follow it, so these
    // line breaks must stay as they are.
    QString doc = signatureOf(command) + u"\n--\n\n"_s + command.summary.toString() + u".\n\n"_s;
    for (const CommandInput* input : parametersOf(command)) {
        const InputName& name = nameOf(input->input);
        doc += u"%1: %2\n"_s.arg(name.column, name.description);
    }
    doc += u"\nReturns a pandas DataFrame of the columns "_s;
    QStringList keys;
    for (const FigureRow& row : command.figures)
        keys << row.key.toString();
    return doc + keys.join(u", ") + u", message and warnings.\n"_s;
}

// Sorts the arguments into one slot per parameter, first by position, then by name, and reads the
// filled slots as columns in the parameters' order. A call that does not fit raises TypeError
// before anything is computed, as Python's own functions do.
py::object calculate(const EquationCommand& command, const py::args& args, const py::kwargs& kwargs)
{
    const std::vector<const CommandInput*> parameters = parametersOf(command);
    const std::string function = utf8(functionNameOf(command));
    if (args.size() > parameters.size())
        throw py::type_error(function + "() takes " + std::to_string(parameters.size()) +
                             " arguments, " + std::to_string(args.size()) + " given");
    // Null until passed; an explicit None is not null and is read as a missing value, even for a
    // required parameter.
    std::vector<py::object> given(parameters.size());
    for (std::size_t i = 0; i < args.size(); ++i)
        given[i] = args[i];
    for (const auto& [key, value] : kwargs) {
        const QString name = fromPython(key);
        const auto found = std::ranges::find_if(parameters, [&name](const CommandInput* input) {
            return nameOf(input->input).column == name;
        });
        if (found == parameters.end())
            throw py::type_error(function + "() has no argument '" + utf8(name) + "'");
        auto& slot = given[std::size_t(found - parameters.begin())];
        if (slot)
            throw py::type_error(function + "() got '" + utf8(name) + "' twice");
        slot = py::reinterpret_borrow<py::object>(value);
    }

    std::vector<py::array_t<double>> numbers;
    numbers.reserve(parameters.size());
    std::vector<GivenColumn> columns;
    py::object index = py::none();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const InputName& name = nameOf(parameters[i]->input);
        if (!given[i]) {
            if (parameters[i]->need == Need::Required)
                throw py::type_error(function + "() needs '" + utf8(name.column.toString()) + "'");
            // Left out of columns altogether, unlike a None that was passed, which goes in as an
            // empty cell.
            continue;
        }
        columns.push_back({parameters[i]->input,
                           valuesOf(utf8(name.column.toString()), given[i], numbers, index)});
    }
    ColumnResults results;
    {
        // The rows are computed in C++ alone, beside other Python threads.
        const py::gil_scoped_release unlocked;
        results = calculateColumns(command, columns);
    }
    if (!results.problem.isEmpty())
        throw py::value_error(utf8(results.problem));
    return dataFrameOf(results, index);
}

// Computes the frame's rows and returns the columns that calculateTable lists in header, in that
// order. Columns are reached by place throughout, because names may repeat or not be texts.
py::object batchOf(const py::object& frame)
{
    static const py::object dataFrame = py::module_::import("pandas").attr("DataFrame");
    if (!py::isinstance(frame, dataFrame))
        throw py::type_error("batch() takes a pandas DataFrame");
    const py::list names = frame.attr("columns").attr("tolist")();
    const py::object iloc = frame.attr("iloc");
    std::vector<py::array_t<double>> numbers;
    numbers.reserve(names.size());
    std::vector<TableColumn> columns;
    py::object index = py::none();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString name = fromPython(py::str(names[i]));
        const py::object column =
            iloc[py::make_tuple(py::slice(py::none(), py::none(), py::none()), py::int_(i))];
        columns.push_back({name, valuesOf(utf8(name), column, numbers, index)});
    }
    TableResults results;
    {
        const py::gil_scoped_release unlocked;
        results = calculateTable(columns);
    }
    if (!results.problem.isEmpty())
        throw py::value_error(utf8(results.problem));
    // Built by the columns' places, then named, so that a name the table has twice stays twice.
    py::dict byPlace;
    for (qsizetype i = 0; i < results.header.size(); ++i) {
        const qsizetype kept = results.kept[std::size_t(i)];
        // A column with a place in kept is the frame's own and goes in as its bare array, which
        // keeps its type and has no index for pandas to align by.
        py::object values;
        if (kept >= 0)
            values =
                iloc[py::make_tuple(py::slice(py::none(), py::none(), py::none()), py::int_(kept))]
                    .attr("array");
        else if (i == results.messageColumn)
            values = textColumn(results.messages);
        else if (i == results.warningsColumn)
            values = textColumn(results.warnings);
        else
            values = figureColumn(results.figures.at(i));
        byPlace[py::int_(i)] = values;
    }
    // The frame's labels come back on the rows, which rests on every column having one value per
    // input row.
    py::object output = dataFrame(byPlace, "index"_a = frame.attr("index"));
    py::list header;
    for (const QString& name : results.header)
        header.append(py::str(utf8(name)));
    output.attr("columns") = header;
    return output;
}

// One patient's course: dates, creatinine and cystatin C are columns with a value per visit, while
// sex, birth date and age are read as single cells. The result is one row, so the Series' index
// gathered on the way does not label it.
py::object trendOf(const py::object& dates, const py::object& creatinine, const py::object& sex,
                   const py::object& birthDate, const py::object& ageAtFirst,
                   const py::object& cystatinC)
{
    std::vector<py::array_t<double>> numbers;
    numbers.reserve(3);
    py::object index = py::none();
    TrendInputs inputs{valuesOf("date", dates, numbers, index),
                       valuesOf("creatinine", creatinine, numbers, index),
                       std::nullopt,
                       cellOf(sex),
                       cellOf(birthDate),
                       cellOf(ageAtFirst)};
    // None leaves the optional unset, so that the calculation gets no cystatin C column instead of
    // one empty cell.
    if (!cystatinC.is_none())
        inputs.cystatinC = valuesOf("cystatin_c", cystatinC, numbers, index);
    TrendResults results;
    {
        const py::gil_scoped_release unlocked;
        results = calculateTrend(inputs);
    }
    if (!results.problem.isEmpty())
        throw py::value_error(utf8(results.problem));
    py::dict columns;
    for (const FigureColumn& column : results.figures)
        columns[py::str(utf8(column.row().key.toString()))] = figureColumn(column);
    for (const auto& [name, text] :
         {std::pair{"slope_note", &results.slopeNote}, std::pair{"message", &results.message},
          std::pair{"warnings", &results.warnings}}) {
        // The figures come as arrays, and each text becomes a list of one cell beside them, since
        // pandas makes no frame of bare scalars without an index.
        py::list cell;
        cell.append(py::str(utf8(*text)));
        columns[name] = cell;
    }
    static const py::object dataFrame = py::module_::import("pandas").attr("DataFrame");
    return dataFrame(columns);
}

} // namespace

py::str defineTrendFunction(py::module_& module)
{
    const py::str name("egfr_slope");
    // The arguments are declared by name here, so pybind11 itself checks their number and names,
    // unlike in calculate, and fills in None for the optional ones left out.
    module.def(
        name.cast<std::string>().c_str(), &trendOf, py::arg("date"), py::arg("creatinine"),
        py::arg("sex"), py::arg("birth_date") = py::none(), py::arg("age_at_first") = py::none(),
        py::arg("cystatin_c") = py::none(),
        "egfr_slope(date, creatinine, sex, birth_date=None, age_at_first=None, "
        "cystatin_c=None)\n--\n\n"
        "A patient's eGFR course as `clcr egfr-slope` computes it: the Japanese eGFR at each "
        "date (2024-04-01, 2024/4/1, 令和6年4月1日, or dates), with cystatin C where given, "
        "the age from the birth date or from the age at the first date; the slope of "
        "eGFRcreat by least squares in mL/min/1.73 m²/year with its 95 % confidence "
        "interval, and the change from the first value to the last. Returns a pandas "
        "DataFrame of one row: values, years, egfr_change_percent, egfr_slope, "
        "egfr_slope_ci_lower, egfr_slope_ci_upper, slope_note, message (where a value "
        "fails its check, the row counted from 1) and warnings.");
    return name;
}

py::str defineBatchFunction(py::module_& module)
{
    const py::str name("batch");
    module.def(name.cast<std::string>().c_str(), &batchOf,
               "batch(frame)\n--\n\n"
               "The rows of a pandas DataFrame computed as `clcr batch` computes a CSV file's: "
               "its columns named as the file's header names them (English or Japanese, with an "
               "equation column), each row by the equation it names. Returns the batch's output "
               "columns: the frame's own, then every result column (numbers, NaN where a row has "
               "none), message and warnings.");
    return name;
}

py::str defineEquationFunction(py::module_& module, const EquationCommand& command)
{
    const std::string name = utf8(functionNameOf(command));
    // The function refers to command rather than copying it, so the command has to live as long as
    // the module.
    module.def(
        name.c_str(),
        [&command](const py::args& args, const py::kwargs& kwargs) {
            return calculate(command, args, kwargs);
        },
        utf8(docstringOf(command)).c_str());
    return py::str(name);
}
