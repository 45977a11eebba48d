// The native module of the Python package clcr (clcr/__init__.py makes its functions the
// package's own): one function per equation, each computing columns of patients (numbers, texts,
// numpy arrays, pandas Series) by the equation's own command, a pandas DataFrame out; and batch.

#include "python/BatchFunction.h"
#include "python/EquationFunctions.h"
#include "python/TrendFunction.h"

#include <pybind11/pybind11.h>

namespace py = pybind11;

PYBIND11_MODULE(_clcr, module)
{
    module.doc() = "The native functions of the package clcr.";
    module.attr("__version__") = CLCR_VERSION;
    // Each function's own first line of its docstring is its signature.
    py::options options;
    options.disable_function_signatures();
    pybind11::list functions;
    for (const EquationCommand* command : equationCommands())
        functions.append(defineEquationFunction(module, *command));
    functions.append(defineTrendFunction(module));
    functions.append(defineBatchFunction(module));
    module.attr("functions") = functions;
}
