#pragma once

// Double-double arithmetic: a value as the unevaluated sum hi + lo of two doubles (about 106
// bits), from IEEE additions and multiplications alone. The build keeps every operation a single
// IEEE one (-ffp-contract=off), which the exact sums and products rely on.

// |lo| is at most half a unit of hi's last place.
struct Double2 {
    double hi = 0.0;
    double lo = 0.0;
};

// Sums and products with their rounding error, exactly (Knuth, Dekker).
constexpr Double2 twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    const double error = (a - (s - bb)) + (b - bb);
    return {s, error};
}

// The same where |a| ≥ |b| (or a is zero).
constexpr Double2 quickTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

constexpr Double2 split(double a)
{
    // 2²⁷ + 1: the high half keeps 26 bits, the low half the rest.
    constexpr double splitter = 134217729.0;
    const double t = splitter * a;
    const double hi = t - (t - a);
    return {hi, a - hi};
}

constexpr Double2 twoProduct(double a, double b)
{
    const double p = a * b;
    const Double2 x = split(a);
    const Double2 y = split(b);
    const double error = ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo;
    return {p, error};
}

constexpr Double2 operator+(Double2 a, Double2 b)
{
    Double2 s = twoSum(a.hi, b.hi);
    const Double2 t = twoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = quickTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return quickTwoSum(s.hi, s.lo);
}

constexpr Double2 operator-(Double2 a)
{
    return {-a.hi, -a.lo};
}

constexpr Double2 operator-(Double2 a, Double2 b)
{
    return a + -b;
}

constexpr Double2 operator*(Double2 a, Double2 b)
{
    Double2 p = twoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return quickTwoSum(p.hi, p.lo);
}

constexpr Double2 operator/(Double2 a, Double2 b)
{
    // Three quotient digits, each from the remainder the earlier ones leave.
    const double q1 = a.hi / b.hi;
    Double2 r = a - b * Double2{q1};
    const double q2 = r.hi / b.hi;
    r = r - b * Double2{q2};
    const double q3 = r.hi / b.hi;
    return Double2{quickTwoSum(q1, q2)} + Double2{q3};
}

// ln 2 to 106 bits.
constexpr Double2 ln2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
