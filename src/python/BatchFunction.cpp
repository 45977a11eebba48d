/*
 * Gives Python a batch() that computes a whole DataFrame at once. Each column is read by its place
 * into a TableColumn, calculateTable works on them without Python's lock, and the output frame is
 * put together from the input's own columns and the computed ones in the order of results.header.
 * A problem with the table is raised as ValueError, while messages and warnings come back as
 * columns.
 */
#include "python/BatchFunction.h"

#include "columns/TableCalculation.h"
#include "python/PythonValues.h"

#include <vector>

namespace py = pybind11;
using namespace Qt::StringLiterals;
using namespace pybind11::literals;

namespace {

py::object batchOf(const py::object& frame)
{
    // The reference is released into a static handle, which has no destructor, so nothing touches
    // Python once the interpreter has shut down.
    static const py::handle dataFrame =
        py::object(py::module_::import("pandas").attr("DataFrame")).release();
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
        // Taken by place, since frame[name] would give a DataFrame rather than a Series for a name
        // that occurs twice.
        const py::object column =
            iloc[py::make_tuple(py::slice(py::none(), py::none(), py::none()), py::int_(i))];
        columns.push_back({name, valuesOf(utf8(name), column, numbers, index)});
    }
    TableResults results;
    {
        // No Python object may be touched until the block ends and the lock is held again.
        const py::gil_scoped_release unlocked;
        results = calculateTable(columns);
    }
    if (!results.problem.isEmpty())
        throw py::value_error(utf8(results.problem));
    // Built by the columns' places, then named, so that a name the table has twice stays twice.
    py::dict byPlace;
    for (qsizetype i = 0; i < results.header.size(); ++i) {
        // From 0 up it is the place of one of the frame's own columns; its bare array has no
        // index, so pandas places it by position.
        const qsizetype kept = results.kept[std::size_t(i)];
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
    py::object output = dataFrame(byPlace, "index"_a = frame.attr("index"));
    py::list header;
    for (const QString& name : results.header)
        header.append(py::str(utf8(name)));
    output.attr("columns") = header;
    return output;
}

} // namespace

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
