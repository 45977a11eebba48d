/*
 * Runs the creatinine clearance equations on fixed inputs and compares their intermediate steps
 * and results with exact constants. Each function returns a struct of its steps, so a failure
 * shows the first step that departs and not just a wrong end result. Inputs are single precision,
 * the steps are kept in double and the estimates are rounded to single, and the constants depend
 * on that order. The last two tests cover the conversion to litres per hour and a creatinine that
 * vanishes in single precision.
 */
#include "Exact.h"

#include "core/Equations.h"

#include <QTest>

// The worked values of the four equations, to the last bit of every step. They fail if a step is
// fused into a multiply-add, evaluated in another order, or narrowed to single too early.
class EquationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cockcroftGault_data();
    void cockcroftGault();
    void jelliffe_data();
    void jelliffe();
    void sanaka_data();
    void sanaka();
    void paediatric();
    void litresPerHourFromTheSingleEstimate();
    void creatinineTooSmallForSinglePrecision();
};

void EquationsTest::cockcroftGault_data()
{
    QTest::addColumn<float>("factor");
    QTest::addColumn<double>("quotient");
    QTest::addColumn<double>("estimate");

    // The factor is applied after the division, so the quotient is the same in all rows. It is
    // written as float(0.85) because the nearest single to 0.85 goes into the product.
    QTest::newRow("male") << 1.0f << 69.4444434096416 << 69.44444274902344;
    QTest::newRow("female 0.85") << float(0.85) << 69.4444434096416 << 59.02777862548828;
    QTest::newRow("female 0.80") << float(0.8) << 69.4444434096416 << 55.55555725097656;
}

void EquationsTest::cockcroftGault()
{
    QFETCH(float, factor);
    QFETCH(double, quotient);
    QFETCH(double, estimate);
    // The leading :: is needed because this slot has the same name. By hand: 140 − 60 = 80, times
    // 50 is 4000, divided by 72 × 0.8; the single-precision 0.8 lies slightly above 0.8, hence the
    // tail in the divisor.
    const CockcroftGault r = ::cockcroftGault(60.0f, 50.0f, 0.8f, factor);
    CLCR_COMPARE_EXACT(r.span, 80.0);
    CLCR_COMPARE_EXACT(r.numerator, 4000.0);
    CLCR_COMPARE_EXACT(r.divisor, 57.600000858306885);
    CLCR_COMPARE_EXACT(r.quotient, quotient);
    CLCR_COMPARE_EXACT(r.estimate, estimate);
}

void EquationsTest::jelliffe_data()
{
    QTest::addColumn<float>("age");
    QTest::addColumn<float>("weight");
    QTest::addColumn<float>("factor");
    QTest::addColumn<double>("term");
    QTest::addColumn<double>("quotient");
    QTest::addColumn<double>("adjusted");
    QTest::addColumn<double>("estimate");
    QTest::addColumn<double>("estimateFor70kg");

    // 98 − 0.8 × (60 − 20) = 66, and 66 / 0.8 gives the quotient just below 82.5. The last column
    // is that value rounded to single, which lands on 82.5; the estimate scales it by 50 / 70.
    QTest::newRow("male") << 60.0f << 50.0f << 1.0f << 66.0 << 82.49999877065422
                          << 82.49999877065422 << 58.92856979370117 << 82.5;
    QTest::newRow("female") << 60.0f << 50.0f << float(0.9) << 66.0 << 82.49999877065422
                            << 74.24999692663555 << 53.03571319580078 << 74.25;
    // 98 - 0.8 x offset rounds differently when fused into one multiply-add.
    QTest::newRow("age where a fused step would differ")
        << 52.8f << 50.0f << 1.0f << 71.76000061035157 << 89.69999942630531 << 89.69999942630531
        << 64.07142639160156 << 89.69999694824219;
    // At 70 kg the scaling has no effect, so both estimates must agree to the last bit.
    QTest::newRow("weight 70 gives the 70 kg estimate")
        << 60.0f << 70.0f << 1.0f << 66.0 << 82.49999877065422 << 82.49999877065422 << 82.5 << 82.5;
}

void EquationsTest::jelliffe()
{
    QFETCH(float, age);
    QFETCH(float, weight);
    QFETCH(float, factor);
    QFETCH(double, term);
    QFETCH(double, quotient);
    QFETCH(double, adjusted);
    QFETCH(double, estimate);
    QFETCH(double, estimateFor70kg);
    const Jelliffe r = ::jelliffe(age, weight, 0.8f, factor);
    CLCR_COMPARE_EXACT(r.term, term);
    CLCR_COMPARE_EXACT(r.quotient, quotient);
    CLCR_COMPARE_EXACT(r.adjusted, adjusted);
    CLCR_COMPARE_EXACT(r.estimate, estimate);
    CLCR_COMPARE_EXACT(r.estimateFor70kg, estimateFor70kg);
}

void EquationsTest::sanaka_data()
{
    QTest::addColumn<bool>("male");
    QTest::addColumn<double>("numerator");
    QTest::addColumn<double>("estimate");

    // Sex changes the numerator alone. 5400 / 80.0000012 lies just below 67.5, and rounding the
    // estimate to single brings it back to exactly 67.5.
    QTest::newRow("male") << true << 5400.0 << 67.5;
    QTest::newRow("female") << false << 4050.0 << 50.625;
}

void EquationsTest::sanaka()
{
    QFETCH(bool, male);
    QFETCH(double, numerator);
    QFETCH(double, estimate);
    const Sanaka r = ::sanaka(male ? Sex::Male : Sex::Female, 50.0f, 4.0f, 0.8f);
    CLCR_COMPARE_EXACT(r.numerator, numerator);
    // 100 times the single-precision 0.8, not 80.
    CLCR_COMPARE_EXACT(r.denominator, 80.00000119209290);
    CLCR_COMPARE_EXACT(r.estimate, estimate);
}

void EquationsTest::paediatric()
{
    // The height of 100 comes before the weight of 16; swapping them would still compile, but
    // would change both powers and the surface area.
    const Paediatric r = ::paediatric(100.0f, 16.0f, 0.4f);
    CLCR_COMPARE_EXACT(r.weightPower, 3.249009585424942);
    CLCR_COMPARE_EXACT(r.heightPower, 28.183829312644534);
    CLCR_COMPARE_EXACT(r.bsa, 0.657835514948038);
    CLCR_COMPARE_EXACT(r.estimate, 45.63020706176758);
    // Slightly below 120, because 0.4 is held in single precision.
    QVERIFY(r.perStandardBsa < 120.0);
}

void EquationsTest::litresPerHourFromTheSingleEstimate()
{
    // mL/min times 60 / 1000 is L/h: 69.444 × 0.06 = 4.1667. The arguments are the
    // single-precision estimates of the earlier tests, so the result carries their rounding and
    // not that of the double quotient.
    CLCR_COMPARE_EXACT(litresPerHour(69.44444274902344f), 4.166666564941406);
    CLCR_COMPARE_EXACT(litresPerHour(58.92856979370117f), 3.5357141876220703);
    CLCR_COMPARE_EXACT(litresPerHour(45.63020706176758f), 2.7378124237060546);
}

void EquationsTest::creatinineTooSmallForSinglePrecision()
{
    // 1e-50 passes a check made in double but becomes 0 in single: the divisions give infinity.
    const float creatinine = float(1e-50);
    // The smallest positive single is about 1.4e-45, so 1e-50 rounds to zero. This line confirms
    // the premise of the checks below.
    QCOMPARE(creatinine, 0.0f);
    // The numerators are not zero, so dividing by zero gives infinity and not NaN. Callers have to
    // expect an infinite estimate from these functions.
    QVERIFY(qIsInf(::cockcroftGault(60.0f, 50.0f, creatinine, 1.0f).estimate));
    QVERIFY(qIsInf(::sanaka(Sex::Male, 50.0f, 4.0f, creatinine).estimate));
    QVERIFY(qIsInf(::paediatric(100.0f, 16.0f, creatinine).estimate));
}

QTEST_APPLESS_MAIN(EquationsTest)
#include "tst_equations.moc"
