#pragma once

// The creatinine clearance measured from a timed urine collection, and what the collection says
// of itself. Each in double, one operation at a time, in the order the formulas are written.

// The Japanese CKD guideline's factor from a measured creatinine clearance to the GFR: creatinine
// is also secreted by the tubules, so the clearance overstates the GFR by about 40 %.
inline constexpr double gfrPerMeasuredClearance = 0.715;

struct MeasuredClearance {
    // mL/min: urine creatinine × urine volume / (serum creatinine × hours × 60).
    double mlPerMin;
    // mg/day: urine creatinine (mg/dL) × volume (mL) / 100, scaled from the hours to 24.
    double creatinineExcretionPerDay;
    // mL/day: the volume scaled from the hours to 24.
    double urineVolumePerDay;
};

// From the urine creatinine in mg/dL, the urine volume in mL, the hours of the collection and the
// serum creatinine in mg/dL.
MeasuredClearance measuredClearance(double urineCreatinine, double urineVolume, double hours,
                                    double serumCreatinine);

// A clearance in mL/min for a body of that surface area, per 1.73 m².
double perStandardBodySurface(double mlPerMin, double bsa);
