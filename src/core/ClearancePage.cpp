#include "core/ClearancePage.h"

#include "core/ResultText.h"

namespace {

constexpr std::array<RecordedFigure, 3> recordedFigures{{
    {Figure::ClearanceMlPerMin, u"推定CLcr", u"mL/min"},
    {Figure::ClearanceLitresPerHour, u"推定CLcr", u"L/hr"},
    {Figure::ClearanceMlPerMinFor70kg, u"体重70kgあたり", u"mL/min"},
}};

} // namespace

std::optional<Calculated> clearanceResults(const ClearanceRecord& record, float estimate,
                                           std::optional<float> estimateFor70kg)
{
    if (!std::isfinite(estimate) || (estimateFor70kg && !std::isfinite(*estimateFor70kg)))
        return std::nullopt;
    Calculated results;
    results.figures = {{Figure::ClearanceMlPerMin, mlPerMinText(double(estimate))},
                       {Figure::ClearanceLitresPerHour, litresPerHourText(estimate)}};
    if (estimateFor70kg)
        results.figures.append(
            {Figure::ClearanceMlPerMinFor70kg, mlPerMinText(double(*estimateFor70kg))});
    results.record = {record.title.toString(), record.inputs,
                      recordedResults(recordedFigures, results.figures)};
    return results;
}
