/*
 * Computes creatinine clearance estimates and body surface area. The clearance equations take
 * single precision values, work in double and narrow only the results with toSingle. Intermediate
 * steps are kept in the returned structs, and each creatinine must be above 0 because it divides.
 */
#include "core/Equations.h"

#include "core/RuntimePow.h"

#include <cmath>
#include <limits>

// Age 70, 60 kg, creatinine 1.0 and factor 1 give 70 * 60 / 72 = 58.3.
CockcroftGault cockcroftGault(float age, float weight, float creatinine, float factor)
{
    CockcroftGault r{};
    r.span = 140.0 - age;
    r.numerator = r.span * weight;
    r.divisor = 72.0 * creatinine;
    r.quotient = r.numerator / r.divisor;
    r.product = r.quotient * factor;
    r.estimate = toSingle(r.product);
    return r;
}

Jelliffe jelliffe(float age, float weight, float creatinine, float factor)
{
    Jelliffe r{};
    r.offset = age - 20.0;
    r.decline = 0.8 * r.offset;
    r.term = 98.0 - r.decline;
    r.quotient = r.term / creatinine;
    r.adjusted = r.quotient * factor;
    // The adjusted value is for 70 kg and is scaled by weight: 55 becomes 49.5 at 63 kg.
    r.perKilogram = r.adjusted / 70.0;
    r.weighted = r.perKilogram * weight;
    r.estimate = toSingle(r.weighted);
    r.estimateFor70kg = toSingle(r.adjusted);
    return r;
}

Sanaka sanaka(Sex sex, float weight, float albumin, float creatinine)
{
    // With albumin 4.0, 60 kg and creatinine 1.0, a man gets 60 * 108 / 100 = 64.8, a woman 48.6.
    const double albuminFactor = sex == Sex::Male ? 19.0 : 13.0;
    const double constant = sex == Sex::Male ? 32.0 : 29.0;
    Sanaka r{};
    const double albuminTerm = albuminFactor * albumin;
    const double sum = albuminTerm + constant;
    r.numerator = weight * sum;
    r.denominator = 100.0 * creatinine;
    r.estimate = toSingle(r.numerator / r.denominator);
    return r;
}

DuBois duBois(double height, double weight)
{
    DuBois r{};
    r.weightPower = RuntimePow(weight, 0.425);
    r.heightPower = RuntimePow(height, 0.725);
    const double powers = r.weightPower * r.heightPower;
    // Dividing by 10000 turns cm² into m²: 170 cm and 65 kg give about 1.75.
    r.bsa = (powers * 71.84) / 10000.0;
    return r;
}

Paediatric paediatric(float height, float weight, float creatinine)
{
    const DuBois surface = duBois(height, weight);
    Paediatric r{};
    r.weightPower = surface.weightPower;
    r.heightPower = surface.heightPower;
    r.bsa = surface.bsa;
    r.bsaFraction = r.bsa / 1.73;
    r.perStandardBsa = (0.48 * height) / creatinine;
    // Undoes the indexing to 1.73 m²: at 0.865 m², 115.2 becomes 57.6.
    r.estimate = toSingle(r.bsaFraction * r.perStandardBsa);
    return r;
}

double litresPerHour(float estimate)
{
    // From mL/min: 100 becomes 6000 mL/h, then 6 L/h.
    const double perHour = double(estimate) * 60.0;
    return perHour / 1000.0;
}
