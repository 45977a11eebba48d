#pragma once

#include "core/Figure.h"
#include "core/StringFormat.h"

#include <QString>
#include <QStringView>
#include <span>

// One figure a form gives, described once: the record, the command line's JSON, the CSV batch's
// columns and the windows' fields all take their words from its row of the form's table.
struct FigureRow {
    Figure figure;
    // How its number is shown; a figure that is a word (a GFR category) shows the word instead.
    NumberPattern pattern;
    // Its line in the record: "label text unit".
    QStringView recordLabel;
    QStringView unit;
    // Its key in the command line's JSON object, which is also its column in a CSV file.
    QStringView key;
    // The label beside its field on screen, where the field has one of its own, and what a screen
    // reader calls the field.
    QStringView screenLabel;
    QStringView accessibleName;
};

// Whether the row's figure is a word (a GFR category) rather than a number: it has no pattern.
bool isWordFigure(const FigureRow& row);

// The row of the figure among rows; nullptr when they have none.
const FigureRow* rowOf(std::span<const FigureRow> rows, Figure figure);

// A figure as a form computed it: its number, or, for a figure that is a word, that word, and where
// the command line and the CSV batch write it otherwise, their word ("adjusted" for 補正体重).
struct FigureValue {
    const FigureRow* row = nullptr;
    double number = 0.0;
    QStringView word;
    QStringView writtenWord = {};

    Figure figure() const { return row->figure; }
};

// The figure's text, as its field shows it.
QString figureText(const FigureValue& value);
// The figure's text as the command line's JSON and the CSV batch write it.
QString writtenText(const FigureValue& value);

// Whether the figure is a clearance or an eGFR (in mL/min, per 1.73 m² or per 70 kg), rather than
// a body measure, a category or a clearance in L/hr.
bool isRenalFunction(const FigureRow& row);
