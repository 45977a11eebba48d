/*
 * Offers the calculation of one patient's course to Python as a module function. trendOf turns the
 * arguments into TrendInputs, runs calculateTrend without the GIL, and builds a one-row DataFrame
 * from the results. An input the calculation cannot use comes back as a problem text and is raised
 * as a ValueError.
 */
#include "python/TrendFunction.h"

#include "columns/TrendCalculation.h"
#include "python/PythonValues.h"

#include <utility>
#include <vector>

namespace py = pybind11;
using namespace Qt::StringLiterals;
using namespace pybind11::literals;

namespace {

py::object trendOf(const py::object& dates, const py::object& creatinine, const py::object& sex,
                   const py::object& birthDate, const py::object& ageAtFirst,
                   const py::object& cystatinC)
{
    // Holds the arrays that the spans in inputs point into, so it has to live until calculateTrend
    // has returned.
    std::vector<py::array_t<double>> numbers;
    numbers.reserve(3);
    py::object index = py::none();
    TrendInputs inputs{valuesOf("date", dates, numbers, index),
                       valuesOf("creatinine", creatinine, numbers, index),
                       std::nullopt,
                       cellOf(sex),
                       cellOf(birthDate),
                       cellOf(ageAtFirst)};
    // valuesOf would turn None into an empty cell standing for every row; the check keeps a column
    // left out distinct from one that is given but empty.
    if (!cystatinC.is_none())
        inputs.cystatinC = valuesOf("cystatin_c", cystatinC, numbers, index);
    TrendResults results;
    {
        // Other Python threads may run during the calculation, so nothing in this block may touch
        // a Python object. The GIL is taken back at the closing brace, before the error is raised
        // or the arrays are made; results is declared outside to outlast it.
        const py::gil_scoped_release unlocked;
        results = calculateTrend(inputs);
    }
    if (!results.problem.isEmpty())
        throw py::value_error(utf8(results.problem));
    py::dict columns;
    for (const FigureColumn& column : results.figures)
        columns[py::str(utf8(column.row().key.toString()))] = figureColumn(column);
    // Each text goes into a list of one cell, to match the single row of the figures. The dict
    // keeps its insertion order, so these three columns follow the figures.
    for (const auto& [name, text] :
         {std::pair{"slope_note", &results.slopeNote}, std::pair{"message", &results.message},
          std::pair{"warnings", &results.warnings}}) {
        py::list cell;
        cell.append(py::str(utf8(*text)));
        columns[name] = cell;
    }
    static const py::handle dataFrame =
        py::object(py::module_::import("pandas").attr("DataFrame")).release();
    return dataFrame(columns);
}

} // namespace

py::str defineTrendFunction(py::module_& module)
{
    const py::str name("egfr_slope");
    // The temporary string behind c_str() lives until def returns. The three arguments that
    // default to None reach trendOf as None when left out.
    module.def(
        name.cast<std::string>().c_str(), &trendOf, py::arg("date"), py::arg("creatinine"),
        py::arg("sex"), py::arg("birth_date") = py::none(), py::arg("age_at_first") = py::none(),
        py::arg("cystatin_c") = py::none(),
        "egfr_slope(date, creatinine, sex, birth_date=None, age_at_first=None, "
        "cystatin_c=None)\n--\n\n"
        "A patient's eGFR course as `clcr egfr-slope` computes it: the Japanese eGFR at each "
        "date (2024-04-01, 2024/4/1, 2024年4月1日, 令和6年4月1日, or dates), with cystatin C where "
        "given, "
        "the age from the birth date or from the age at the first date; the slope of "
        "eGFRcreat by least squares in mL/min/1.73 m²/year with its 95 % confidence "
        "interval, and the change from the first value to the last. Returns a pandas "
        "DataFrame of one row: values, years, egfr_change_percent, egfr_slope, "
        "egfr_slope_ci_lower, egfr_slope_ci_upper, slope_note, message (where a value "
        "fails its check, the row counted from 1) and warnings.");
    return name;
}
