#include "core/RoundedMath.h"

#include "core/DoubleDouble.h"
#include "core/RoundedMathTables.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// Each function first evaluates in double arithmetic with exact sums and products where they
// matter (an error below 2⁻⁶⁷ of the result), and returns that rounded when every value within a
// generous bound of it rounds the same way; otherwise, in about one call in a thousand, it
// evaluates again in double-double arithmetic (an error below 2⁻⁹⁸) and rounds that.
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The bounds the fast evaluations are trusted to: a few times their error.
constexpr double fastLogError = 0x1p-64;
constexpr double fastExpError = 0x1p-64;
// pow's logarithm times the exponent carries the logarithm's error times the product.
constexpr double fastProductError = 0x1p-65;

// hi + lo rounded, where that is also the rounding of every value within error of hi + lo.
std::optional<double> roundedSurely(double hi, double lo, double error)
{
    const double result = hi + lo;
    if (result == hi + (lo + error) && result == hi + (lo - error))
        return result;
    return std::nullopt;
}

// x = m · 2^k with m in [½, 1), for a finite x > 0: frexp, from the bits where x is normal.
double fraction(double x, int& k)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int biasedExponent = int(bits >> 52);
    if (biasedExponent == 0)
        return std::frexp(x, &k);
    k = biasedExponent - 1022;
    constexpr std::uint64_t fractionBits = (std::uint64_t(1) << 52) - 1;
    return std::bit_cast<double>((bits & fractionBits) | std::bit_cast<std::uint64_t>(0.5));
}

// x · 2^n for x in [½, 4): ldexp, by a multiplication where 2^n and the product are normal.
double scaled(double x, int n)
{
    if (n < -1021 || n > 1023)
        return std::ldexp(x, n);
    return x * std::bit_cast<double>(std::uint64_t(n + 1023) << 52);
}

// The coefficients of the series of ln(1 + r) and e^r, to 106 bits.
constexpr int logSeriesTerms = 13;
constexpr int expSeriesTerms = 10;
constexpr std::array<Double2, logSeriesTerms + 1> logSeries = [] {
    // ln(1 + r) = r − r²/2 + r³/3 − …
    std::array<Double2, logSeriesTerms + 1> coefficients{};
    for (int n = 1; n <= logSeriesTerms; ++n)
        coefficients[std::size_t(n)] = Double2{n % 2 ? 1.0 : -1.0} / Double2{double(n)};
    return coefficients;
}();
constexpr std::array<Double2, expSeriesTerms + 1> expSeries = [] {
    // e^r = 1 + r + r²/2! + …
    std::array<Double2, expSeriesTerms + 1> coefficients{};
    coefficients[0] = Double2{1.0};
    for (int n = 1; n <= expSeriesTerms; ++n)
        coefficients[std::size_t(n)] = coefficients[std::size_t(n) - 1] / Double2{double(n)};
    return coefficients;
}();

// ln 2 as ln2High + ln2Low, ln2High of 42 bits: k · ln2High is exact for every exponent k of a
// double.
constexpr double ln2High = 0x1.62e42fefa38p-1;
constexpr double ln2Low = (ln2.hi - ln2High) + ln2.lo;

// x = 2^k · m with m in [√½, √2), and m · inverse = 1 + r exactly, where inverse is the table's
// for the nearest i/256 to m, so that ln x = k ln 2 − ln(inverse) + ln(1 + r), |r| < 2⁻⁸·⁴.
struct LogReduction {
    int k = 0;
    const LogTableEntry* entry = nullptr;
    Double2 r;
};

LogReduction reducedForLog(double x)
{
    int k = 0;
    double m = fraction(x, k);
    if (m < 0x1.6a09e667f3bcdp-1) {
        m *= 2.0;
        --k;
    }
    const int i = int(m * 256.0 + 0.5);
    const LogTableEntry& entry = logTable[std::size_t(i - logTableFirst)];
    const Double2 product = twoProduct(m, entry.inverse);
    // The product lies within 2⁻⁸ of 1, so that subtracting 1 is exact.
    return {k, &entry, twoSum(product.hi - 1.0, product.lo)};
}

// ln x for a finite x > 0 as hi + lo (not normalized), to about 2⁻⁶⁸ of itself.
Double2 fastLogarithm(double x)
{
    const LogReduction reduced = reducedForLog(x);
    const double r = reduced.r.hi;
    // ln(1 + r) = r − r²/2 + r³ (1/3 − r/4 + …): r and r²/2 exactly, the rest in doubles; the
    // terms beyond r⁹ are below 2⁻⁷⁵ of r.
    const Double2 square = twoProduct(r, r);
    const double tail =
        r * square.hi *
        (1.0 / 3 +
         r * (-1.0 / 4 + r * (1.0 / 5 + r * (-1.0 / 6 + r * (1.0 / 7 + r * (-1.0 / 8 + r / 9))))));
    const double k = double(reduced.k);
    const Double2 a = twoSum(k * ln2High, reduced.entry->logHi);
    const Double2 b = twoSum(a.hi, r);
    const Double2 c = twoSum(b.hi, -0.5 * square.hi);
    // ln(1 + r + rLow) = ln(1 + r) + rLow (1 − r + …).
    const double rLow = reduced.r.lo - r * reduced.r.lo;
    const double lo = ((((a.lo + b.lo) + c.lo) + (rLow - 0.5 * square.lo)) +
                       (k * ln2Low + reduced.entry->logLo)) +
                      tail;
    return {c.hi, lo};
}

// ln x for a finite x > 0 in double-double, to about 2⁻¹⁰⁰ of itself.
Double2 accurateLogarithm(double x)
{
    const LogReduction reduced = reducedForLog(x);
    // The series to r¹³: its further terms are below 2⁻¹¹⁰ of r.
    Double2 series = logSeries[logSeriesTerms];
    for (int n = logSeriesTerms - 1; n >= 1; --n)
        series = series * reduced.r + logSeries[std::size_t(n)];
    series = series * reduced.r;
    return Double2{double(reduced.k)} * ln2 + Double2{reduced.entry->logHi, reduced.entry->logLo} +
           series;
}

// ln 2 / 128 as ln2By128High (33 bits: n · it is exact for |n| < 2²⁰) + ln2By128Rest.
constexpr double ln2By128High = 0x1.62e42fefp-8;
constexpr Double2 ln2By128Rest = quickTwoSum(ln2.hi / 128 - ln2By128High, ln2.lo / 128);
constexpr double stepsPerLn2 = 128 / ln2.hi;
// Adding and subtracting 1.5 · 2⁵² rounds a double below 2⁵¹ to the nearest integer.
constexpr double integerRounding = 0x1.8p52;

// t = n ln 2 / 128 + r, n = 128 scale + j, so that e^t = 2^scale · 2^(j/128) · e^r, |r| < 2⁻⁸·⁴.
struct ExpReduction {
    double n = 0.0;
    // t.hi − n · ln2By128High, exactly.
    Double2 remainder;
    int scale = 0;
    const Double2* power = nullptr;
};

ExpReduction reducedForExp(Double2 t)
{
    const double n = (t.hi * stepsPerLn2 + integerRounding) - integerRounding;
    const auto steps = std::int64_t(n);
    return {n, twoSum(t.hi, -n * ln2By128High), int(steps >> 7),
            &exp2Table[std::size_t(steps & (exp2TableSteps - 1))]};
}

// e^t / 2^scale as hi + lo, to about 2⁻⁶⁸ of itself.
Double2 fastExponential(Double2 t, const ExpReduction& reduced)
{
    const Double2 rest = twoSum(reduced.remainder.hi, -reduced.n * ln2By128Rest.hi);
    const Double2 r = twoSum(rest.hi, (rest.lo + reduced.remainder.lo) + t.lo);
    // e^(r + rLow) = 1 + r + r² (1/2 + r/6 + …) + rLow (1 + r): the terms beyond r⁶ are below
    // 2⁻⁷¹.
    const double x = r.hi;
    const double q = x * x * (1.0 / 2 + x * (1.0 / 6 + x * (1.0 / 24 + x * (1.0 / 120 + x / 720))));
    const Double2& power = *reduced.power;
    const Double2 product = twoProduct(power.hi, x);
    const Double2 sum = quickTwoSum(power.hi, product.hi);
    const double lo =
        ((sum.lo + product.lo) + power.lo * (1.0 + x)) + power.hi * (q + (r.lo + r.lo * x));
    return {sum.hi, lo};
}

// e^t / 2^scale in double-double, to about 2⁻¹⁰² of itself.
Double2 accurateExponential(Double2 t, const ExpReduction& reduced)
{
    const Double2 r = (reduced.remainder + Double2{t.lo}) - twoProduct(reduced.n, ln2By128Rest.hi) -
                      Double2{reduced.n * ln2By128Rest.lo};
    Double2 series = expSeries[expSeriesTerms];
    for (int n = expSeriesTerms - 1; n >= 0; --n)
        series = series * r + expSeries[std::size_t(n)];
    return *reduced.power * series;
}

// Beyond these e^t overflows, or is below half the least subnormal.
bool overflows(Double2 t)
{
    return t.hi > 709.8;
}
bool underflows(Double2 t)
{
    return t.hi < -745.2;
}

double accurateExpOf(Double2 t)
{
    if (overflows(t))
        return infinity;
    if (underflows(t))
        return 0.0;
    const ExpReduction reduced = reducedForExp(t);
    // hi is hi + lo rounded to nearest already; scaling by a power of two is exact but where the
    // result leaves the normal range.
    return std::ldexp(accurateExponential(t, reduced).hi, reduced.scale);
}

// e^t where its fast evaluation, within relativeError of it, rounds surely and is a normal
// number.
std::optional<double> fastExpOf(Double2 t, double relativeError)
{
    const ExpReduction reduced = reducedForExp(t);
    const Double2 value = fastExponential(t, reduced);
    const std::optional<double> mantissa =
        roundedSurely(value.hi, value.lo, relativeError * value.hi);
    if (!mantissa)
        return std::nullopt;
    const double result = scaled(*mantissa, reduced.scale);
    // A subnormal result is rounded again, as the accurate evaluation decides.
    if (result < 0x1p-1022)
        return std::nullopt;
    return result;
}

bool isInteger(double y)
{
    return std::floor(y) == y;
}

bool isOddInteger(double y)
{
    // Beyond 2⁵³ every double is even.
    return isInteger(y) && std::fabs(y) < 0x1p53 && std::fmod(y, 2.0) != 0.0;
}

// x^n for a finite x > 0 and an integer 0 < |n| ≤ 64, by squaring and multiplying: every product
// is exact where x^n itself has 54 bits or fewer, and rounded once at the end.
double integerPower(double x, int n)
{
    const bool reciprocal = n < 0;
    unsigned bits = unsigned(reciprocal ? -n : n);
    // Kept as a double-double with a separate power of two, so that no product overflows.
    int xScale = 0;
    Double2 square{std::frexp(x, &xScale)};
    Double2 result{1.0};
    long scale = 0;
    long squareScale = xScale;
    for (; bits != 0; bits >>= 1) {
        if (bits & 1u) {
            result = result * square;
            scale += squareScale;
        }
        if (bits > 1) {
            square = square * square;
            squareScale *= 2;
            int renormal = 0;
            const double hi = std::frexp(square.hi, &renormal);
            square = {hi, std::ldexp(square.lo, -renormal)};
            squareScale += renormal;
        }
    }
    if (reciprocal) {
        result = Double2{1.0} / result;
        scale = -scale;
    }
    int resultScale = 0;
    const double hi = std::frexp(result.hi, &resultScale);
    result = {hi, std::ldexp(result.lo, -resultScale)};
    scale += resultScale;
    if (scale > 1100)
        return infinity;
    if (scale < -1100)
        return 0.0;
    return std::ldexp(result.hi, int(scale));
}

} // namespace

double roundedLog(double x)
{
    if (std::isnan(x) || x < 0.0)
        return notANumber;
    if (x == 0.0)
        return -infinity;
    if (std::isinf(x))
        return infinity;
    const Double2 fast = fastLogarithm(x);
    if (const auto result = roundedSurely(fast.hi, fast.lo, fastLogError * std::fabs(fast.hi)))
        return *result;
    return accurateLogarithm(x).hi;
}

double roundedExp(double x)
{
    if (std::isnan(x))
        return x;
    const Double2 t{x};
    if (overflows(t) || underflows(t))
        return accurateExpOf(t);
    if (const auto result = fastExpOf(t, fastExpError))
        return *result;
    return accurateExpOf(t);
}

double roundedPow(double base, double exponent)
{
    if (exponent == 0.0 || base == 1.0)
        return 1.0;
    if (std::isnan(base) || std::isnan(exponent))
        return notANumber;
    const bool odd = isOddInteger(exponent);
    if (std::isinf(exponent)) {
        const double magnitude = std::fabs(base);
        if (magnitude == 1.0)
            return 1.0;
        return (magnitude < 1.0) == (exponent > 0.0) ? 0.0 : infinity;
    }
    if (base == 0.0 || std::isinf(base)) {
        // 0^y and ∞^y: zero or infinity, with the base's sign for an odd integer exponent.
        const bool large = (base == 0.0) == (exponent < 0.0);
        const double magnitude = large ? infinity : 0.0;
        return odd ? std::copysign(magnitude, base) : magnitude;
    }
    if (base < 0.0) {
        if (!isInteger(exponent))
            return notANumber;
        const double magnitude = roundedPow(-base, exponent);
        return odd ? -magnitude : magnitude;
    }
    if (std::fabs(exponent) <= 64.0 && isInteger(exponent))
        return integerPower(base, int(exponent));
    // Beyond 2⁹⁰⁰ the exponent times any logarithm but ln 1's is beyond ±746, where e^t overflows
    // or underflows, and the product itself might overflow.
    if (std::fabs(exponent) > 0x1p900)
        return (base > 1.0) == (exponent > 0.0) ? infinity : 0.0;
    const Double2 logarithm = fastLogarithm(base);
    const Double2 product = twoProduct(exponent, logarithm.hi);
    const Double2 t = quickTwoSum(product.hi, product.lo + exponent * logarithm.lo);
    if (!overflows(t) && !underflows(t)) {
        const double error = fastExpError + fastProductError * std::fabs(t.hi);
        if (const auto result = fastExpOf(t, error))
            return *result;
    }
    return accurateExpOf(Double2{exponent} * accurateLogarithm(base));
}
