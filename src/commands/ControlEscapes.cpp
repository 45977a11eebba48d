/*
 * Copies text across, writing out as escapes the characters a terminal could act on and the units
 * that form no whole character. UTF-8 bytes are decoded, sent through the QString version and
 * encoded again; bytes in the other encoding are tested one at a time.
 */
#include "commands/ControlEscapes.h"

#include "commands/ArgumentText.h"

using namespace Qt::StringLiterals;

namespace {

// C0, DEL and C1: the characters a terminal may take as commands.
bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

} // namespace

QString withControlsEscaped(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is taken whole before any other test; otherwise each half would be
        // escaped by itself.
        const bool pairs =
            i + 1 < text.size() && c.isHighSurrogate() && text[i + 1].isLowSurrogate();
        if (pairs) {
            escaped.append(c).append(text[++i]);
        } else if (const std::optional<uchar> byte = keptByte(c)) {
            escaped.append(u"\\x%1"_s.arg(*byte, 2, 16, QChar(u'0')));
        } else if (isControl(c)) {
            escaped.append(u"\\x%1"_s.arg(c.unicode(), 2, 16, QChar(u'0')));
        } else if (c.isSurrogate()) {
            escaped.append(u"\\u%1"_s.arg(c.unicode(), 4, 16, QChar(u'0')));
        } else {
            escaped.append(c);
        }
    }
    return escaped;
}

QByteArray withControlsEscaped(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return withControlsEscaped(argumentText(bytes)).toUtf8();
    QByteArray escaped;
    escaped.reserve(bytes.size());
    for (const char byte : bytes) {
        // Compared unsigned: where char is signed, the byte 0x83 would be -125, below 0x20, and
        // would be escaped.
        if (uchar(byte) < 0x20 || uchar(byte) == 0x7F)
            escaped += "\\x" + QByteArray::number(uchar(byte), 16).rightJustified(2, '0');
        else
            escaped += byte;
    }
    return escaped;
}
