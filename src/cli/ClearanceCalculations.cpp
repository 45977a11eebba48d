/*
 * Turns a patient's texts into the entries of a clearance form, computes the form and returns the
 * figures of the chosen columns as an Outcome. The tables pair each entry with the patient's input
 * it is read from. Two equations go through sexedOutcome and the paediatric one takes no sex,
 * while Cockcroft & Gault fills its entries here because it also needs a female factor.
 */
#include "cli/ClearanceCalculations.h"

#include "cli/EntryMapping.h"
#include "cli/SexText.h"
#include "cli/SexedOutcome.h"
#include "core/CockcroftGaultForm.h"
#include "core/JelliffeForm.h"
#include "core/PaediatricForm.h"
#include "core/SanakaForm.h"
#include "core/StringVal.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Cockcroft & Gault and Jelliffe.
constexpr std::array<EntryInput<AdultEntry>, 3> adultInputs{{
    {AdultEntry::Age, Input::Age},
    {AdultEntry::Weight, Input::Weight},
    {AdultEntry::Creatinine, Input::Creatinine},
}};
constexpr std::array<EntryInput<SanakaEntry>, 3> sanakaInputs{{
    {SanakaEntry::Weight, Input::Weight},
    {SanakaEntry::Albumin, Input::Albumin},
    {SanakaEntry::Creatinine, Input::Creatinine},
}};
constexpr std::array<EntryInput<PaediatricEntry>, 3> paediatricInputs{{
    {PaediatricEntry::Height, Input::Height},
    {PaediatricEntry::Weight, Input::Weight},
    {PaediatricEntry::Creatinine, Input::Creatinine},
}};

// The item of the female factor's list the given factor names, as the list shows it; the one
// the list starts with when none is given; nullopt when it names neither item.
std::optional<QStringView> femaleFactorItem(const Patient& patient)
{
    const QStringView text = QStringView(patient.text(Input::FemaleFactor)).trimmed();
    if (text.isEmpty())
        return cockcroftGaultFemaleFactors.front();
    // Matched by value, not by spelling: " 0.8 " is trimmed, read as 0.8 and finds the item 0.80,
    // whose own text is what the form then receives.
    const std::optional<double> value = wholeStringVal(text);
    if (!value)
        return std::nullopt;
    // The items' values, read once.
    static const std::array<double, cockcroftGaultFemaleFactors.size()> itemValues = [] {
        // Filled on the first call that gets this far; should several threads arrive together, C++
        // lets one fill it while the others wait.
        std::array<double, cockcroftGaultFemaleFactors.size()> values{};
        std::ranges::transform(cockcroftGaultFemaleFactors, values.begin(), &runCDbl);
        return values;
    }();
    for (std::size_t i = 0; i < itemValues.size(); ++i) {
        // Exact comparison, with no tolerance: 0.81 matches neither item and ends as nullopt.
        if (*value == itemValues[i])
            return cockcroftGaultFemaleFactors[i];
    }
    return std::nullopt;
}

} // namespace

Outcome cockcroftGaultOutcome(const Patient& patient)
{
    const SexChoice sex = chosenSex(patient);
    if (!sex.sex)
        return Outcome::failed(Outcome::Failure::Request, sex.problem);
    // Checked whatever the sex, so an unknown factor fails the request for a male patient too. The
    // sex comes first: when both are wrong, its problem is the one reported.
    const std::optional<QStringView> factor = femaleFactorItem(patient);
    if (!factor)
        return Outcome::failed(Outcome::Failure::Request,
                               u"female factor \"%1\" is neither 0.85 nor 0.80"_s.arg(
                                   patient.text(Input::FemaleFactor).trimmed()));
    auto entries = entriesOf<CockcroftGaultEntries>(patient, adultInputs);
    entries.sex = *sex.sex;
    entries.femaleFactor = literalText(*factor);
    return withSex(outcomeOf(computeCockcroftGault(entries), clearanceResultColumns), *sex.sex);
}

Outcome jelliffeOutcome(const Patient& patient)
{
    return sexedOutcome<AdultEntries>(patient, adultInputs, &computeJelliffe,
                                      jelliffeResultColumns);
}

Outcome sanakaOutcome(const Patient& patient)
{
    return sexedOutcome<SanakaEntries>(patient, sanakaInputs, &computeSanaka,
                                       clearanceResultColumns);
}

Outcome paediatricOutcome(const Patient& patient)
{
    return outcomeOf(computePaediatric(entriesOf<PaediatricEntries>(patient, paediatricInputs)),
                     clearanceResultColumns);
}
