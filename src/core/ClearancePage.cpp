#include "core/ClearancePage.h"

#include "core/ResultText.h"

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
    if (!std::isfinite(estimate))
        return EstimateProblem::NotFinite;
    return EstimateProblem::None;
}

} // namespace

EstimateProblem estimateProblem(float estimate, std::optional<float> estimateFor70kg)
{
    const EstimateProblem problem = problemOf(estimate);
    if (problem != EstimateProblem::None || !estimateFor70kg)
        return problem;
    return problemOf(*estimateFor70kg);
}

Calculated clearanceResults(const ClearanceRecord& record, float estimate,
                            std::optional<float> estimateFor70kg, const QStringList& warnings)
{
    Calculated results;
    results.figures = {{Figure::ClearanceMlPerMin, mlPerMinText(double(estimate))},
                       {Figure::ClearanceLitresPerHour, litresPerHourText(estimate)}};
    if (estimateFor70kg)
        results.figures.append(
            {Figure::ClearanceMlPerMinFor70kg, mlPerMinText(double(*estimateFor70kg))});
    results.warnings = warnings;
    results.record = {record.title.toString(), record.inputs,
                      recordedResults(recordedFigures, results.figures), warnings};
    return results;
}
