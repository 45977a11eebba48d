/*
 * Computes one patient's course by writing its rows as cell texts and passing them, with the sex
 * and the birth date or age, to computeEgfrTrend. Columns of different lengths end in problem, an
 * unknown sex or a failed check in message; otherwise the figures, the slope's note and the joined
 * warnings are filled in. The figure columns are made first, so they are there after a failure
 * too.
 */
#include "columns/TrendCalculation.h"

#include "commands/BatchRow.h"
#include "commands/Inputs.h"
#include "commands/SexText.h"
#include "core/EgfrTrendForm.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Where a check failed: the sex, the age, or a value of the course by its row and its argument.
QString placeOf(const TrendEntry& entry)
{
    switch (entry.field) {
    case TrendField::Sex:
        return nameOf(Input::Sex).column.toString();
    case TrendField::BirthDate:
        return u"birth_date"_s;
    case TrendField::AgeAtFirst:
        return u"age_at_first"_s;
    case TrendField::Date:
    case TrendField::Creatinine:
    case TrendField::CystatinC:
        break;
    }
    static const std::array<QString, 3> columns{u"date"_s,
                                                nameOf(Input::Creatinine).column.toString(),
                                                nameOf(Input::CystatinC).column.toString()};
    // Counted from Date, so Date, Creatinine and CystatinC must follow one another in TrendField
    // in the order of this array.
    const QString& column = columns[std::size_t(entry.field) - std::size_t(TrendField::Date)];
    // A negative row names the column alone; row 2 of the dates is reported as "row 3, date".
    return entry.row < 0 ? column : u"row %1, %2"_s.arg(entry.row + 1).arg(column);
}

} // namespace

TrendResults calculateTrend(const TrendInputs& inputs)
{
    TrendResults results;
    for (const FigureRow& row : egfrTrendFigures)
        results.figures.emplace_back(row, 1);
    std::vector<const ColumnValues*> columns{&inputs.dates, &inputs.creatinine};
    if (inputs.cystatinC)
        columns.push_back(&*inputs.cystatinC);
    const qsizetype rows = commonRows(columns);
    if (rows < 0) {
        results.problem = u"the columns of the course differ in length"_s;
        return results;
    }
    EgfrTrendEntries entries;
    // A blank sex is passed on unset; only a text that sexFromText cannot read stops the
    // calculation here.
    if (!inputs.sex.trimmed().isEmpty()) {
        entries.sex = sexFromText(inputs.sex);
        if (!entries.sex) {
            results.message = u"unknown sex \"%1\""_s.arg(inputs.sex);
            return results;
        }
    }
    entries.birthDate = inputs.birthDate;
    entries.ageAtFirst = inputs.ageAtFirst;
    for (qsizetype row = 0; row < rows; ++row) {
        TrendRowTexts texts;
        writeCell(inputs.dates, row, texts.date);
        writeCell(inputs.creatinine, row, texts.creatinine);
        if (inputs.cystatinC)
            writeCell(*inputs.cystatinC, row, texts.cystatinC);
        entries.rows.append(texts);
    }
    const EgfrTrendOutcome outcome = computeEgfrTrend(entries);
    if (const auto* failure = std::get_if<TrendFailure>(&outcome)) {
        results.message = placeOf(failure->entry) + u": "_s + failure->message;
        return results;
    }
    const EgfrTrendResult& result = std::get<EgfrTrendResult>(outcome);
    // The column is found by the address of its FigureRow and used unchecked, so each figure of
    // the summary must refer to an entry of egfrTrendFigures.
    for (const FigureValue& value : result.summary.figures)
        std::ranges::find(results.figures, value.row, [](const FigureColumn& column) {
            return &column.row();
        })->set(0, value);
    results.slopeNote = result.slopeNote;
    // An Outcome made only to carry the warnings, so that warningsText joins them with the batch's
    // own separator.
    Outcome course;
    course.result.warnings = result.summary.warnings;
    results.warnings = warningsText(course);
    return results;
}
