/*
 * Finds the band of a drug that holds a patient's value, and turns the match into a record.
 * lookUpDose first picks the schedule of the value's own basis, then the band in it, and each of
 * the two steps has its own mismatch message. doseRecord takes a match from there and adds
 * limitNote's sentence where the value lies on a limit.
 */
#include "core/DoseLookup.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString basisName(DoseBasis basis)
{
    return doseBasisName(basis).name.toString();
}

// What the bands of a schedule cover together, which has no gap: from the first band's lower
// limit to the last one's upper.
QString coverage(const DoseSchedule& schedule)
{
    // Needs at least one band and the bands in ascending order. Bands below 30 and from 30 to 60
    // come out as below 60.
    return bandRangeText(
        {schedule.bands.front().lower, schedule.bands.back().upper, {}, {}, {}, 0});
}

} // namespace

DoseLookup lookUpDose(const DoseDrug& drug, const RenalValue& value)
{
    const DoseSchedule* schedule = drug.schedule(value.basis);
    if (!schedule) {
        QStringList bases;
        for (const DoseSchedule& other : drug.schedules)
            bases << basisName(other.basis);
        return DoseMismatch{DoseMismatch::Reason::OtherBasis,
                            u"%1の投与量は %2 で示されています（%3 の値では照合しません）"_s.arg(
                                drug.name, bases.join(u"、"_s), basisName(value.basis))};
    }
    const auto band = std::ranges::find_if(
        schedule->bands, [&value](const DoseBand& b) { return b.holds(value.value); });
    if (band == schedule->bands.end())
        return DoseMismatch{DoseMismatch::Reason::OutsideBands,
                            u"%1 %2 %3 が入る範囲は%4（%5）の表にありません（表の範囲は %6）"_s.arg(
                                value.label, value.text, doseBasisName(value.basis).unit.toString(),
                                drug.name, basisName(value.basis), coverage(*schedule))};
    // The match points into the drug, so the table that owns it must outlive the match.
    return DoseMatch{&drug, &*band, value};
}

std::optional<QString> limitNote(const DoseMatch& match)
{
    // The comparison is exact: in a band from 30 to 60, 30 gets the note and 30.001 does not.
    if (!match.band->lower || match.value.value != *match.band->lower)
        return std::nullopt;
    return u"%1 %2 は境界の値 %3 です：範囲は下限を含み上限を含まないため「%4」に入ります"_s.arg(
        match.value.label, match.value.text, limitText(*match.band->lower),
        bandRangeText(*match.band));
}

Record doseRecord(const DoseTable& table, const DoseMatch& match, const QString& origin)
{
    const QString unit = doseBasisName(match.value.basis).unit.toString();
    Record record{doseRecordTitle.toString(),
                  {{u"薬剤"_s, match.drug->name, {}},
                   {u"指標"_s, basisName(match.value.basis), {}},
                   {match.value.label, match.value.text, unit}},
                  {},
                  {}};
    // back() is still the value's own entry here, so this must come before the origin is appended.
    if (!match.value.derivation.isEmpty())
        record.inputs.back().unit += u"（"_s + match.value.derivation + u"）"_s;
    if (!origin.isEmpty())
        record.inputs.append({u"計算元"_s, origin, {}});
    record.results.append({u"範囲"_s, bandRangeText(*match.band), unit});
    if (const std::optional<QString> note = limitNote(match))
        record.results.append({u"境界"_s, *note, {}});
    record.results.append({u"投与量"_s, match.band->dose, {}});
    record.results.append({u"出典"_s, match.band->source, {}});
    record.results.append({u"改訂日"_s, match.band->revised, {}});
    record.results.append(
        {u"投与量表"_s, table.fileName, u"（最終改訂日 "_s + table.latestRevision() + u"）"_s});
    return record;
}
