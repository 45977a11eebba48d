#include "commands/BatchRow.h"

#include "commands/ControlEscapes.h"
#include "commands/EquationCommands.h"
#include "commands/UpperVectorRegisters.h"
#include "core/AsciiText.h"
#include "core/Utf8Text.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A row's warnings in its one cell.
constexpr QStringView warningSeparator = u" / ";

// The text of a cell in UTF-8, written into text so that it keeps its room: ASCII as it is.
void decodeInto(QString& text, QByteArrayView utf8, bool ascii)
{
    if (!ascii) {
        text = utf8Text(utf8);
        return;
    }
    // Resized only when the size changes: Qt gives an empty text no room of its own, so that
    // resizing one would make a new one every time.
    if (text.size() != utf8.size())
        text.resize(utf8.size());
    if (!utf8.isEmpty())
        std::transform(utf8.begin(), utf8.end(), text.data(),
                       [](char c) { return QChar(char16_t(c)); });
}

// The command a row names, in any case: the one the name lowered by QString::toLower names. A
// name as the commands spell it is found at once; any other ASCII name is compared without the
// case of A to Z, which is all that lowering changes there; any other name is lowered in full
// (the Kelvin sign, for one, lowers to k).
const EquationCommand* commandNamed(QStringView name)
{
    if (const EquationCommand* command = equationCommandNamed(name))
        return command;
    if (!isAsciiText(name))
        return equationCommandNamed(name.toString().toLower());
    const std::span<const EquationCommand* const> commands = equationCommands();
    const auto named = std::ranges::find_if(commands, [name](const EquationCommand* command) {
        return equalIgnoringCase(name, command->command);
    });
    return named == commands.end() ? nullptr : *named;
}

} // namespace

BatchRow::BatchRow(const BatchLayout& layout)
    : layout(layout)
    , patients(equationCommands().size())
    , decodedFrom(equationCommands().size())
{
}

Outcome BatchRow::calculate(const RowCells& cells)
{
    if (std::ranges::all_of(cells.utf8, &QByteArrayView::isEmpty))
        return {};
    const auto equationCell = std::size_t(layout.equation);
    decodeInto(equationText, cells.utf8[equationCell], cells.isAscii(equationCell));
    const QStringView name = QStringView(equationText).trimmed();
    if (name.isEmpty())
        return Outcome::failed(Outcome::Failure::Request, u"no equation given"_s);
    const EquationCommand* equation = commandNamed(name);
    if (!equation)
        return Outcome::failed(Outcome::Failure::Request, u"unknown equation \"%1\""_s.arg(name));
    const auto command =
        std::size_t(std::ranges::find(equationCommands(), equation) - equationCommands().begin());
    for (const CommandInput& input : equation->inputs) {
        if (const qsizetype column = layout.inputs[std::size_t(input.input)]; column >= 0)
            give(command, input.input, cells.utf8[std::size_t(column)],
                 cells.isAscii(std::size_t(column)));
    }
    clearUpperVectorRegisters();
    return equation->calculate(patients[command], Detail::Figures);
}

// A text that is not ASCII is decoded only when its bytes are not those it was decoded from
// before, as in a column of sexes in Japanese.
void BatchRow::give(std::size_t command, Input input, QByteArrayView utf8, bool ascii)
{
    QString& text = patients[command].given(input);
    std::string& from = decodedFrom[command][std::size_t(input)];
    if (ascii) {
        decodeInto(text, utf8, true);
        from.clear();
    } else if (QByteArrayView(from) != utf8) {
        text = utf8Text(utf8);
        from.assign(utf8.data(), std::size_t(utf8.size()));
    }
}

QString messageText(const Outcome& outcome)
{
    return withControlsEscaped(outcome.message);
}

QString warningsText(const Outcome& outcome)
{
    return outcome.result.warnings.join(warningSeparator);
}
