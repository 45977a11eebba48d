/*
 * Holds the table of equation commands and answers lookups in it. Each row of commands ties a name
 * to its summary, the inputs it takes, the result columns it gives and the function that
 * calculates it, so a caller can find a command by name and run it through the pointer without
 * knowing the equation. The input lists above the table mark with true what may be left out.
 * Everything is constant and lives as long as the program, so the spans and pointers handed out
 * stay valid and belong to no caller.
 */
#include "cli/EquationCommands.h"

#include "cli/ClearanceCalculations.h"
#include "cli/EgfrCalculation.h"
#include "cli/PaediatricEgfrCalculation.h"

#include <algorithm>
#include <array>

namespace {

// Every equation that uses the sex is told it: none is taken for granted.
constexpr std::array<CommandInput, 5> cockcroftGaultInputs{{{Input::Sex},
                                                            {Input::Age},
                                                            {Input::Weight},
                                                            {Input::Creatinine},
                                                            {Input::FemaleFactor, true}}};
// No entry sets the optional flag, which defaults to false, so all four must be given.
constexpr std::array<CommandInput, 4> jelliffeInputs{
    {{Input::Sex}, {Input::Age}, {Input::Weight}, {Input::Creatinine}}};
// Asks for the albumin and not for the age; all four are required.
constexpr std::array<CommandInput, 4> sanakaInputs{
    {{Input::Sex}, {Input::Weight}, {Input::Albumin}, {Input::Creatinine}}};
// The sex is not asked for, as this calculation takes none; the height and the weight are both
// required.
constexpr std::array<CommandInput, 3> paediatricInputs{
    {{Input::Height}, {Input::Weight}, {Input::Creatinine}}};
// Either laboratory value or both; height and weight together or not at all.
constexpr std::array<CommandInput, 7> egfrInputs{{{Input::Sex},
                                                  {Input::Age},
                                                  {Input::Creatinine, true},
                                                  {Input::CystatinC, true},
                                                  {Input::Height, true},
                                                  {Input::Weight, true},
                                                  {Input::RoundUpCreatinine, true}}};

// The years of the age with its months; any of the three markers, creatinine with the height.
constexpr std::array<CommandInput, 8> paediatricEgfrInputs{{{Input::Sex},
                                                            {Input::Age},
                                                            {Input::Months, true},
                                                            {Input::Height, true},
                                                            {Input::Creatinine, true},
                                                            {Input::CystatinC, true},
                                                            {Input::Beta2Microglobulin, true},
                                                            {Input::Weight, true}}};

// The order of the rows is also the order in which allResultColumns gives the figures. The
// function in a row must fit the inputs and columns beside it, since nothing here checks one
// against the other.
constexpr std::array<EquationCommand, 6> commands{{
    {u"cockcroft-gault", u"Cockcroft & Gault (factor for women 0.85 unless --female-factor 0.80)",
     cockcroftGaultInputs, clearanceResultColumns, &cockcroftGaultOutcome},
    {u"jelliffe", u"Jelliffe (× 0.9 for women), also the estimate for 70 kg", jelliffeInputs,
     jelliffeResultColumns, &jelliffeOutcome},
    {u"sanaka", u"Sanaka, by the sex's own equation", sanakaInputs, clearanceResultColumns,
     &sanakaOutcome},
    {u"paediatric", u"Traub & Johnson, scaled by the Du Bois body surface area", paediatricInputs,
     clearanceResultColumns, &paediatricOutcome},
    {u"egfr",
     u"Japanese eGFR from creatinine, cystatin C or both, with CKD-EPI 2021 for comparison; with "
     u"the weight also the Cockcroft & Gault clearance, with height and weight also in mL/min "
     u"and the clearance by the ideal and the adjusted body weight",
     egfrInputs, egfrResultColumns, &egfrOutcome},
    {u"paediatric-egfr",
     u"Japanese paediatric eGFR (1 month to 18 years) from enzymatic creatinine with the height, "
     u"cystatin C, β2-microglobulin or any of them; with the weight also in mL/min",
     paediatricEgfrInputs, paediatricEgfrResultColumns, &paediatricEgfrOutcome},
}};

} // namespace

std::span<const EquationCommand> equationCommands()
{
    return commands;
}

// The whole name must match, case included: "paediatric" finds its own row and never
// "paediatric-egfr", and "EGFR" finds nothing.
const EquationCommand* equationCommandNamed(QStringView command)
{
    const auto found = std::ranges::find(commands, command, &EquationCommand::command);
    return found == commands.end() ? nullptr : &*found;
}

// Columns are told apart by address, not by key, so equations share a figure only by pointing to
// the same ResultColumn object. Cockcroft & Gault brings in the clearance columns first; Sanaka
// and the paediatric clearance use the same array and add nothing. Two objects with equal keys
// would both be listed.
QList<const ResultColumn*> allResultColumns()
{
    QList<const ResultColumn*> columns;
    for (const EquationCommand& equation : commands) {
        for (const ResultColumn* column : equation.results) {
            if (!columns.contains(column))
                columns.append(column);
        }
    }
    return columns;
}
