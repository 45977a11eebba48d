/*
 * Estimates GFR from creatinine or cystatin C, rescales it to a patient's own body surface and
 * sorts it into a category. The functions keep no state and check no input. Age and markers must
 * be above 0 for the negative powers, which computeEgfr ensures by running checkEgfr before
 * egfrResults.
 */
#include "core/Egfr.h"

#include "core/ResultText.h"
#include "core/RuntimePow.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The lower bound of each category but the last, highest first.
constexpr std::array<std::pair<double, GfrCategory>, 5> categoryFloors{{
    {90.0, GfrCategory::G1},
    {60.0, GfrCategory::G2},
    {45.0, GfrCategory::G3a},
    {30.0, GfrCategory::G3b},
    {15.0, GfrCategory::G4},
}};

} // namespace

double egfrCreatinine(Sex sex, double age, double creatinine)
{
    const double creatinineTerm = RuntimePow(creatinine, -1.094);
    const double ageTerm = RuntimePow(age, -0.287);
    const double scaled = 194.0 * creatinineTerm;
    const double estimate = scaled * ageTerm;
    return sex == Sex::Female ? estimate * 0.739 : estimate;
}

double egfrCystatinC(Sex sex, double age, double cystatinC)
{
    const double cystatinTerm = RuntimePow(cystatinC, -1.019);
    const double ageTerm = RuntimePow(0.996, age);
    const double scaled = 104.0 * cystatinTerm;
    const double product = scaled * ageTerm;
    const double bySex = sex == Sex::Female ? product * 0.929 : product;
    // The 8 comes off after the sex factor, so a bySex of 7 gives −1. The value is returned
    // unclamped, and egfrResults tests whether it is possible.
    return bySex - 8.0;
}

double egfrCkdEpi2021(Sex sex, double age, double creatinine)
{
    const bool female = sex == Sex::Female;
    const double kappa = female ? 0.7 : 0.9;
    const double alpha = female ? -0.241 : -0.302;
    const double ratio = creatinine / kappa;
    // One of the two ratio terms is always 1: for a woman, 1.4 mg/dL gives ratio 2, so lowTerm is
    // 1 and only highTerm lowers the estimate.
    const double lowTerm = RuntimePow(std::min(ratio, 1.0), alpha);
    const double highTerm = RuntimePow(std::max(ratio, 1.0), -1.200);
    const double ageTerm = RuntimePow(0.9938, age);
    const double scaled = 142.0 * lowTerm;
    const double byCreatinine = scaled * highTerm;
    const double estimate = byCreatinine * ageTerm;
    return female ? estimate * 1.012 : estimate;
}

double deIndexed(double perStandardBsa, double bsa)
{
    const double product = perStandardBsa * bsa;
    return product / 1.73;
}

GfrEstimate gfrEstimate(double perStandardBsa, std::optional<double> bsa)
{
    return {perStandardBsa, bsa ? std::optional(deIndexed(perStandardBsa, *bsa)) : std::nullopt};
}

GfrCategory gfrCategory(double perStandardBsa)
{
    const double shown = shownValue(perStandardBsa, oneDecimalPattern);
    // The first floor reached wins, so the descending order matters: 44.0 fails 90, 60 and 45,
    // then meets 30 and is G3b.
    for (const auto& [floor, category] : categoryFloors) {
        if (shown >= floor)
            return category;
    }
    return GfrCategory::G5;
}

QStringView gfrCategoryText(GfrCategory category)
{
    switch (category) {
    case GfrCategory::G1:
        return u"G1";
    case GfrCategory::G2:
        return u"G2";
    case GfrCategory::G3a:
        return u"G3a";
    case GfrCategory::G3b:
        return u"G3b";
    case GfrCategory::G4:
        return u"G4";
    case GfrCategory::G5:
        break;
    }
    return u"G5";
}

float jaffeCreatinine(double enzymatic)
{
    // The sum is made in double and narrowed once, at the end.
    return toSingle(enzymatic + 0.2);
}
