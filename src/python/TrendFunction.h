#pragma once

#include <pybind11/pybind11.h>

// Defines egfr_slope(date, creatinine, sex, …): a patient's eGFR course, as clcr egfr-slope
// computes it. Returns its name.
pybind11::str defineTrendFunction(pybind11::module_& module);
