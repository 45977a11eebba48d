#pragma once

#include "commands/EquationCommands.h"

#include <pybind11/pybind11.h>

// Defines the command's function in the module: its parameters by name or position, each a
// scalar, a numpy array or a pandas Series (None: left out), and a pandas DataFrame out, indexed
// as the first Series given.
// Returns its name.
pybind11::str defineEquationFunction(pybind11::module_& module, const EquationCommand& command);

// Defines batch(frame): a pandas DataFrame's rows, as the CSV batch computes a file's.
// Returns its name.
pybind11::str defineBatchFunction(pybind11::module_& module);

// Defines egfr_slope(date, creatinine, sex, …): a patient's eGFR course. Returns its name.
pybind11::str defineTrendFunction(pybind11::module_& module);
