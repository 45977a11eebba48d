#pragma once

#include <pybind11/pybind11.h>

// Defines batch(frame): a pandas DataFrame's rows, as the CSV batch computes a file's. Returns its
// name.
pybind11::str defineBatchFunction(pybind11::module_& module);
