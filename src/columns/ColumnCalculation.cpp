/*
 * Runs one command over columns of input, a row at a time. calculateColumns has rowsGiven check
 * the columns and settle the row count, then writes each row's cells into one Patient shared by
 * all rows, lets the command calculate, and stores the message, warnings and figures under the
 * row's index. The remaining functions give a command's function name and parameter order, and
 * find a command by that name.
 */
#include "columns/ColumnCalculation.h"

#include "commands/BatchRow.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The number of rows the columns give, or why they do not fit the command.
qsizetype rowsGiven(const EquationCommand& command, std::span<const GivenColumn> columns,
                    QString& problem)
{
    std::vector<const ColumnValues*> values;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const QStringView name = nameOf(columns[i].input).column;
        if (std::ranges::find(command.inputs, columns[i].input, &CommandInput::input) ==
            command.inputs.end()) {
            problem = u"%1 takes no %2"_s.arg(functionNameOf(command), name);
            return 0;
        }
        // Only the columns before this one are searched, so a repeated input is reported at its
        // second place: for A, B, A that is i = 2.
        if (std::ranges::any_of(columns.first(i), [&](const GivenColumn& before) {
                return before.input == columns[i].input;
            })) {
            problem = u"%1 is given twice"_s.arg(name);
            return 0;
        }
        values.push_back(&columns[i].values);
    }
    const qsizetype rows = commonRows(values);
    if (rows < 0)
        problem = u"the columns given to %1 differ in length"_s.arg(functionNameOf(command));
    return rows;
}

} // namespace

ColumnResults calculateColumns(const EquationCommand& command, std::span<const GivenColumn> columns)
{
    ColumnResults results;
    const qsizetype rows = rowsGiven(command, columns, results.problem);
    // Must come before rows is used as a size, since it is negative when the lengths differ.
    if (!results.problem.isEmpty())
        return results;
    results.rows = rows;
    for (const FigureRow& row : command.figures)
        results.figures.emplace_back(row, rows);
    results.messages = DistinctTexts(rows);
    results.warnings = DistinctTexts(rows);

    // A single value is written once, for every row; a column's cell row after row, into a text
    // that keeps its room.
    Patient patient;
    std::vector<const GivenColumn*> rowByRow;
    for (const GivenColumn& column : columns) {
        if (isSingle(column.values))
            writeCell(column.values, 0, patient.given(column.input));
        else
            rowByRow.push_back(&column);
    }
    for (qsizetype row = 0; row < rows; ++row) {
        // Each of these cells is overwritten on every pass, because patient still holds the values
        // of the row before.
        for (const GivenColumn* column : rowByRow)
            writeCell(column->values, row, patient.given(column->input));
        const Outcome outcome = command.calculate(patient, Detail::Figures);
        if (!outcome.message.isEmpty())
            results.messages.set(row, messageText(outcome));
        if (!outcome.result.warnings.isEmpty())
            results.warnings.set(row, warningsText(outcome));
        // A figure finds its column by the address of its FigureRow, not by its content, so
        // value.row has to point into command.figures. A figure the outcome lacks leaves its
        // column's initial value in that row.
        for (const FigureValue& value : outcome.result.figures)
            std::ranges::find(results.figures, value.row, [](const FigureColumn& column) {
                return &column.row();
            })->set(row, value);
    }
    return results;
}

std::vector<const CommandInput*> parametersOf(const EquationCommand& command)
{
    std::vector<const CommandInput*> parameters;
    // Each call appends the matching inputs in the command's own order, so the order of the calls
    // sets the groups: an optional A, a required sex and a required B come out as B, sex, A.
    const auto take = [&](auto belongs) {
        for (const CommandInput& input : command.inputs) {
            if (belongs(input))
                parameters.push_back(&input);
        }
    };
    take([](const CommandInput& input) {
        return input.need == Need::Required && input.input != Input::Sex;
    });
    take([](const CommandInput& input) { return input.input == Input::Sex; });
    take([](const CommandInput& input) { return input.need == Need::Optional; });
    return parameters;
}

QString functionNameOf(const EquationCommand& command)
{
    return command.command.toString().replace(u'-', u'_');
}

const EquationCommand* commandOfFunction(QStringView name)
{
    const auto commands = equationCommands();
    const auto found = std::ranges::find_if(commands, [name](const EquationCommand* command) {
        // Compared in the function's spelling: "a_b" finds the command "a-b", while "a-b" itself
        // finds none.
        return functionNameOf(*command) == name;
    });
    return found == commands.end() ? nullptr : *found;
}
