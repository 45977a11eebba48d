#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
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
// Shift_JIS is Windows' code page 932, converted by one table kept in the source
// (src/core/Cp932Table.cpp), so that every system reads and writes the same bytes. Its NEC and
// IBM rows give some characters two codes (0xED40 and 0xFA5C are both U+7E8A): a character is
// written as Windows writes it, by its lowest code outside the NEC-selected rows 0xED and 0xEE,
// so a code read and written again may come out as the other one; a cell that must keep its
// bytes is written from the bytes it was read from (CsvReader::Record::cells).
class TextCodec {
public:
    explicit TextCodec(TextEncoding encoding);

    // The text the bytes hold. valid is set to false when a byte is no character there; each such
    // byte reads as U+FFFD.
    QString decode(QByteArrayView bytes, bool& valid) const;
    // The same text in UTF-8, appended to utf8: UTF-8 as it is (and checked), Shift_JIS
    // converted; false when a byte is no character there.
    bool appendUtf8(QByteArrayView bytes, QByteArray& utf8) const;
    // The text's bytes. complete is set to false when a character has no code of its own there:
    // it is written as "?".
    QByteArray encode(QStringView text, bool& complete) const;

private:
    TextEncoding encoding;
};
