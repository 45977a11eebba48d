#pragma once

#include "columns/DistinctTexts.h"
#include "core/FigureRow.h"

#include <QtGlobal>
#include <vector>

// One result column of a calculation over many rows: a figure's number as its text shows it (the
// estimate rounded half away from zero to the digits of its pattern), NaN where a row has none;
// or, for a figure that is a word (the GFR category), its word as the CSV batch writes it, empty
// where a row has none.
class FigureColumn {
public:
    FigureColumn(const FigureRow& row, qsizetype rows);

    void set(qsizetype row, const FigureValue& value);

    const FigureRow& row() const { return *figureRow; }
    bool isWord() const { return isWordFigure(*figureRow); }
    const std::vector<double>& numbers() const { return rowNumbers; }
    const DistinctTexts& words() const { return rowWords; }

private:
    const FigureRow* figureRow;
    std::vector<double> rowNumbers;
    DistinctTexts rowWords;
};
