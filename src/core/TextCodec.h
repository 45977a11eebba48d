#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <memory>
#include <optional>

// The encodings a CSV file may come in and go out in.
enum class TextEncoding { Utf8, ShiftJis };

struct TextEncodingName {
    TextEncoding encoding;
    // As --encoding and --output-encoding take it.
    QStringView option;
    // As messages name it.
    QStringView label;
};
inline constexpr std::array<TextEncodingName, 2> textEncodingNames{{
    {TextEncoding::Utf8, u"utf-8", u"UTF-8"},
    // What a Japanese spreadsheet saves: Windows' code page 932, Shift_JIS with the NEC and IBM
    // characters Windows adds.
    {TextEncoding::ShiftJis, u"shift_jis", u"Shift_JIS"},
}};

// The encoding of that option name, in any case; nullopt for one the batch does not know.
std::optional<TextEncoding> textEncodingNamed(QStringView option);
QStringView labelOf(TextEncoding encoding);

// Text to and from the bytes of one encoding, where nothing is ever changed silently: a byte that
// is no character, or a character the encoding has no code of its own for, is reported.
//
// Shift_JIS is converted by the C library's iconv as code page 932, the table Windows itself uses.
// Its NEC and IBM rows give some characters two codes (0xED40 and 0xFA5C are both U+7E8A), so a
// code read and written again may come out as the other one; a cell that must keep its bytes is
// written from the bytes it was read from (CsvReader::Record::cells).
class TextCodec {
public:
    explicit TextCodec(TextEncoding encoding);
    ~TextCodec();
    TextCodec(const TextCodec&) = delete;
    TextCodec& operator=(const TextCodec&) = delete;

    // False where the system has no converter for the encoding (a C library without code page
    // 932); nothing is then decoded or encoded.
    static bool isAvailable(TextEncoding encoding);

    // The text the bytes hold. valid is set to false when a byte is no character there; each such
    // byte reads as U+FFFD.
    QString decode(QByteArrayView bytes, bool& valid);
    // The same text in UTF-8, appended to utf8: UTF-8 as it is (and checked), Shift_JIS
    // converted; false when a byte is no character there.
    bool appendUtf8(QByteArrayView bytes, QByteArray& utf8);
    // The text's bytes. complete is set to false when a character has no code of its own there
    // (it would read back as another character, or as none): it is written as the encoding's
    // nearest code, or as "?".
    QByteArray encode(QStringView text, bool& complete);

private:
    struct Converters;
    TextEncoding encoding;
    std::unique_ptr<Converters> converters;
};
