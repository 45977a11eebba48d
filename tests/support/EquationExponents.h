#pragma once

#include <QTest>
#include <array>

namespace clcr::test {

// The exponents of the equations' powers over the bases they take, as single-precision entries
// give them: Du Bois's weight and height, the eGFR's creatinine, age and cystatin C, and CKD-EPI's
// ratio.
struct EquationExponent {
    const char* name;
    double exponent;
    double lowBase;
    double highBase;
};

inline constexpr std::array<EquationExponent, 8> equationExponents{{
    {"weight^0.425", 0.425, 0.1, 1000.0},
    {"height^0.725", 0.725, 1.0, 300.0},
    {"creatinine^-1.094", -1.094, 0.01, 50.0},
    {"age^-0.287", -0.287, 1.0, 150.0},
    {"cystatin^-1.019", -1.019, 0.01, 20.0},
    {"ratio^-1.200", -1.200, 0.01, 100.0},
    {"ratio^-0.241", -0.241, 0.01, 1.0},
    {"ratio^-0.302", -0.302, 0.01, 1.0},
}};

// The columns exponent, lowBase and highBase with a row for each of those powers.
inline void addEquationExponentRows()
{
    QTest::addColumn<double>("exponent");
    QTest::addColumn<double>("lowBase");
    QTest::addColumn<double>("highBase");
    for (const EquationExponent& power : equationExponents)
        QTest::newRow(power.name) << power.exponent << power.lowBase << power.highBase;
}

} // namespace clcr::test
