#include "EquationExponents.h"
#include "core/RoundedMath.h"
#include "core/RoundedMathTables.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <mpfr.h>
#include <random>

// The project's pow, exp and log against MPFR, which rounds correctly by construction: on many
// inputs, over the ranges the equations use and far beyond, each result must be the correctly
// rounded one, bit for bit. Only this machine's build has MPFR; the Windows build gets the same
// bits from the same operations, which the batch comparison of both builds checks.
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// MPFR with the exponent range of a double, so that overflow and underflow happen where they do
// for a double.
class Reference {
public:
    Reference()
    {
        mpfr_set_emin(-1073);
        mpfr_set_emax(1024);
        for (mpfr_ptr value : {x, y, result})
            mpfr_init2(value, 53);
    }
    ~Reference()
    {
        for (mpfr_ptr value : {x, y, result})
            mpfr_clear(value);
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    double pow(double base, double exponent)
    {
        mpfr_set_d(x, base, MPFR_RNDN);
        mpfr_set_d(y, exponent, MPFR_RNDN);
        return rounded(mpfr_pow(result, x, y, MPFR_RNDN));
    }
    double exp(double value)
    {
        mpfr_set_d(x, value, MPFR_RNDN);
        return rounded(mpfr_exp(result, x, MPFR_RNDN));
    }
    double log(double value)
    {
        mpfr_set_d(x, value, MPFR_RNDN);
        return rounded(mpfr_log(result, x, MPFR_RNDN));
    }

private:
    double rounded(int ternary)
    {
        mpfr_subnormalize(result, ternary, MPFR_RNDN);
        return mpfr_get_d(result, MPFR_RNDN);
    }

    mpfr_t x{};
    mpfr_t y{};
    mpfr_t result{};
};

// The double-double nearest an exact value: the nearest double, and the nearest double to what it
// leaves.
class NearestDoubleDouble {
public:
    NearestDoubleDouble()
    {
        mpfr_init2(value, 400);
        mpfr_init2(rest, 400);
    }
    ~NearestDoubleDouble()
    {
        mpfr_clear(value);
        mpfr_clear(rest);
    }
    NearestDoubleDouble(const NearestDoubleDouble&) = delete;
    NearestDoubleDouble& operator=(const NearestDoubleDouble&) = delete;

    // -ln x
    Double2 negativeLog(double x)
    {
        mpfr_set_d(value, x, MPFR_RNDN);
        mpfr_log(value, value, MPFR_RNDN);
        mpfr_neg(value, value, MPFR_RNDN);
        return nearest();
    }
    // 2^(numerator/denominator)
    Double2 powerOfTwo(long numerator, long denominator)
    {
        mpfr_set_si(value, numerator, MPFR_RNDN);
        mpfr_div_si(value, value, denominator, MPFR_RNDN);
        mpfr_exp2(value, value, MPFR_RNDN);
        return nearest();
    }

private:
    Double2 nearest()
    {
        const double hi = mpfr_get_d(value, MPFR_RNDN);
        mpfr_sub_d(rest, value, hi, MPFR_RNDN);
        return {hi, mpfr_get_d(rest, MPFR_RNDN)};
    }

    mpfr_t value{};
    mpfr_t rest{};
};

bool sameBits(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b) || (a != a && b != b);
}

// A number whose logarithm is uniform between those of low and high.
double logUniform(std::mt19937_64& random, double low, double high)
{
    std::uniform_real_distribution<double> exponent(std::log2(low), std::log2(high));
    return std::exp2(exponent(random));
}

// An inputs' description for a failure message.
QByteArray described(double a, double b = std::nan(""))
{
    return QByteArray::number(a, 'a', 13) + (b == b ? " " + QByteArray::number(b, 'a', 13) : "");
}

} // namespace

class RoundedMathTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void powOverTheEquationsRanges_data();
    void powOverTheEquationsRanges();
    void powFarBeyond();
    void powOfShortNumbersExactly();
    void expAndLog();
    void specialCases_data();
    void specialCases();
    void tablesAreTheNearestDoubleDoubles();

private:
    Reference reference;
};

void RoundedMathTest::powOverTheEquationsRanges_data()
{
    clcr::test::addEquationExponentRows();
    // And the reference creatinine's powers of the height in metres.
    QTest::newRow("height^5") << 5.0 << 0.3 << 2.5;
    QTest::newRow("height^2") << 2.0 << 0.3 << 2.5;
}

void RoundedMathTest::powOverTheEquationsRanges()
{
    QFETCH(double, exponent);
    QFETCH(double, lowBase);
    QFETCH(double, highBase);
    std::mt19937_64 random(std::bit_cast<quint64>(exponent));
    for (int i = 0; i < 30000; ++i) {
        // Half as the fields give them (single precision), half any double.
        const double any = logUniform(random, lowBase, highBase);
        const double base = i % 2 ? double(float(any)) : any;
        const double got = roundedPow(base, exponent);
        QVERIFY2(sameBits(got, reference.pow(base, exponent)), described(base, exponent));
    }
    // The powers of the ages the eGFR equations raise 0.996 and 0.9938 to.
    for (const double base : {0.996, 0.9938}) {
        for (int months = 0; months <= 150 * 12; ++months) {
            const double age = double(float(months / 12.0));
            QVERIFY2(sameBits(roundedPow(base, age), reference.pow(base, age)),
                     described(base, age));
        }
    }
}

void RoundedMathTest::powFarBeyond()
{
    std::mt19937_64 random(37);
    std::uniform_real_distribution<double> exponent(-8.0, 8.0);
    for (int i = 0; i < 100000; ++i) {
        const double base = logUniform(random, 0x1p-120, 0x1p120);
        const double power = exponent(random);
        const double expected = reference.pow(base, power);
        // The subnormal range is rounded twice, as documented.
        if (std::fabs(expected) < 0x1p-1022 && expected != 0.0)
            continue;
        QVERIFY2(sameBits(roundedPow(base, power), expected), described(base, power));
    }
}

void RoundedMathTest::powOfShortNumbersExactly()
{
    // Integer powers whose exact value has 54 bits: each lies half-way between two doubles, where
    // a result a hair off rounds the wrong way. (2²⁷ − k)² and 18-bit numbers cubed, scaled.
    std::mt19937_64 random(54);
    for (int i = 0; i < 20000; ++i) {
        const double odd27 = double((random() & ((1u << 26) - 1)) | (1u << 26) | 1u);
        const double odd18 = double((random() & ((1u << 17) - 1)) | (1u << 17) | 1u);
        const double scale = std::ldexp(1.0, int(random() % 40) - 20);
        for (const auto& [base, power] : {std::pair{odd27 * scale, 2.0},
                                          {odd18 * scale, 3.0},
                                          {odd18 * scale, -3.0},
                                          {odd27 * scale, -2.0}}) {
            QVERIFY2(sameBits(roundedPow(base, power), reference.pow(base, power)),
                     described(base, power));
        }
    }
    QCOMPARE(roundedPow(10.0, 15.0), 1e15);
    QCOMPARE(roundedPow(10.0, -3.0), 0.001);
}

void RoundedMathTest::expAndLog()
{
    std::mt19937_64 random(2718);
    std::uniform_real_distribution<double> exponent(-708.0, 709.7);
    for (int i = 0; i < 100000; ++i) {
        const double x = exponent(random);
        QVERIFY2(sameBits(roundedExp(x), reference.exp(x)), described(x));
        const double y = logUniform(random, 0x1p-1000, 0x1p1000);
        QVERIFY2(sameBits(roundedLog(y), reference.log(y)), described(y));
        // Near 1, where the logarithm is small and its digits come from the last bits of y.
        const double nearOne = 1.0 + std::ldexp(exponent(random), -20);
        QVERIFY2(sameBits(roundedLog(nearOne), reference.log(nearOne)), described(nearOne));
    }
    // The ages in months the paediatric factor takes the logarithm of.
    for (int months = 1; months < 24 * 10; ++months) {
        const double age = double(float(months / 10.0));
        QVERIFY2(sameBits(roundedLog(age), reference.log(age)), described(age));
    }
}

void RoundedMathTest::specialCases_data()
{
    QTest::addColumn<std::function<double()>>("computed");
    QTest::addColumn<double>("expected");
    const double nan = std::nan("");

    QTest::newRow("pow(x, 0)") << std::function([nan] { return roundedPow(nan, 0.0); }) << 1.0;
    QTest::newRow("pow(1, y)") << std::function([nan] { return roundedPow(1.0, nan); }) << 1.0;
    QTest::newRow("pow(nan, y)") << std::function([nan] { return roundedPow(nan, 2.0); }) << nan;
    QTest::newRow("pow(-8, 1/3)") << std::function([] { return roundedPow(-8.0, 1.0 / 3.0); })
                                  << nan;
    QTest::newRow("pow(-2, 3)") << std::function([] { return roundedPow(-2.0, 3.0); }) << -8.0;
    QTest::newRow("pow(-2, 2)") << std::function([] { return roundedPow(-2.0, 2.0); }) << 4.0;
    QTest::newRow("pow(0, -1)") << std::function([] { return roundedPow(0.0, -1.0); }) << infinity;
    QTest::newRow("pow(-0, -1)") << std::function([] { return roundedPow(-0.0, -1.0); })
                                 << -infinity;
    QTest::newRow("pow(0, 0.5)") << std::function([] { return roundedPow(0.0, 0.5); }) << 0.0;
    QTest::newRow("pow(inf, -2)") << std::function([] { return roundedPow(infinity, -2.0); })
                                  << 0.0;
    QTest::newRow("pow(-inf, 3)") << std::function([] { return roundedPow(-infinity, 3.0); })
                                  << -infinity;
    QTest::newRow("pow(0.5, inf)")
        << std::function([] { return roundedPow(0.5, infinity); }) << 0.0;
    QTest::newRow("pow(2, -inf)") << std::function([] { return roundedPow(2.0, -infinity); })
                                  << 0.0;
    QTest::newRow("pow(-1, inf)") << std::function([] { return roundedPow(-1.0, infinity); })
                                  << 1.0;
    QTest::newRow("pow overflows")
        << std::function([] { return roundedPow(10.0, 400.5); }) << infinity;
    QTest::newRow("pow underflows")
        << std::function([] { return roundedPow(10.0, -400.5); }) << 0.0;
    // Exponents whose product with the logarithm would overflow a double.
    QTest::newRow("pow(2, 1e305)")
        << std::function([] { return roundedPow(2.0, 1e305); }) << infinity;
    QTest::newRow("pow(-2, 1e305)")
        << std::function([] { return roundedPow(-2.0, 1e305); }) << infinity;
    QTest::newRow("pow(0.5, 1e305)") << std::function([] { return roundedPow(0.5, 1e305); }) << 0.0;
    QTest::newRow("pow(1 + 2^-52, -2^1000)")
        << std::function([] { return roundedPow(1.0 + 0x1p-52, -0x1p1000); }) << 0.0;
    QTest::newRow("pow(1 - 2^-53, -2^1000)")
        << std::function([] { return roundedPow(1.0 - 0x1p-53, -0x1p1000); }) << infinity;
    QTest::newRow("exp(-inf)") << std::function([] { return roundedExp(-infinity); }) << 0.0;
    QTest::newRow("exp(inf)") << std::function([] { return roundedExp(infinity); }) << infinity;
    QTest::newRow("exp(710)") << std::function([] { return roundedExp(710.0); }) << infinity;
    QTest::newRow("exp(0)") << std::function([] { return roundedExp(0.0); }) << 1.0;
    QTest::newRow("log(1)") << std::function([] { return roundedLog(1.0); }) << 0.0;
    QTest::newRow("log(0)") << std::function([] { return roundedLog(0.0); }) << -infinity;
    QTest::newRow("log(-1)") << std::function([] { return roundedLog(-1.0); }) << nan;
    QTest::newRow("log(inf)") << std::function([] { return roundedLog(infinity); }) << infinity;
    QTest::newRow("log of the least subnormal")
        << std::function([] { return roundedLog(0x1p-1074); }) << -744.4400719213812;
}

void RoundedMathTest::specialCases()
{
    QFETCH(std::function<double()>, computed);
    QFETCH(double, expected);
    const double got = computed();
    QVERIFY2(sameBits(got, expected), described(got, expected));
}

void RoundedMathTest::tablesAreTheNearestDoubleDoubles()
{
    // Recomputes what tools/generate-rounded-math-tables.py wrote, independently of it.
    NearestDoubleDouble exact;
    for (std::size_t index = 0; index < logTable.size(); ++index) {
        const LogTableEntry& entry = logTable[index];
        const int i = logTableFirst + int(index);
        QVERIFY2(sameBits(entry.inverse, 256.0 / i), described(entry.inverse));
        const Double2 logarithm = exact.negativeLog(entry.inverse);
        // Equal values (ln 1 is +0 in the table, -0 as MPFR negates it).
        QVERIFY2(entry.logHi == logarithm.hi && entry.logLo == logarithm.lo,
                 described(entry.logHi, entry.logLo));
    }
    // The last entry is for m up to √2.
    QCOMPARE(logTableFirst + int(logTable.size()) - 1, int(std::sqrt(2.0) * 256.0 + 0.5));
    for (std::size_t j = 0; j < exp2Table.size(); ++j) {
        const Double2 power = exact.powerOfTwo(long(j), exp2TableSteps);
        QVERIFY2(sameBits(exp2Table[j].hi, power.hi) && sameBits(exp2Table[j].lo, power.lo),
                 described(exp2Table[j].hi, exp2Table[j].lo));
    }
    QCOMPARE(int(exp2Table.size()), exp2TableSteps);
}

QTEST_GUILESS_MAIN(RoundedMathTest)
#include "tst_roundedmath.moc"
