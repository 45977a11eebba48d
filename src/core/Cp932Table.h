#pragma once

#include <array>
#include <cstddef>

// Windows' code page 932 as one table, the same on every system: the character of each
// double-byte code, 0 where a code stands for none. A code is a lead byte (0x81–0x9F, 0xE0–0xFC)
// and a trail byte (0x40–0x7E, 0x80–0xFC); the single bytes are ASCII and the half-width katakana
// 0xA1–0xDF (U+FF61–U+FF9F).
inline constexpr std::size_t cp932LeadCount = 60;
inline constexpr std::size_t cp932TrailCount = 188;
extern const std::array<char16_t, cp932LeadCount * cp932TrailCount> cp932DoubleByteTable;
