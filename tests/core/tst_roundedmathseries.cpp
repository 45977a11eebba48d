#include "EquationExponents.h"
#include "SeriesRoundedMath.h"
#include "core/RoundedMath.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <random>

// The table-driven pow, exp and log against the series evaluation they replaced: wherever that
// one rounded correctly, which is everywhere but within 2⁻⁹⁰ of a half-way point, the new ones
// must give the same bits, so that no shown digit changes. Needs no exact reference, and so runs
// on every system the program is built for.
namespace {

bool sameBits(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

// A number whose logarithm is uniform between those of low and high.
double logUniform(std::mt19937_64& random, double low, double high)
{
    std::uniform_real_distribution<double> exponent(std::log2(low), std::log2(high));
    return std::exp2(exponent(random));
}

QByteArray described(double a, double b = std::nan(""))
{
    return QByteArray::number(a, 'a', 13) + (b == b ? " " + QByteArray::number(b, 'a', 13) : "");
}

bool isSmallInteger(double y)
{
    return std::floor(y) == y && std::fabs(y) <= 64.0;
}

} // namespace

class RoundedMathSeriesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void powOverTheEquationsRanges_data();
    void powOverTheEquationsRanges();
    void powOfAnyArguments();
    void expAndLog();
};

void RoundedMathSeriesTest::powOverTheEquationsRanges_data()
{
    clcr::test::addEquationExponentRows();
}

void RoundedMathSeriesTest::powOverTheEquationsRanges()
{
    QFETCH(double, exponent);
    QFETCH(double, lowBase);
    QFETCH(double, highBase);
    std::mt19937_64 random(std::bit_cast<quint64>(exponent) + 1);
    for (int i = 0; i < 30000; ++i) {
        // Half as the fields give them (single precision), half any double.
        const double any = logUniform(random, lowBase, highBase);
        const double base = i % 2 ? double(float(any)) : any;
        QVERIFY2(sameBits(roundedPow(base, exponent), seriesPow(base, exponent)),
                 described(base, exponent));
    }
    // Every entry to 0.01 over the range, as a field reads it.
    for (double hundredths = std::ceil(lowBase * 100); hundredths <= highBase * 100;
         hundredths += 1.0) {
        const double base = double(float(hundredths / 100));
        QVERIFY2(sameBits(roundedPow(base, exponent), seriesPow(base, exponent)),
                 described(base, exponent));
    }
    // The powers of the ages the eGFR equations raise 0.996 and 0.9938 to.
    for (const double base : {0.996, 0.9938}) {
        for (int months = 1; months <= 150 * 12; ++months) {
            const double age = double(float(months / 12.0));
            QVERIFY2(sameBits(roundedPow(base, age), seriesPow(base, age)), described(base, age));
        }
    }
}

void RoundedMathSeriesTest::powOfAnyArguments()
{
    std::mt19937_64 random(35);
    std::uniform_real_distribution<double> exponent(-12.0, 12.0);
    std::uniform_real_distribution<double> large(-1000.0, 1000.0);
    for (int i = 0; i < 1000000; ++i) {
        const double base = logUniform(random, 0x1p-80, 0x1p80);
        // Most exponents small, as the equations have them; some up to where the result
        // overflows or underflows.
        const double power = i % 8 ? exponent(random) : large(random);
        if (isSmallInteger(power))
            continue;
        const double expected = seriesPow(base, power);
        QVERIFY2(sameBits(roundedPow(base, power), expected), described(base, power));
    }
}

void RoundedMathSeriesTest::expAndLog()
{
    std::mt19937_64 random(2718);
    std::uniform_real_distribution<double> exponent(-745.0, 709.7);
    std::uniform_real_distribution<double> small(-1.0, 1.0);
    for (int i = 0; i < 300000; ++i) {
        const double x = i % 2 ? exponent(random) : small(random);
        QVERIFY2(sameBits(roundedExp(x), seriesExp(x)), described(x));
        const double y = logUniform(random, 0x1p-1074, 0x1p1023);
        QVERIFY2(sameBits(roundedLog(y), seriesLog(y)), described(y));
        // Near 1, where the logarithm's digits come from the last bits of the argument.
        const double nearOne = 1.0 + std::ldexp(small(random), -int(random() % 50));
        QVERIFY2(sameBits(roundedLog(nearOne), seriesLog(nearOne)), described(nearOne));
    }
    // The ages in months the paediatric factor takes the logarithm of.
    for (int months = 1; months < 24 * 10; ++months) {
        const double age = double(float(months / 10.0));
        QVERIFY2(sameBits(roundedLog(age), seriesLog(age)), described(age));
    }
}

QTEST_GUILESS_MAIN(RoundedMathSeriesTest)
#include "tst_roundedmathseries.moc"
