/*
 * Makes a Python function out of an equation command. parametersOf gives the parameters in one
 * order, which sets the signature, the docstring and the positions of arguments alike. A call is
 * sorted into one slot per parameter, the filled slots are read as columns, calculateColumns
 * computes them without Python's lock, and the figures, messages and warnings become a DataFrame.
 * Wrong arguments raise TypeError; a problem found in the calculation raises ValueError.
 */
#include "python/EquationFunctions.h"

#include "columns/ColumnCalculation.h"
#include "python/PythonValues.h"

#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

namespace py = pybind11;
using namespace Qt::StringLiterals;
using namespace pybind11::literals;

namespace {

py::object dataFrameOf(const ColumnResults& results, const py::object& index)
{
    // pandas takes the columns in the order they enter the dict: the figures, then message and
    // warnings.
    py::dict columns;
    for (const FigureColumn& column : results.figures)
        columns[py::str(utf8(column.row().key.toString()))] = figureColumn(column);
    columns["message"] = textColumn(results.messages);
    columns["warnings"] = textColumn(results.warnings);
    static const py::handle dataFrame =
        py::object(py::module_::import("pandas").attr("DataFrame")).release();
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
    // With the line "--" and an empty line after it, Python takes the first line off the docstring
    // as the function's __text_signature__; Module.cpp turns off pybind11's own signature, which
    // would otherwise stand before it.
    QString doc = signatureOf(command) + u"\n--\n\n"_s + command.summary.toString() + u".\n\n"_s;
    for (const CommandInput* input : parametersOf(command)) {
        const InputName& name = nameOf(input->input);
        // Both places are filled in one pass, so a "%1" inside a description would stay as it is.
        doc += u"%1: %2\n"_s.arg(name.column, name.description);
    }
    doc += u"\nReturns a pandas DataFrame of the columns "_s;
    QStringList keys;
    for (const FigureRow& row : command.figures)
        keys << row.key.toString();
    return doc + keys.join(u", ") + u", message and warnings.\n"_s;
}

py::object calculate(const EquationCommand& command, const py::args& args, const py::kwargs& kwargs)
{
    const std::vector<const CommandInput*> parameters = parametersOf(command);
    const std::string function = utf8(functionNameOf(command));
    if (args.size() > parameters.size())
        throw py::type_error(function + "() takes " + std::to_string(parameters.size()) +
                             " arguments, " + std::to_string(args.size()) + " given");
    // An empty object marks a parameter not passed. None is an object too, so a required parameter
    // passed as None gets past the check for a missing one and goes to valuesOf.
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
        // Filled already by position: f(1, a=2) with a as the first parameter ends here.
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
            // An optional parameter left out gives no column at all, rather than an empty one.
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

} // namespace

py::str defineEquationFunction(py::module_& module, const EquationCommand& command)
{
    const std::string name = utf8(functionNameOf(command));
    // The lambda keeps a reference to command, which must therefore live as long as the module's
    // function does.
    module.def(
        name.c_str(),
        [&command](const py::args& args, const py::kwargs& kwargs) {
            return calculate(command, args, kwargs);
        },
        utf8(docstringOf(command)).c_str());
    return py::str(name);
}
