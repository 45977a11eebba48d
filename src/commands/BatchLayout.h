#pragma once

#include "commands/Inputs.h"
#include "core/FigureRow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Where each column the program knows stands in a batch's rows, by the names of its header, and
// where the results, the message and the warnings go in the rows it writes. Results, message and
// warnings take the column of that name when the input already has one (a file fed back in),
// otherwise one added after the input's columns.
struct BatchLayout {
    // The input's columns.
    qsizetype width = 0;
    qsizetype equation = -1;
    // Each input's column, by the input's number; -1 where the header names none.
    std::array<qsizetype, inputNames.size()> inputs{};
    // The figures, each in its result column, in the order of the columns.
    QList<const FigureRow*> figures;
    QList<qsizetype> results;
    // Where each figure stands among them, by its number; -1 for a figure no command gives.
    QList<qsizetype> placeOfFigure;
    qsizetype message = -1;
    qsizetype warnings = -1;
    // The names of the output's columns: the input's, then those the program adds.
    QStringList outputHeader;
    // The input's own columns that the results and the warnings are written into (a file fed
    // back in), which a row's cells must leave empty for them.
    QList<qsizetype> inputColumnsWritten;

    // The output column of a figure a command gave.
    qsizetype columnOf(const FigureValue& value) const
    {
        return results[placeOfFigure[qsizetype(value.figure())]];
    }
};

// The layout the header's names give (English or Japanese, in any case, blanks around set aside),
// or nullopt and why in problem: a column named twice, or no equation column.
std::optional<BatchLayout> batchLayout(const QStringList& header, QString& problem);
