#pragma once

#include "columns/FigureColumn.h"
#include "columns/GivenColumn.h"

#include <QString>
#include <optional>
#include <vector>

// A patient's eGFR course computed as `clcr egfr-slope` computes its file: the dates with their
// serum creatinine (and cystatin C where given), the sex, and the birth date or the age at the
// first date.
struct TrendInputs {
    ColumnValues dates;
    ColumnValues creatinine;
    // Left out: no cystatin C at any date.
    std::optional<ColumnValues> cystatinC;
    QString sex;
    QString birthDate;
    QString ageAtFirst;
};

struct TrendResults {
    // The course's figures, one row each, NaN where the course gives none.
    std::vector<FigureColumn> figures;
    // Why the slope or its interval is not given; empty when both are.
    QString slopeNote;
    // Where the course failed its checks and why, the row counted from 1; empty when it did not.
    QString message;
    // Every warning of the course and of its dates, joined as the CSV batch joins a row's.
    QString warnings;
    // Why nothing was computed: the columns differ in length. Empty when they do not.
    QString problem;
};

TrendResults calculateTrend(const TrendInputs& inputs);
