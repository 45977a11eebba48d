#pragma once

#include "columns/DistinctTexts.h"
#include "columns/FigureColumn.h"
#include "columns/GivenColumn.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <map>
#include <span>
#include <vector>

// A table of patients computed as the CSV batch computes a file: its columns named as a file's
// header names them (English or Japanese, an equation column), each row by the equation it names.

struct TableColumn {
    QString name;
    ColumnValues values;
};

struct TableResults {
    qsizetype rows = 0;
    // The batch's output columns: the table's own, then the figures, the message and the
    // warnings, each in the table's column of its name where the table has one.
    QStringList header;
    // For each column of the header, the table's column it keeps; -1 for one the batch writes.
    std::vector<qsizetype> kept;
    // The figures written, by their column in the header.
    std::map<qsizetype, FigureColumn> figures;
    qsizetype messageColumn = -1;
    qsizetype warningsColumn = -1;
    DistinctTexts messages;
    DistinctTexts warnings;
    // Why nothing was computed: the header names a column twice, or no equation, or the columns
    // differ in length. Empty when it was.
    QString problem;
};

TableResults calculateTable(std::span<const TableColumn> columns);
