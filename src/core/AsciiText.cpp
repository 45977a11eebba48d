/*
 * Takes a cheap path for ASCII and leaves other text to Qt, for both the encoding test and the
 * caseless comparison.
 */
#include "core/AsciiText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

} // namespace

bool isAsciiText(QByteArrayView bytes)
{
    // Eight bytes at a time.
    qsizetype i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        // Copying into the word avoids an unaligned read.
        std::memcpy(&word, bytes.data() + i, sizeof word);
        // The mask picks the top bit of each byte, so byte order does not matter.
        if (word & 0x8080808080808080u)
            return false;
    }
    // The tail of fewer than eight bytes: 11 bytes make one word and three single steps.
    for (; i < bytes.size(); ++i) {
        if (uchar(bytes[i]) >= 0x80)
            return false;
    }
    return true;
}

bool isAsciiText(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

bool equalIgnoringCase(QStringView a, QStringView b)
{
    // Qt folds one code unit to one, so texts of other lengths are never equal.
    if (a.size() != b.size())
        return false;
    if (a == b)
        return true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        // One non-ASCII side is enough to need Qt's folding: the Kelvin sign U+212A equals a plain
        // k.
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        if (asciiLower(x) != asciiLower(y))
            return false;
    }
    return true;
}
