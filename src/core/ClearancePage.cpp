/*
 * Decides whether a clearance estimate can be shown, stores a possible one with its warnings, and
 * builds the record from the stored figures. estimateProblem has to be asked first, since
 * setClearanceFigures stores what it is given unchecked.
 */
#include "core/ClearancePage.h"

#include "core/Equations.h"
#include "core/ResultText.h"
#include "core/Warnings.h"

#include <cmath>

namespace {

constexpr std::array<RecordedFigure, 3> recordedFigures{{
    {Figure::ClearanceMlPerMin, u"推定CLcr", u"mL/min"},
    {Figure::ClearanceLitresPerHour, u"推定CLcr", u"L/hr"},
    {Figure::ClearanceMlPerMinFor70kg, u"体重70kgあたり", u"mL/min"},
}};

EstimateProblem problemOf(float estimate)
{
    if (estimate <= 0.0f)
        return EstimateProblem::NotPositive;
    // Catches NaN as well as positive infinity: NaN compares false with 0 above and so reaches
    // this test.
    if (!std::isfinite(estimate))
        return EstimateProblem::NotFinite;
    return EstimateProblem::None;
}

} // namespace

EstimateProblem estimateProblem(float estimate, const std::optional<float>& estimateFor70kg)
{
    const EstimateProblem problem = problemOf(estimate);
    // The main estimate's problem wins; the 70 kg one is examined only when the main one is
    // possible.
    if (problem != EstimateProblem::None || !estimateFor70kg)
        return problem;
    return problemOf(*estimateFor70kg);
}

void setClearanceFigures(Computed& computed, float estimate,
                         const std::optional<float>& estimateFor70kg, const QStringList& warnings)
{
    computed.figures = {
        {Figure::ClearanceMlPerMin, double(estimate), oneDecimalPattern, {}},
        {Figure::ClearanceLitresPerHour, litresPerHour(estimate), twoDecimalsPattern, {}}};
    if (estimateFor70kg)
        computed.figures.append(
            {Figure::ClearanceMlPerMinFor70kg, double(*estimateFor70kg), oneDecimalPattern, {}});
    computed.warnings = warnings;
    // Reads the figures just stored, so it must follow them; its warning goes after the caller's.
    if (const auto high = highEstimate(computed.figures))
        computed.warnings << *high;
}

Record clearanceRecordOf(const ClearanceRecord& record, const Calculated& calculated)
{
    return {record.title.toString(), record.inputs,
            recordedResults(recordedFigures, calculated.figures), calculated.warnings};
}
