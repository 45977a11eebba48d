#pragma once

#include "core/BodyWeight.h"
#include "core/Equations.h"

#include <QStringView>
#include <optional>

// The Japanese Society of Nephrology's eGFR from creatinine and from cystatin C, their mean, the
// GFR category, and the same de-indexed from the body surface area (mL/min) as dosing guidance
// takes them; CKD-EPI 2021 beside them for comparison with foreign sources; with the weight, the
// body measures and the Cockcroft-Gault clearance by the actual, the ideal and the adjusted weight.
//
// The eGFR equations and the body measures take the entered values in double, as read: nothing is
// narrowed to single. The Cockcroft-Gault rows take theirs narrowed, through the Cockcroft & Gault
// page's function, so that they show the same digits as its page for the same weight.

enum class GfrCategory { G1, G2, G3a, G3b, G4, G5 };

// One eGFR: per 1.73 m², and in mL/min where the body surface area is known.
struct GfrEstimate {
    double perStandardBsa;
    std::optional<double> perBody;
};

// Cockcroft-Gault by one weight: with the creatinine as entered, and raised by 0.2 mg/dL, the
// enzymatic value taken to the Jaffe value the equation was made with.
struct ClearanceByWeight {
    CockcroftGault enzymatic;
    CockcroftGault jaffe;
};

// Devine's ideal weight, and the adjusted weight where the patient weighs more than that.
struct DosingWeights {
    double ideal;
    std::optional<double> adjusted;
    // The actual weight as a percentage of the ideal one.
    double actualPercent;
};

// What one calculation gives; an estimate whose inputs were not entered is absent.
struct EgfrResults {
    std::optional<GfrEstimate> creatinineBased;
    std::optional<GfrEstimate> cystatinBased;
    // eGFRcys of 0 or below (a cystatin C of an end-stage patient) beside a possible eGFRcreat:
    // it is left out of cystatinBased, the mean and the category, and said incalculable.
    bool cystatinIncalculable = false;
    std::optional<GfrEstimate> mean;
    // Of the mean when both eGFRs are there, else of the one there is.
    GfrCategory category = GfrCategory::G1;
    std::optional<double> bsa;
    // A reference for comparison only: it takes no part in the category.
    std::optional<GfrEstimate> ckdEpi2021;
    std::optional<double> bodyMassIndex;
    // From a height of 130 cm.
    std::optional<DosingWeights> weights;
    std::optional<ClearanceByWeight> byActualWeight;
    // By the smaller of the actual and the ideal weight.
    std::optional<ClearanceByWeight> byIdealWeight;
    std::optional<ClearanceByWeight> byAdjustedWeight;
    // The weight of the row Winter et al. recommend; with the rows of the ideal weight.
    std::optional<DosingWeight> recommendedWeight;
};

// eGFRcreat, mL/min/1.73 m² (Matsuo 2009): 194 × Scr^−1.094 × age^−0.287, × 0.739 for women.
double egfrCreatinine(Sex sex, double age, double creatinine);

// eGFRcys, mL/min/1.73 m² (Horio 2013): 104 × CysC^−1.019 × 0.996^age, × 0.929 for women, − 8.
double egfrCystatinC(Sex sex, double age, double cystatinC);

// CKD-EPI 2021 without race, mL/min/1.73 m² (Inker et al., N Engl J Med 2021):
// 142 × min(Scr/κ, 1)^α × max(Scr/κ, 1)^−1.200 × 0.9938^age, × 1.012 for women;
// κ 0.7 and α −0.241 for women, κ 0.9 and α −0.302 for men.
double egfrCkdEpi2021(Sex sex, double age, double creatinine);

// An eGFR per 1.73 m² for a body of that surface area, in mL/min.
double deIndexed(double perStandardBsa, double bsa);

// An eGFR per 1.73 m², de-indexed where the body surface area is known.
GfrEstimate gfrEstimate(double perStandardBsa, std::optional<double> bsa);

// The category of an eGFR per 1.73 m², decided on the value as it is shown ("**0.0"), so that the
// category never contradicts the digits beside it.
GfrCategory gfrCategory(double perStandardBsa);
QStringView gfrCategoryText(GfrCategory category);

// The enzymatic creatinine raised by 0.2 mg/dL, narrowed to single as the Cockcroft-Gault
// function takes it.
float jaffeCreatinine(double enzymatic);
