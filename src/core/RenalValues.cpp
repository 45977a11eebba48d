/*
 * Turns the figures of a finished calculation into values a dose can be matched on, each with a
 * text saying how it was computed. The eGFR side walks a constant table that fixes the order,
 * basis and label of its figures; the Cockcroft-Gault side yields its one clearance. Both skip a
 * figure whose text is empty and build the value through valueOf, which reads the number back from
 * the shown text. A value given directly goes through positiveEntry instead and carries neither
 * derivation nor figure.
 */
#include "core/RenalValues.h"

#include "core/EntryValue.h"
#include "core/StringVal.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// How an eGFR figure was computed, and what it is matched as.
enum class Derivation { Clearance, Creatinine, CystatinC, Mean, CkdEpi };

struct MatchedFigure {
    Figure figure;
    DoseBasis basis;
    // Not unique: the six clearance rows share "CCr", so the figure and the derivation text are
    // what tell them apart.
    QStringView label;
    Derivation derivation;
};

// The eGFR window's figures a dose can be matched on, in the order they are offered: the
// clearances first, as most tables give their bands in CCr.
constexpr std::array<MatchedFigure, 14> matchedEgfrFigures{{
    {Figure::CockcroftGaultMlPerMin, DoseBasis::Clearance, u"CCr", Derivation::Clearance},
    {Figure::CockcroftGaultJaffeMlPerMin, DoseBasis::Clearance, u"CCr", Derivation::Clearance},
    {Figure::CockcroftGaultIdealMlPerMin, DoseBasis::Clearance, u"CCr", Derivation::Clearance},
    {Figure::CockcroftGaultIdealJaffeMlPerMin, DoseBasis::Clearance, u"CCr", Derivation::Clearance},
    {Figure::CockcroftGaultAdjustedMlPerMin, DoseBasis::Clearance, u"CCr", Derivation::Clearance},
    {Figure::CockcroftGaultAdjustedJaffeMlPerMin, DoseBasis::Clearance, u"CCr",
     Derivation::Clearance},
    {Figure::EgfrCreatinineMlPerMin, DoseBasis::Egfr, u"eGFRcreat", Derivation::Creatinine},
    {Figure::EgfrCystatinCMlPerMin, DoseBasis::Egfr, u"eGFRcys", Derivation::CystatinC},
    {Figure::EgfrMeanMlPerMin, DoseBasis::Egfr, u"eGFR平均", Derivation::Mean},
    {Figure::EgfrCreatinine, DoseBasis::EgfrIndexed, u"eGFRcreat", Derivation::Creatinine},
    {Figure::EgfrCystatinC, DoseBasis::EgfrIndexed, u"eGFRcys", Derivation::CystatinC},
    {Figure::EgfrMean, DoseBasis::EgfrIndexed, u"eGFR平均", Derivation::Mean},
    {Figure::EgfrCkdEpi2021MlPerMin, DoseBasis::Egfr, u"CKD-EPI 2021", Derivation::CkdEpi},
    {Figure::EgfrCkdEpi2021, DoseBasis::EgfrIndexed, u"CKD-EPI 2021", Derivation::CkdEpi},
}};

template <class Entries, class Entry>
QString entryText(const Entries& entries, Entry entry, QStringView label, QStringView unit)
{
    return label.toString() + u' ' + entries[entry].trimmed() + u' ' + unit.toString();
}

QString egfrDerivation(const EgfrEntries& entries, const FormResult& result,
                       const MatchedFigure& matched)
{
    switch (matched.derivation) {
    case Derivation::Clearance:
        // One derivation serves all six clearance rows, so the figure is passed on to get the
        // wording for its own row.
        return u"Cockcroft-Gault、"_s + clearanceRowBasis(entries, result, matched.figure);
    case Derivation::Creatinine:
        return u"日本腎臓学会の推算式、"_s +
               entryText(entries, EgfrEntry::Creatinine, u"血清Cr値", u"mg/dL（酵素法）");
    case Derivation::CystatinC:
        return u"日本腎臓学会の推算式、"_s +
               entryText(entries, EgfrEntry::CystatinC, u"シスタチンC", u"mg/L");
    case Derivation::Mean:
        return u"eGFRcreatとeGFRcysの平均"_s;
    case Derivation::CkdEpi:
        break;
    }
    return u"参考値、海外の推算式"_s;
}

// A value for the body is an indexed one scaled by the patient's body surface area.
QString withBodySurfaceArea(const QString& derivation, DoseBasis basis, const FormResult& result)
{
    // Only the Egfr basis needs the note on conversion; a clearance and an indexed eGFR keep their
    // derivation as it is.
    if (basis != DoseBasis::Egfr)
        return derivation;
    return derivation + u"、体表面積 "_s + result.text(Figure::BodySurfaceArea) +
           u" m²で体表面積未補正に換算"_s;
}

RenalValue valueOf(DoseBasis basis, QStringView label, const QString& text, QString derivation,
                   Figure figure)
{
    // The braces fill RenalValue in the order of its fields, so the two must change together. A
    // text that is not wholly a number gives 0 here, not a missing value.
    return {
        basis, label.toString(), text, wholeStringVal(text).value_or(0.0), std::move(derivation),
        figure};
}

} // namespace

QString renalValueText(const RenalValue& value)
{
    QString text =
        value.label + u' ' + value.text + u' ' + doseBasisName(value.basis).unit.toString();
    // A value from givenRenalValue has no derivation, and the test keeps empty brackets from
    // following it.
    if (!value.derivation.isEmpty())
        text += u"（"_s + value.derivation + u"）"_s;
    return text;
}

std::optional<RenalValue> givenRenalValue(DoseBasis basis, const QString& text)
{
    const std::optional<double> value = positiveEntry(text);
    if (!value)
        return std::nullopt;
    // Keeps the part of the name before its first slash; a name without one stays whole.
    const QString label = doseBasisName(basis).name.toString().section(u'/', 0, 0);
    return RenalValue{basis, label, text.trimmed(), *value, {}, std::nullopt};
}

QList<RenalValue> cockcroftGaultRenalValues(const CockcroftGaultEntries& entries,
                                            const FormResult& result)
{
    // An empty text stands for no clearance, so the list holds either one value or none.
    const QString text = result.text(Figure::ClearanceMlPerMin);
    if (text.isEmpty())
        return {};
    QString derivation = u"Cockcroft-Gault、"_s +
                         entryText(entries, AdultEntry::Weight, u"体重", u"kg") + u"、"_s +
                         entryText(entries, AdultEntry::Creatinine, u"血清Cr値", u"mg/dL");
    // The factor is written just as entered, and for a woman only.
    if (entries.sex == Sex::Female)
        derivation += u"、女性 係数 "_s + entries.femaleFactor;
    return {valueOf(DoseBasis::Clearance, u"CCr", text, derivation, Figure::ClearanceMlPerMin)};
}

QList<RenalValue> egfrRenalValues(const EgfrEntries& entries, const FormResult& result)
{
    QList<RenalValue> values;
    for (const MatchedFigure& matched : matchedEgfrFigures) {
        const QString text = result.text(matched.figure);
        // A figure with no text is passed over; the rest keep the table's order, and the list is
        // empty when no figure has a text.
        if (text.isEmpty())
            continue;
        values << valueOf(
            matched.basis, matched.label, text,
            withBodySurfaceArea(egfrDerivation(entries, result, matched), matched.basis, result),
            matched.figure);
    }
    return values;
}
