// The Python module clcr: one function per equation, each computing columns of patients (numbers,
// texts, numpy arrays, pandas Series) by the equation's own command, and a pandas DataFrame out.

#include "python/PythonColumns.h"

#include <pybind11/pybind11.h>

namespace py = pybind11;

PYBIND11_MODULE(clcr, module)
{
    module.doc() = "Creatinine clearance and the Japanese eGFR, computed as the CLcr program "
                   "computes them: each function takes scalars, numpy arrays or pandas Series of "
                   "equal length and returns a pandas DataFrame of the CSV batch's result columns "
                   "(numbers, NaN where a row is refused), message and warnings.";
    module.attr("__version__") = CLCR_VERSION;
    // Each function's own first line of its docstring is its signature.
    py::options options;
    options.disable_function_signatures();
    for (const EquationCommand* command : equationCommands())
        defineEquationFunction(module, *command);
    defineBatchFunction(module);
}
