/*
 * Derives the clearance and the daily amounts by plain arithmetic, without testing its divisors:
 * hours, serum creatinine and body surface must be above 0.
 */
#include "core/MeasuredClearance.h"

MeasuredClearance measuredClearance(double urineCreatinine, double urineVolume, double hours,
                                    double serumCreatinine)
{
    MeasuredClearance r{};
    // With 100 mg/dL in 1440 mL over 24 hours and a serum value of 1 mg/dL, 144000 / 1440 gives
    // 100 mL/min, and the excretion is 1440 mg/day.
    const double excreted = urineCreatinine * urineVolume;
    const double serumHours = serumCreatinine * hours;
    const double serumMinutes = serumHours * 60.0;
    r.mlPerMin = excreted / serumMinutes;
    // mg/dL × mL is a hundred times the milligrams.
    const double milligrams = excreted / 100.0;
    const double milligramsTimesDay = milligrams * 24.0;
    r.creatinineExcretionPerDay = milligramsTimesDay / hours;
    const double volumeTimesDay = urineVolume * 24.0;
    r.urineVolumePerDay = volumeTimesDay / hours;
    return r;
}

double perStandardBodySurface(double mlPerMin, double bsa)
{
    // 80 mL/min at 1.6 m² becomes 138.4 / 1.6 = 86.5.
    const double scaled = mlPerMin * 1.73;
    return scaled / bsa;
}
