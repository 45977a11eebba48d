#pragma once

// Python's values as the columns' values, and the columns' results as numpy arrays. The modules
// and types the functions look at are held as handles that are never released: a static object
// would be released after Python has ended.

#include "columns/DistinctTexts.h"
#include "columns/FigureColumn.h"
#include "columns/GivenColumn.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <QString>
#include <string>
#include <vector>

std::string utf8(const QString& text);
QString fromPython(pybind11::handle text);

// One value as a CSV cell would hold it: a text as it is, a yes-or-no choice as 1 or 0, a number
// as writeNumber writes it, a date as ISO writes it, anything else as its str(); nothing for None,
// NaN and pandas' NA.
QString cellOf(pybind11::handle value);

// The argument as the values of a column: a scalar stands for every row; an array or a Series of
// numbers or choices is read as numbers (kept alive in numbers, where the values point into it),
// any other as its distinct cells, each read once, and a code per row. index becomes the first
// Series' index. name is the argument's, for the error of an array of more dimensions than one.
ColumnValues valuesOf(const std::string& name, pybind11::handle value,
                      std::vector<pybind11::array_t<double>>& numbers, pybind11::object& index);

// The texts, row by row, as an array of objects; where none is, the empty text, or None
// (noneIsMissing, for a figure that is a word).
pybind11::array textColumn(const DistinctTexts& texts, bool noneIsMissing = false);

// A figure's column: its numbers, NaN where none, or its words.
pybind11::array figureColumn(const FigureColumn& column);
