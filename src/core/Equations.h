#pragma once

// The four clearance equations. Inputs arrive narrowed to single precision; every step is one
// double operation in the order the published equations are written, and the estimate is narrowed
// to single at the end. The intermediate steps are kept so they can be checked.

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

struct Sanaka {
    double numerator;
    double denominator;
    float estimate;
};
Sanaka sanaka(Sex sex, float weight, float albumin, float creatinine);

// Traub and Johnson, scaled by the Du Bois body surface area.
struct Paediatric {
    double p;
    double q;
    double bsa;
    double f;
    double r;
    float estimate;
};
Paediatric paediatric(float height, float weight, float creatinine);

// mL/min to L/hr, from the estimate as it is shown.
double litresPerHour(float estimate);
