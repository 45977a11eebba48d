/*
 * Turns Python arguments into column values for the calculations, and the results back into numpy
 * arrays. On the way in, valuesOf sorts an argument into one of three forms: a single cell, a span
 * over doubles, or distinct cells with a code per row; cellOf makes the texts of the first and the
 * last. On the way out, figureColumn passes words on to textColumn and copies numbers itself. The
 * conversions touch Python objects, so the caller must hold the GIL.
 */
#include "python/PythonValues.h"

#include <cstdint>

namespace py = pybind11;
using namespace Qt::StringLiterals;
using namespace pybind11::literals;

namespace {

// Has to be asked before isNumber: Python's bool is a subclass of int, so True would pass as a
// number there. numpy's bool_ derives from neither bool nor numpy.number and needs its own check.
bool isYesOrNo(py::handle value)
{
    static const py::handle numpyBool =
        py::object(py::module_::import("numpy").attr("bool_")).release();
    return py::isinstance<py::bool_>(value) || py::isinstance(value, numpyBool);
}

bool isMissing(py::handle value)
{
    static const py::handle pandasMissing =
        py::object(py::module_::import("pandas").attr("NA")).release();
    return value.is_none() || value.is(pandasMissing);
}

bool isNumber(py::handle value)
{
    static const py::handle numpyNumber =
        py::object(py::module_::import("numpy").attr("number")).release();
    return py::isinstance<py::float_>(value) || py::isinstance<py::int_>(value) ||
           py::isinstance(value, numpyNumber);
}

} // namespace

std::string utf8(const QString& text)
{
    return text.toStdString();
}

QString fromPython(py::handle text)
{
    return QString::fromStdString(text.cast<std::string>());
}

QString cellOf(py::handle value)
{
    if (isMissing(value))
        return {};
    if (py::isinstance<py::str>(value))
        return fromPython(value);
    if (isYesOrNo(value))
        return value.cast<bool>() ? u"1"_s : u"0"_s;
    static const py::handle date =
        py::object(py::module_::import("datetime").attr("date")).release();
    // datetime is a subclass of date, so the first test below lets both through and the time of
    // day decides: 2024-04-01 00:00:00 becomes 2024-04-01, while 2024-04-01 09:30:00 goes on to
    // its str().
    static const py::handle dateTime =
        py::object(py::module_::import("datetime").attr("datetime")).release();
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

ColumnValues valuesOf(const std::string& name, py::handle value,
                      std::vector<py::array_t<double>>& numbers, py::object& index)
{
    static const py::handle numpy = py::object(py::module_::import("numpy")).release();
    static const py::handle pandas = py::object(py::module_::import("pandas")).release();
    if (py::isinstance<py::str>(value) || isMissing(value) || isYesOrNo(value))
        return cellOf(value);
    // asarray takes a plain list or tuple as well. Where it finds no dimension, the original value
    // goes to cellOf, which goes by the Python type.
    const py::array array = numpy.attr("asarray")(value);
    if (array.ndim() == 0)
        return cellOf(value);
    if (array.ndim() != 1)
        throw py::value_error(name + " has " + std::to_string(array.ndim()) +
                              " dimensions, not one");
    // Taken before the kind is looked at, so a Series of texts can supply the index too.
    if (index.is_none() && py::isinstance(value, pandas.attr("Series")))
        index = value.attr("index");
    const char kind = array.dtype().kind();
    if (kind == 'f' || kind == 'i' || kind == 'u' || kind == 'b') {
        // The conversion makes True 1.0 and lays a strided array out contiguously, as a span
        // needs. The span points at the array's data, not into the vector, so it stays valid when
        // numbers grows, but numbers must outlive the values returned.
        numbers.push_back(py::array_t<double, py::array::c_style | py::array::forcecast>(array));
        const py::array_t<double>& read = numbers.back();
        return std::span<const double>(read.data(), std::size_t(read.size()));
    }
    // pandas codes the rows, -1 for None and NaN.
    // As a Series, whose distinct dates are Timestamps rather than numpy's datetime64.
    const py::tuple factorized = pandas.attr("factorize")(pandas.attr("Series")(array));
    // For the rows M, F, None, M the cells are M and F and the codes 0, 1, -1, 0.
    CodedCells coded;
    for (const py::handle cell : factorized[1])
        coded.cells.push_back(cellOf(cell));
    const auto codes =
        factorized[0].cast<py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>>();
    coded.codes.assign(codes.data(), codes.data() + codes.size());
    return coded;
}

py::array textColumn(const DistinctTexts& texts, bool noneIsMissing)
{
    static const py::handle numpy = py::object(py::module_::import("numpy")).release();
    py::list distinct;
    for (const QString& text : texts.texts())
        distinct.append(py::str(utf8(text)));
    // Rows without a text carry code 0, so replacing that one entry makes them all None: the codes
    // 0, 2, 0 give None, the third text, None.
    if (noneIsMissing)
        distinct[0] = py::none();
    const std::vector<std::int32_t>& codes = texts.codes();
    const py::array_t<std::int32_t> rows(py::ssize_t(codes.size()), codes.data());
    return numpy.attr("array")(distinct, "dtype"_a = "object").attr("take")(rows);
}

py::array figureColumn(const FigureColumn& column)
{
    if (column.isWord())
        return textColumn(column.words(), true);
    // Without a base object array_t copies the numbers, so the result does not depend on the
    // column living on.
    return py::array_t<double>(py::ssize_t(column.numbers().size()), column.numbers().data());
}
