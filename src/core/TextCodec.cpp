#include "core/TextCodec.h"

#include "core/AsciiText.h"
#include "core/Utf8Text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

// iconv's name of Windows' Shift_JIS, and the form the converted text passes through.
constexpr char codePage932[] = "CP932";
constexpr char utf8Name[] = "UTF-8";
const iconv_t noConverter = iconv_t(-1);

// How many bytes the UTF-8 character that starts with lead takes, at most left.
std::size_t utf8Length(uchar lead, std::size_t left)
{
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, left);
}

// The bytes converted by converter, appended to output; where a piece of the input cannot be
// converted, it is skipped (skipped(its bytes, how many are left) says how many bytes it takes),
// stands in the output as substitute, and clean is set to false.
template <class Skipped>
void appendConverted(QByteArray& output, iconv_t converter, QByteArrayView input,
                     QByteArrayView substitute, Skipped skipped, bool& clean)
{
    // Four bytes of output for each byte of input hold any character of either side, and a
    // substitute for each byte that is none.
    const qsizetype start = output.size();
    output.resize(start + input.size() * 4 + 4);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = std::size_t(input.size());
    char* out = output.data() + start;
    std::size_t outLeft = std::size_t(output.size() - start);
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0 && ::iconv(converter, &in, &inLeft, &out, &outLeft) == std::size_t(-1)) {
        if (errno == E2BIG || outLeft < std::size_t(substitute.size())) {
            const qsizetype written = out - output.data();
            output.resize(output.size() * 2);
            out = output.data() + written;
            outLeft = std::size_t(output.size() - written);
            continue;
        }
        // EILSEQ, or EINVAL for a character cut off at the end.
        clean = false;
        std::memcpy(out, substitute.data(), std::size_t(substitute.size()));
        out += substitute.size();
        outLeft -= std::size_t(substitute.size());
        const std::size_t skip = skipped(uchar(*in), inLeft);
        in += skip;
        inLeft -= skip;
    }
    output.truncate(out - output.data());
}

} // namespace

struct TextCodec::Converters {
    iconv_t decoder = noConverter;
    iconv_t encoder = noConverter;

    Converters()
        : decoder(::iconv_open(utf8Name, codePage932))
        , encoder(::iconv_open(codePage932, utf8Name))
    {
    }
    ~Converters()
    {
        for (const iconv_t converter : {decoder, encoder}) {
            if (converter != noConverter)
                ::iconv_close(converter);
        }
    }
    Converters(const Converters&) = delete;
    Converters& operator=(const Converters&) = delete;

    bool areOpen() const { return decoder != noConverter && encoder != noConverter; }
};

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
    if (encoding == TextEncoding::ShiftJis)
        converters = std::make_unique<Converters>();
}

TextCodec::~TextCodec() = default;

bool TextCodec::isAvailable(TextEncoding encoding)
{
    return encoding != TextEncoding::ShiftJis || Converters().areOpen();
}

bool TextCodec::appendUtf8(QByteArrayView bytes, QByteArray& utf8)
{
    if (encoding == TextEncoding::Utf8) {
        utf8.append(bytes);
        return bytes.isValidUtf8();
    }
    if (!converters->areOpen())
        return false;
    bool valid = true;
    const auto oneByte = [](uchar, std::size_t) { return std::size_t(1); };
    appendConverted(utf8, converters->decoder, bytes, "\xEF\xBF\xBD", oneByte, valid);
    return valid;
}

QString TextCodec::decode(QByteArrayView bytes, bool& valid)
{
    // Both encodings hold ASCII as it is, and most cells are nothing else.
    if (isAsciiText(bytes))
        return QString::fromLatin1(bytes);
    if (encoding == TextEncoding::Utf8) {
        if (!bytes.isValidUtf8())
            valid = false;
        return utf8Text(bytes);
    }
    QByteArray utf8;
    if (!appendUtf8(bytes, utf8))
        valid = false;
    return utf8Text(utf8);
}

QByteArray TextCodec::encode(QStringView text, bool& complete)
{
    if (isAsciiText(text))
        return text.toLatin1();
    QStringEncoder toUtf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QByteArray utf8Bytes = toUtf8.encode(text);
    if (toUtf8.hasError())
        complete = false;
    if (encoding == TextEncoding::Utf8)
        return utf8Bytes;
    if (!converters->areOpen()) {
        complete = false;
        return {};
    }
    QByteArray bytes;
    appendConverted(bytes, converters->encoder, utf8Bytes, "?", &utf8Length, complete);
    // A code that reads back as another character stands for this one only in iconv's table
    // (U+301C as 0x8160, which reads as U+FF5E): the text would change.
    bool valid = true;
    if (complete && decode(bytes, valid) != text)
        complete = false;
    return bytes;
}
