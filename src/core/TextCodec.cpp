#include "core/TextCodec.h"

#include "core/AsciiText.h"
#include "core/Cp932Table.h"
#include "core/Utf8Text.h"

#include <QStringEncoder>
#include <algorithm>
#include <memory>

namespace {

constexpr char16_t noCharacter = 0;
constexpr char16_t replacementCharacter = 0xFFFD;
constexpr uchar firstHalfWidthKatakana = 0xA1;
constexpr uchar lastHalfWidthKatakana = 0xDF;
constexpr char16_t halfWidthKatakanaBase = 0xFF61;

// The index of a lead byte's row in the table, or -1 for a byte that leads no code.
int leadIndex(uchar lead)
{
    if (lead >= 0x81 && lead <= 0x9F)
        return lead - 0x81;
    if (lead >= 0xE0 && lead <= 0xFC)
        return lead - 0xE0 + 0x1F;
    return -1;
}

int trailIndex(uchar trail)
{
    if (trail >= 0x40 && trail <= 0x7E)
        return trail - 0x40;
    if (trail >= 0x80 && trail <= 0xFC)
        return trail - 0x80 + 0x3F;
    return -1;
}

uchar leadOfIndex(std::size_t index)
{
    return uchar(index < 0x1F ? 0x81 + index : 0xE0 + index - 0x1F);
}

uchar trailOfIndex(std::size_t index)
{
    return uchar(index < 0x3F ? 0x40 + index : 0x80 + index - 0x3F);
}

// The NEC-selected IBM rows, which Windows never writes where a character has another code.
bool isNecSelectedRow(quint16 code)
{
    return code >= 0xED00 && code <= 0xEEFF;
}

// Each UTF-16 character's code in code page 932, 0 for none: built once from the table.
class Cp932Encoding {
public:
    Cp932Encoding()
    {
        for (char16_t c = 0; c < 0x80; ++c)
            codes[c] = c;
        for (uchar byte = firstHalfWidthKatakana; byte <= lastHalfWidthKatakana; ++byte)
            codes[halfWidthKatakanaBase + byte - firstHalfWidthKatakana] = byte;
        for (std::size_t lead = 0; lead < cp932LeadCount; ++lead) {
            for (std::size_t trail = 0; trail < cp932TrailCount; ++trail) {
                const char16_t character = cp932DoubleByteTable[lead * cp932TrailCount + trail];
                if (character == noCharacter)
                    continue;
                const auto code = quint16(leadOfIndex(lead) << 8 | trailOfIndex(trail));
                quint16& kept = codes[character];
                if (kept == 0 || (isNecSelectedRow(kept) && !isNecSelectedRow(code)))
                    kept = code;
            }
        }
    }

    quint16 codeOf(char16_t character) const { return codes[character]; }

private:
    std::array<quint16, 0x10000> codes{};
};

const Cp932Encoding& cp932Encoding()
{
    static const auto encoding = std::make_unique<Cp932Encoding>();
    return *encoding;
}

// The character of the code page 932 bytes at the start of bytes and how many bytes it takes;
// U+FFFD and 1 where they are no character.
std::pair<char16_t, qsizetype> cp932Character(QByteArrayView bytes)
{
    const auto lead = uchar(bytes.front());
    if (lead < 0x80)
        return {char16_t(lead), 1};
    if (lead >= firstHalfWidthKatakana && lead <= lastHalfWidthKatakana)
        return {char16_t(halfWidthKatakanaBase + lead - firstHalfWidthKatakana), 1};
    const int row = leadIndex(lead);
    const int column = bytes.size() > 1 ? trailIndex(uchar(bytes[1])) : -1;
    if (row < 0 || column < 0)
        return {replacementCharacter, 1};
    const char16_t character =
        cp932DoubleByteTable[std::size_t(row) * cp932TrailCount + std::size_t(column)];
    if (character == noCharacter)
        return {replacementCharacter, 1};
    return {character, 2};
}

QString decodedCp932(QByteArrayView bytes, bool& valid)
{
    QString text;
    text.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        const auto [character, length] = cp932Character(bytes);
        // U+FFFD has no code in the page, so it stands only for a byte that is no character.
        if (character == replacementCharacter)
            valid = false;
        text.append(QChar(character));
        bytes = bytes.sliced(length);
    }
    return text;
}

} // namespace

std::optional<TextEncoding> textEncodingNamed(QStringView option)
{
    const auto named = std::ranges::find_if(textEncodingNames, [option](const auto& known) {
        return option.compare(known.option, Qt::CaseInsensitive) == 0;
    });
    if (named == textEncodingNames.end())
        return std::nullopt;
    return named->encoding;
}

QStringView labelOf(TextEncoding encoding)
{
    return std::ranges::find(textEncodingNames, encoding, &TextEncodingName::encoding)->label;
}

TextCodec::TextCodec(TextEncoding encoding)
    : encoding(encoding)
{
}

bool TextCodec::appendUtf8(QByteArrayView bytes, QByteArray& utf8) const
{
    if (encoding == TextEncoding::Utf8) {
        utf8.append(bytes);
        return bytes.isValidUtf8();
    }
    bool valid = true;
    utf8.append(decodedCp932(bytes, valid).toUtf8());
    return valid;
}

QString TextCodec::decode(QByteArrayView bytes, bool& valid) const
{
    // Both encodings hold ASCII as it is, and most cells are nothing else.
    if (isAsciiText(bytes))
        return QString::fromLatin1(bytes);
    if (encoding == TextEncoding::Utf8) {
        if (!bytes.isValidUtf8())
            valid = false;
        return utf8Text(bytes);
    }
    return decodedCp932(bytes, valid);
}

QByteArray TextCodec::encode(QStringView text, bool& complete) const
{
    if (isAsciiText(text))
        return text.toLatin1();
    if (encoding == TextEncoding::Utf8) {
        QStringEncoder toUtf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QByteArray bytes = toUtf8.encode(text);
        if (toUtf8.hasError())
            complete = false;
        return bytes;
    }
    const Cp932Encoding& codes = cp932Encoding();
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond U+FFFF (a surrogate pair) has no code; it is one "?".
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const quint16 code = text[i].isSurrogate() ? 0 : codes.codeOf(text[i].unicode());
        if (code == 0 && text[i] != QChar(0)) {
            complete = false;
            bytes += '?';
        } else if (code > 0xFF) {
            bytes += char(code >> 8);
            bytes += char(code & 0xFF);
        } else {
            bytes += char(code);
        }
    }
    return bytes;
}
