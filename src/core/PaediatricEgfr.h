#pragma once

#include "core/Egfr.h"

#include <optional>

// The Japanese paediatric eGFR equations (Uemura et al.), made on Japanese children with inulin
// clearance and enzymatic creatinine: from creatinine over the reference creatinine of the
// child's height, with a factor for the first two years; from cystatin C; from
// β2-microglobulin. Each in mL/min/1.73 m² and, with the Du Bois body surface area, in mL/min.
//
// The entries are taken in double, as read, and every step is one double operation in the order
// the equations are written.

// What one calculation gives; an estimate whose inputs were not entered is absent.
struct PaediatricEgfrResults {
    // From the height, mg/dL.
    std::optional<double> referenceCreatinine;
    std::optional<GfrEstimate> creatinineBased;
    std::optional<GfrEstimate> cystatinBased;
    std::optional<GfrEstimate> beta2MicroglobulinBased;
    std::optional<double> bsa;
};

// The age below which eGFRcreat takes the factor R, in months.
inline constexpr double youngChildMonths = 24.0;

// The serum creatinine of a Japanese child of that height (cm) and sex, mg/dL: a fifth-degree
// polynomial in the height in metres.
double referenceCreatinine(Sex sex, double height);

// R = 0.107 × ln(age in months) + 0.656, for an age under 2 years.
double youngChildFactor(double ageInMonths);

// eGFRcreat = 110.2 × (reference creatinine ÷ creatinine) + 2.93, × R under 2 years.
double paediatricEgfrCreatinine(double referenceCreatinine, double creatinine, double ageInMonths);

// eGFRcys = 104.1 ÷ cystatin C − 7.80.
double paediatricEgfrCystatinC(double cystatinC);

// eGFRβ2MG = 149.0 ÷ β2-microglobulin + 9.15.
double paediatricEgfrBeta2Microglobulin(double beta2Microglobulin);
