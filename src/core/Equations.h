#pragma once

// The four clearance equations. Inputs arrive narrowed to single precision; every step is one
// double operation in the order the published equations are written, and the estimate is narrowed
// to single at the end. The intermediate steps are kept so they can be checked.

#include <QStringView>
#include <array>
#include <cmath>
#include <limits>

// The Cockcroft-Gault factors for women as the page's list shows them, read with runCDbl; the
// first is the one the list starts with.
inline constexpr std::array<QStringView, 2> cockcroftGaultFemaleFactors{u"0.85", u"0.80"};

// Jelliffe's factor for women, held in single precision as the inputs are.
inline constexpr float jelliffeFemaleFactor = float(0.9);

struct CockcroftGault {
    double span;
    double numerator;
    double divisor;
    double quotient;
    double product;
    float estimate;
};
CockcroftGault cockcroftGault(float age, float weight, float creatinine, float factor);

struct Jelliffe {
    double offset;
    double decline;
    double term;
    double quotient;
    double adjusted;
    double perKilogram;
    double weighted;
    float estimate;
    float estimateFor70kg;
};
Jelliffe jelliffe(float age, float weight, float creatinine, float factor);

enum class Sex { Male, Female };

// The sex as the adults' calculations name it in their records.
inline QStringView adultSexName(Sex sex)
{
    return sex == Sex::Female ? u"女性" : u"男性";
}

struct Sanaka {
    double numerator;
    double denominator;
    float estimate;
};
Sanaka sanaka(Sex sex, float weight, float albumin, float creatinine);

// Du Bois and Du Bois body surface area in m², from the height in cm and the weight in kg.
struct DuBois {
    double weightPower; // weight^0.425
    double heightPower; // height^0.725
    double bsa;
};
DuBois duBois(double height, double weight);

// Traub and Johnson, scaled by the Du Bois body surface area.
struct Paediatric {
    double weightPower;    // weight^0.425
    double heightPower;    // height^0.725
    double bsa;            // Du Bois, m²
    double bsaFraction;    // of the standard 1.73 m²
    double perStandardBsa; // Traub and Johnson, mL/min/1.73 m²
    float estimate;
};
Paediatric paediatric(float height, float weight, float creatinine);

// The nearest single to value, as IEEE 754 narrows it: an infinity beyond the single range, said
// here so that no conversion leaves the range C++ defines.
inline float toSingle(double value)
{
    // Half a unit past the largest single: from there on, narrowing gives an infinity.
    constexpr double firstBeyondSingle = 0x1.ffffffp127;
    if (std::fabs(value) >= firstBeyondSingle)
        return value > 0.0 ? std::numeric_limits<float>::infinity()
                           : -std::numeric_limits<float>::infinity();
    return float(value);
}

// mL/min to L/hr, from the estimate as the equation gives it in single precision: not from its
// digits as shown, which are rounded.
double litresPerHour(float estimate);
