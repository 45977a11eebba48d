#include "commands/EquationCommands.h"

#include "commands/SexText.h"
#include "commands/YesNoText.h"
#include "core/CockcroftGaultForm.h"
#include "core/EgfrForm.h"
#include "core/JelliffeForm.h"
#include "core/MeasuredClearanceForm.h"
#include "core/PaediatricEgfrForm.h"
#include "core/PaediatricForm.h"
#include "core/SanakaForm.h"
#include "core/StringVal.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The form's entries as the patient's texts give them, each input into the entry it fills; an
// input not given is an empty entry, or the text its field starts with. The entries show the
// patient's own characters, copying none (a batch fills them row after row): they are computed from
// while the patient stands, and kept by nothing.
template <class Entries>
Entries entriesOf(const Patient& patient, std::span<const CommandInput> inputs)
{
    using Entry = typename Entries::Entry;
    Entries entries;
    for (const CommandInput& input : inputs) {
        if (input.entry == noEntry)
            continue;
        const QString& text = patient.text(input.input);
        entries[Entry(input.entry)] = !input.whenLeftOut.isEmpty() && isEmptyEntry(text)
                                          ? literalText(input.whenLeftOut)
                                          : QString::fromRawData(text.constData(), text.size());
    }
    return entries;
}

// The command's form on a patient's texts: the entries its inputs fill; the sex, for a form that
// takes one; then the choices the command reads itself, where it has any (readChoices gives why
// the request is refused, or nothing). A refused request computes nothing.
template <class Entries>
Outcome commandOutcome(const Form<Entries>& form, std::span<const CommandInput> inputs,
                       const Patient& patient, Detail detail,
                       QString (*readChoices)(const Patient& patient, Entries& entries) = nullptr)
{
    Entries entries = entriesOf<Entries>(patient, inputs);
    if constexpr (requires { entries.sex; }) {
        const SexChoice sex = chosenSex(patient);
        if (!sex.sex)
            return Outcome::failed(Outcome::Failure::Request, sex.problem);
        entries.sex = *sex.sex;
    }
    if (readChoices) {
        if (const QString problem = readChoices(patient, entries); !problem.isEmpty())
            return Outcome::failed(Outcome::Failure::Request, problem);
    }
    return formOutcome(form, entries, detail);
}

// The item of the female factor's list the given factor names, as the list shows it; the one
// the list starts with when none is given; nullopt when it names neither item.
std::optional<QStringView> femaleFactorItem(const Patient& patient)
{
    const QStringView text = QStringView(patient.text(Input::FemaleFactor)).trimmed();
    if (text.isEmpty())
        return cockcroftGaultFemaleFactors.front();
    const std::optional<double> value = wholeStringVal(text);
    if (!value)
        return std::nullopt;
    // The items' values, read once.
    static const std::array<double, cockcroftGaultFemaleFactors.size()> itemValues = [] {
        std::array<double, cockcroftGaultFemaleFactors.size()> values{};
        std::ranges::transform(cockcroftGaultFemaleFactors, values.begin(), &runCDbl);
        return values;
    }();
    for (std::size_t i = 0; i < itemValues.size(); ++i) {
        if (*value == itemValues[i])
            return cockcroftGaultFemaleFactors[i];
    }
    return std::nullopt;
}

QString readFemaleFactor(const Patient& patient, CockcroftGaultEntries& entries)
{
    const std::optional<QStringView> factor = femaleFactorItem(patient);
    if (!factor)
        return u"female factor \"%1\" is neither 0.85 nor 0.80"_s.arg(
            patient.text(Input::FemaleFactor).trimmed());
    entries.femaleFactor = literalText(*factor);
    return {};
}

QString readRoundUp(const Patient& patient, EgfrEntries& entries)
{
    const QString& text = patient.text(Input::RoundUpCreatinine);
    const std::optional<bool> roundUp = yesNoFromText(text);
    if (!roundUp)
        return u"%1 \"%2\" is neither yes nor no (1 or 0)"_s.arg(
            nameOf(Input::RoundUpCreatinine).column, text.trimmed());
    entries.roundUpCreatinine = *roundUp;
    return {};
}

// Each command's inputs, in the order of its usage. Every equation that uses the sex is told it:
// none is taken for granted.

constexpr std::array<CommandInput, 5> cockcroftGaultInputs{{
    {Input::Sex},
    {Input::Age, fills(AdultEntry::Age)},
    {Input::Weight, fills(AdultEntry::Weight)},
    {Input::Creatinine, fills(AdultEntry::Creatinine)},
    {Input::FemaleFactor, noEntry, Need::Optional},
}};

constexpr std::array<CommandInput, 4> jelliffeInputs{{
    {Input::Sex},
    {Input::Age, fills(AdultEntry::Age)},
    {Input::Weight, fills(AdultEntry::Weight)},
    {Input::Creatinine, fills(AdultEntry::Creatinine)},
}};

constexpr std::array<CommandInput, 4> sanakaInputs{{
    {Input::Sex},
    {Input::Weight, fills(SanakaEntry::Weight)},
    {Input::Albumin, fills(SanakaEntry::Albumin)},
    {Input::Creatinine, fills(SanakaEntry::Creatinine)},
}};

constexpr std::array<CommandInput, 3> paediatricInputs{{
    {Input::Height, fills(PaediatricEntry::Height)},
    {Input::Weight, fills(PaediatricEntry::Weight)},
    {Input::Creatinine, fills(PaediatricEntry::Creatinine)},
}};

// Either laboratory value or both; height and weight together or not at all.
constexpr std::array<CommandInput, 7> egfrInputs{{
    {Input::Sex},
    {Input::Age, fills(EgfrEntry::Age)},
    {Input::Creatinine, fills(EgfrEntry::Creatinine), Need::Optional},
    {Input::CystatinC, fills(EgfrEntry::CystatinC), Need::Optional},
    {Input::Height, fills(EgfrEntry::Height), Need::Optional},
    {Input::Weight, fills(EgfrEntry::Weight), Need::Optional},
    {Input::RoundUpCreatinine, noEntry, Need::Optional},
}};

// The years of the age with its months; any of the three markers, creatinine with the height.
constexpr std::array<CommandInput, 8> paediatricEgfrInputs{{
    {Input::Sex},
    {Input::Age, fills(PaediatricEgfrEntry::Years)},
    {Input::Months, fills(PaediatricEgfrEntry::Months), Need::Optional},
    {Input::Height, fills(PaediatricEgfrEntry::Height), Need::Optional},
    {Input::Creatinine, fills(PaediatricEgfrEntry::Creatinine), Need::Optional},
    {Input::CystatinC, fills(PaediatricEgfrEntry::CystatinC), Need::Optional},
    {Input::Beta2Microglobulin, fills(PaediatricEgfrEntry::Beta2Microglobulin), Need::Optional},
    {Input::Weight, fills(PaediatricEgfrEntry::Weight), Need::Optional},
}};

// The urine and the serum; the hours of a day's collection unless others are given; height and
// weight for the area, the weight alone for the excretion per kg.
constexpr std::array<CommandInput, 6> measuredClearanceInputs{{
    {Input::UrineCreatinine, fills(MeasuredClearanceEntry::UrineCreatinine)},
    {Input::UrineVolume, fills(MeasuredClearanceEntry::UrineVolume)},
    {Input::CollectionHours, fills(MeasuredClearanceEntry::CollectionHours), Need::Optional,
     usualCollectionHours},
    {Input::Creatinine, fills(MeasuredClearanceEntry::Creatinine)},
    {Input::Height, fills(MeasuredClearanceEntry::Height), Need::Optional},
    {Input::Weight, fills(MeasuredClearanceEntry::Weight), Need::Optional},
}};

constexpr EquationCommand cockcroftGaultCommand{
    u"cockcroft-gault", u"Cockcroft & Gault (factor for women 0.85 unless --female-factor 0.80)",
    cockcroftGaultInputs, cockcroftGaultForm.figures, [](const Patient& patient, Detail detail) {
        return commandOutcome(cockcroftGaultForm, cockcroftGaultInputs, patient, detail,
                              &readFemaleFactor);
    }};

constexpr EquationCommand jelliffeCommand{
    u"jelliffe", u"Jelliffe (× 0.9 for women), also the estimate for 70 kg", jelliffeInputs,
    jelliffeForm.figures, [](const Patient& patient, Detail detail) {
        return commandOutcome(jelliffeForm, jelliffeInputs, patient, detail);
    }};

constexpr EquationCommand sanakaCommand{
    u"sanaka", u"Sanaka, by the sex's own equation", sanakaInputs, sanakaForm.figures,
    [](const Patient& patient, Detail detail) {
        return commandOutcome(sanakaForm, sanakaInputs, patient, detail);
    }};

constexpr EquationCommand paediatricCommand{
    u"paediatric", u"Traub & Johnson, scaled by the Du Bois body surface area", paediatricInputs,
    paediatricForm.figures, [](const Patient& patient, Detail detail) {
        return commandOutcome(paediatricForm, paediatricInputs, patient, detail);
    }};

constexpr EquationCommand egfrCommand{
    u"egfr",
    u"Japanese eGFR from creatinine, cystatin C or both, with CKD-EPI 2021 for comparison; with "
    u"the weight also the Cockcroft & Gault clearance, with height and weight also in mL/min "
    u"and the clearance by the ideal and the adjusted body weight",
    egfrInputs, egfrForm.figures, [](const Patient& patient, Detail detail) {
        return commandOutcome(egfrForm, egfrInputs, patient, detail, &readRoundUp);
    }};

constexpr EquationCommand paediatricEgfrCommand{
    u"paediatric-egfr",
    u"Japanese paediatric eGFR (1 month to 18 years) from enzymatic creatinine with the height, "
    u"cystatin C, β2-microglobulin or any of them; with the weight also in mL/min",
    paediatricEgfrInputs, paediatricEgfrForm.figures, [](const Patient& patient, Detail detail) {
        return commandOutcome(paediatricEgfrForm, paediatricEgfrInputs, patient, detail);
    }};

constexpr EquationCommand measuredClearanceCommand{
    u"measured-clearance",
    u"Creatinine clearance measured from a timed urine collection, with the GFR from it (× 0.715) "
    u"and the creatinine excreted a day; with height and weight also per 1.73 m², with the weight "
    u"also per kg",
    measuredClearanceInputs, measuredClearanceForm.figures,
    [](const Patient& patient, Detail detail) {
        return commandOutcome(measuredClearanceForm, measuredClearanceInputs, patient, detail);
    }};

constexpr std::array<const EquationCommand*, 7> commands{
    &cockcroftGaultCommand,    &jelliffeCommand, &sanakaCommand,
    &paediatricCommand,        &egfrCommand,     &paediatricEgfrCommand,
    &measuredClearanceCommand,
};

// The result columns of the files written so far, in their places.
constexpr std::array<Figure, 25> columnsOfEarlierFiles{
    Figure::ClearanceMlPerMin,
    Figure::ClearanceLitresPerHour,
    Figure::ClearanceMlPerMinFor70kg,
    Figure::EgfrCreatinine,
    Figure::EgfrCystatinC,
    Figure::EgfrMean,
    Figure::GfrCategory,
    Figure::BodySurfaceArea,
    Figure::EgfrCreatinineMlPerMin,
    Figure::EgfrCystatinCMlPerMin,
    Figure::EgfrMeanMlPerMin,
    Figure::CockcroftGaultMlPerMin,
    Figure::CockcroftGaultJaffeMlPerMin,
    Figure::BodyMassIndex,
    Figure::IdealBodyWeight,
    Figure::AdjustedBodyWeight,
    Figure::CockcroftGaultIdealMlPerMin,
    Figure::CockcroftGaultIdealJaffeMlPerMin,
    Figure::CockcroftGaultAdjustedMlPerMin,
    Figure::CockcroftGaultAdjustedJaffeMlPerMin,
    Figure::EgfrCkdEpi2021,
    Figure::EgfrCkdEpi2021MlPerMin,
    Figure::ReferenceCreatinine,
    Figure::EgfrBeta2Microglobulin,
    Figure::EgfrBeta2MicroglobulinMlPerMin,
};

} // namespace

std::span<const EquationCommand* const> equationCommands()
{
    return commands;
}

const EquationCommand* equationCommandNamed(QStringView command)
{
    const auto found = std::ranges::find(commands, command, &EquationCommand::command);
    return found == commands.end() ? nullptr : *found;
}

QList<const FigureRow*> resultColumns()
{
    QList<const FigureRow*> given;
    for (const EquationCommand* equation : commands) {
        for (const FigureRow& row : equation->figures) {
            if (std::ranges::find(given, row.figure, &FigureRow::figure) == given.end())
                given.append(&row);
        }
    }
    QList<const FigureRow*> columns;
    for (const Figure figure : columnsOfEarlierFiles) {
        const auto row = std::ranges::find(given, figure, &FigureRow::figure);
        if (row != given.end())
            columns.append(*row);
    }
    for (const FigureRow* row : given) {
        if (!columns.contains(row))
            columns.append(row);
    }
    return columns;
}
