#pragma once

#include "core/Equations.h"

#include <optional>

// The body measures a dosing sheet weighs a patient by: the body-mass index, Devine's ideal body
// weight and the adjusted body weight of an obese patient. Each in double, one operation at a
// time, from the height in cm and the weight in kg.

// Devine's formula is made for adults of ordinary height; below this it gives no weight.
inline constexpr double idealWeightLowestHeight = 130.0;

// Weight ÷ (height in m)².
double bodyMassIndex(double height, double weight);

// Devine (1974): 50 kg for men, 45.5 kg for women, + 2.3 kg per inch of height over 60 inches.
double idealBodyWeight(Sex sex, double height);

// The weight as a percentage of the ideal weight.
double percentOfIdealWeight(double weight, double idealWeight);

// The ideal weight + 0.4 × the weight above it.
double adjustedBodyWeight(double idealWeight, double weight);

// The weights a Cockcroft-Gault clearance for dosing is computed by.
enum class DosingWeight { Actual, Ideal, Adjusted };

// The weight Winter et al. recommend for Cockcroft-Gault (Pharmacotherapy 2012;32:604–612), by
// the body-mass index as it is shown: under 18.5 the actual weight; from 18.5 to under 25 the
// ideal weight (or the actual one where that is lower); from 25 on the adjusted weight.
DosingWeight recommendedDosingWeight(double bodyMassIndex);

// A body no patient has: a height outside 30 to 250 cm, or with the weight a body-mass index
// above 100 (as it is shown), is a slip or another unit (metres), to be refused rather than
// computed into a body surface area. A limit itself is possible.
bool impossibleBodySize(double height, std::optional<double> weight);
