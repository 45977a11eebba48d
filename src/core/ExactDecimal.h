#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A decimal number of at most 2^53 in its digits, scaled by a power of ten up to 22 either way, is
// one multiplication or division of two doubles that hold their values exactly, which IEEE 754
// rounds correctly: the double nearest to the number, as strtod gives it (Clinger's fast path).
inline constexpr std::uint64_t largestExactDigits = std::uint64_t(1) << 53;
inline constexpr int largestExactPower = 22;

// digits × 10^power, for digits up to largestExactDigits and |power| up to largestExactPower.
inline double exactlyScaled(std::uint64_t digits, std::ptrdiff_t power, bool negative)
{
    static constexpr std::array<double, largestExactPower + 1> powersOfTen = [] {
        std::array<double, largestExactPower + 1> powers{};
        double power = 1.0;
        for (double& entry : powers) {
            entry = power;
            power *= 10.0;
        }
        return powers;
    }();
    const double magnitude = power < 0 ? double(digits) / powersOfTen[std::size_t(-power)]
                                       : double(digits) * powersOfTen[std::size_t(power)];
    return negative ? -magnitude : magnitude;
}
