/*
 * Matches a header's names to the slots of a BatchLayout in two passes. The first gives each known
 * name's slot its column and stops at a name taken twice; the second appends a column for each
 * result, message or warnings slot still at -1. The equation and the inputs are never added: a
 * missing equation is a failure, a missing input stays -1.
 */
#include "commands/BatchLayout.h"

#include "commands/EquationCommands.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView equationColumn = u"equation";
constexpr QStringView japaneseEquationColumn = u"式";
constexpr QStringView messageColumn = u"message";
constexpr QStringView warningsColumn = u"warnings";

} // namespace

std::optional<BatchLayout> batchLayout(const QStringList& header, QString& problem)
{
    BatchLayout layout;
    layout.width = header.size();
    layout.inputs.fill(-1);
    layout.figures = resultColumns();
    layout.results = QList<qsizetype>(layout.figures.size(), -1);
    // The inverse of figures, grown as needed: a figure numbered 5 at place 2 gives
    // placeOfFigure[5] = 2, and numbers skipped on the way hold -1.
    for (qsizetype i = 0; i < layout.figures.size(); ++i) {
        const auto figure = qsizetype(layout.figures[i]->figure);
        if (layout.placeOfFigure.size() <= figure)
            layout.placeOfFigure.resize(figure + 1, -1);
        layout.placeOfFigure[figure] = i;
    }
    layout.outputHeader = header;
    // Two spellings of one column share a slot, so a header with both "equation" and "式" is
    // refused as well.
    const auto take = [&](qsizetype& slot, qsizetype column) {
        if (slot >= 0) {
            problem = u"the column \"%1\" appears twice"_s.arg(header[column].trimmed());
            return false;
        }
        slot = column;
        return true;
    };
    for (qsizetype column = 0; column < header.size(); ++column) {
        const QString name = header[column].trimmed();
        const auto is = [&name](QStringView known) {
            return name.compare(known, Qt::CaseInsensitive) == 0;
        };
        // Stays true for a name the program does not know, whose column remains in the output
        // header as it is.
        bool taken = true;
        if (is(equationColumn) || is(japaneseEquationColumn))
            taken = take(layout.equation, column);
        else if (is(messageColumn))
            taken = take(layout.message, column);
        else if (is(warningsColumn))
            taken = take(layout.warnings, column);
        for (std::size_t i = 0; i < inputNames.size(); ++i) {
            if (is(inputNames[i].column) || is(inputNames[i].japaneseColumn))
                taken = take(layout.inputs[i], column);
        }
        for (qsizetype i = 0; i < layout.figures.size(); ++i) {
            if (is(layout.figures[i]->key))
                taken = take(layout.results[i], column);
        }
        if (!taken)
            return std::nullopt;
    }
    if (layout.equation < 0) {
        problem = u"the header names no \"equation\" column"_s;
        return std::nullopt;
    }
    // The slot is the header's size before the append, which is the new column's index: with 3
    // input columns, none of them a result, the first figure goes to column 3.
    const auto added = [&layout](qsizetype& slot, QStringView name) {
        if (slot < 0) {
            slot = layout.outputHeader.size();
            layout.outputHeader.append(name.toString());
        }
    };
    for (qsizetype i = 0; i < layout.figures.size(); ++i)
        added(layout.results[i], layout.figures[i]->key);
    added(layout.message, messageColumn);
    added(layout.warnings, warningsColumn);
    // Every slot is filled by now, and one below width is a column the input already had.
    for (const qsizetype column : layout.results + QList<qsizetype>{layout.warnings}) {
        if (column < layout.width)
            layout.inputColumnsWritten.append(column);
    }
    return layout;
}
