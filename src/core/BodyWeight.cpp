#include "core/BodyWeight.h"

double bodyMassIndex(double height, double weight)
{
    const double metres = height / 100.0;
    const double square = metres * metres;
    return weight / square;
}

double idealBodyWeight(Sex sex, double height)
{
    const double inches = height / 2.54;
    const double overFiveFeet = inches - 60.0;
    const double increase = 2.3 * overFiveFeet;
    const double base = sex == Sex::Female ? 45.5 : 50.0;
    return base + increase;
}

double adjustedBodyWeight(double idealWeight, double weight)
{
    const double excess = weight - idealWeight;
    const double counted = 0.4 * excess;
    return idealWeight + counted;
}
