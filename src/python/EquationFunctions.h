#pragma once

#include "commands/EquationCommands.h"

#include <pybind11/pybind11.h>

// Defines the command's function in the module: its parameters by name or position, each a
// scalar, a numpy array or a pandas Series (None: left out), and a pandas DataFrame out, indexed
// as the first Series given. Returns its name.
pybind11::str defineEquationFunction(pybind11::module_& module, const EquationCommand& command);
