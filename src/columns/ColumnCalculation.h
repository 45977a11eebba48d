#pragma once

#include "columns/DistinctTexts.h"
#include "columns/FigureColumn.h"
#include "columns/GivenColumn.h"
#include "commands/EquationCommands.h"

#include <QString>
#include <QtGlobal>
#include <span>
#include <vector>

// A command's calculation over columns of patients, one row a patient: each row's values are
// written as the texts of a CSV cell and computed by the command itself, as the CSV batch computes
// its rows, so that the figures, messages and warnings are the batch's.

struct ColumnResults {
    qsizetype rows = 0;
    // The command's figures, in the order of its record.
    std::vector<FigureColumn> figures;
    // A row's message where it is not computed, empty where it is.
    DistinctTexts messages;
    // A row's warnings, as the CSV batch writes them in one cell.
    DistinctTexts warnings;
    // Why nothing was computed: the columns do not fit the command. Empty when they do.
    QString problem;
};

// The command over the columns given, which are the command's inputs, each at most once and all
// of the same number of rows (a single value stands for every row). An input left out is an empty
// cell in every row.
ColumnResults calculateColumns(const EquationCommand& command,
                               std::span<const GivenColumn> columns);

// A command's parameters as an analysis language names them (the CSV columns of its inputs) in the
// order its function takes them: the inputs it needs, the sex last among them, then those it does
// without.
std::vector<const CommandInput*> parametersOf(const EquationCommand& command);

// A command's function name in an analysis language: its name with "_" for "-".
QString functionNameOf(const EquationCommand& command);

// The command of that function name, or nullptr.
const EquationCommand* commandOfFunction(QStringView name);
