/*
 * Works out body measures from height and weight with stateless arithmetic, and draws two
 * decisions from the body-mass index: whether the entries are plausible, and which weight to dose
 * by. Both compare the index as displayed, not the raw quotient, so a decision can't contradict
 * the figure the user reads.
 */
#include "core/BodyWeight.h"

#include "core/ResultText.h"

namespace {

constexpr double lowestPossibleHeight = 30.0;
constexpr double highestPossibleHeight = 250.0;
constexpr double highestPossibleBodyMassIndex = 100.0;
// The limits of underweight and of overweight, in kg/m².
constexpr double underweightBelow = 18.5;
constexpr double overweightFrom = 25.0;

} // namespace

double bodyMassIndex(double height, double weight)
{
    const double metres = height / 100.0;
    const double square = metres * metres;
    return weight / square;
}

double idealBodyWeight(Sex sex, double height)
{
    const double inches = height / 2.54;
    // Negative below 152.4 cm, which lowers the base. A man of 170 cm is 66.93 inches, so 50 + 2.3
    // × 6.93 gives about 65.9 kg.
    const double overFiveFeet = inches - 60.0;
    const double increase = 2.3 * overFiveFeet;
    const double base = sex == Sex::Female ? 45.5 : 50.0;
    return base + increase;
}

double percentOfIdealWeight(double weight, double idealWeight)
{
    const double fraction = weight / idealWeight;
    return fraction * 100.0;
}

double adjustedBodyWeight(double idealWeight, double weight)
{
    const double excess = weight - idealWeight;
    const double counted = 0.4 * excess;
    return idealWeight + counted;
}

bool impossibleBodySize(double height, std::optional<double> weight)
{
    if (height < lowestPossibleHeight || height > highestPossibleHeight)
        return true;
    // The height check above keeps the divisor from being zero; without a weight, height alone
    // decides.
    return weight && shownValue(bodyMassIndex(height, *weight), oneDecimalPattern) >
                         highestPossibleBodyMassIndex;
}

DosingWeight recommendedDosingWeight(double bodyMassIndex)
{
    const double shown = shownValue(bodyMassIndex, oneDecimalPattern);
    if (shown < underweightBelow)
        return DosingWeight::Actual;
    return shown < overweightFrom ? DosingWeight::Ideal : DosingWeight::Adjusted;
}
