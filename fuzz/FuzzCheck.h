#pragma once

#include "core/NumericFilter.h"

#include <QString>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// What the fuzz targets share: turning the fuzzer's bytes into text, and ending the run with a
// clear message when a property fails, so that libFuzzer keeps the input that broke it.
namespace fuzz {

using namespace Qt::StringLiterals;

[[noreturn]] inline void fail(const char* property, const QString& detail)
{
    std::fprintf(stderr, "\nproperty violated: %s\n%s\n", property, detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

// The detail is only worked out when the property fails.
template <class Detail> void require(bool holds, const char* property, Detail&& detail)
{
    if (!holds)
        fail(property, detail());
}

// The bytes as UTF-8, as pasted or typed text arrives; malformed sequences become U+FFFD.
inline QString utf8Text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The bytes as raw UTF-16 code units in host order, unpaired surrogates and NULs included.
inline QString utf16Text(const std::uint8_t* data, std::size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    return text;
}

// The numeric field's settings from the first byte (bit 0: integers only; bit 1: a sign
// allowed; the program's fields run with 2), then check(text, settings) on the rest read as
// UTF-8 and as UTF-16.
template <class Check> int checkFieldTexts(const std::uint8_t* data, std::size_t size, Check check)
{
    if (size == 0)
        return 0;
    const NumericFilter::Settings settings{.integersOnly = (data[0] & 1) != 0,
                                           .plusMinusAllowed = (data[0] & 2) != 0};
    check(utf8Text(data + 1, size - 1), settings);
    check(utf16Text(data + 1, size - 1), settings);
    return 0;
}

// Text for a message: printable ASCII as it is, every other code unit as \uXXXX.
inline QString quoted(QStringView text)
{
    QString out = u"\""_s;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'\\' && c != u'"')
            out += c;
        else
            out += u"\\u%1"_s.arg(c.unicode(), 4, 16, QChar(u'0'));
    }
    return out + u'"';
}

// A double for a message: shortest round-trip digits and its bits.
inline QString describe(double value)
{
    return u"%1 (bits 0x%2)"_s.arg(value, 0, 'g', 17)
        .arg(std::bit_cast<std::uint64_t>(value), 16, 16, QChar(u'0'));
}

} // namespace fuzz
