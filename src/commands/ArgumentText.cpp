#include "commands/ArgumentText.h"

#ifdef Q_OS_WIN
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

namespace {

constexpr char16_t keptByteBase = 0xDC00;

bool isContinuation(uchar byte)
{
    return (byte & 0xC0) == 0x80;
}

// The character of the well-formed UTF-8 sequence at the start of bytes, and its length; a length
// of 0 where the sequence is not well formed (overlong forms, surrogates and code points beyond
// U+10FFFF included).
std::pair<char32_t, qsizetype> utf8Character(QByteArrayView bytes)
{
    const uchar lead = uchar(bytes.front());
    if (lead < 0x80)
        return {lead, 1};
    qsizetype length = 0;
    char32_t smallest = 0;
    char32_t character = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        smallest = 0x80;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        smallest = 0x800;
        character = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        smallest = 0x10000;
        character = lead & 0x07;
    } else {
        return {0, 0};
    }
    if (bytes.size() < length)
        return {0, 0};
    for (qsizetype i = 1; i < length; ++i) {
        if (!isContinuation(uchar(bytes[i])))
            return {0, 0};
        character = (character << 6) | (uchar(bytes[i]) & 0x3F);
    }
    if (character < smallest || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF))
        return {0, 0};
    return {character, length};
}

} // namespace

QString argumentText(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        const auto [character, length] = utf8Character(bytes);
        if (length == 0) {
            text.append(QChar(char16_t(keptByteBase + uchar(bytes.front()))));
            bytes = bytes.sliced(1);
            continue;
        }
        text.append(QChar::fromUcs4(character));
        bytes = bytes.sliced(length);
    }
    return text;
}

QByteArray argumentBytes(QStringView text)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    const auto endRun = [&](qsizetype end) {
        bytes += text.sliced(runStart, end - runStart).toUtf8();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The low half of a pair is part of a character, whatever its value.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (const std::optional<uchar> byte = keptByte(text[i])) {
            endRun(i);
            bytes += char(*byte);
            runStart = i + 1;
        }
    }
    endRun(text.size());
    return bytes;
}

#ifdef Q_OS_WIN

QStringList argumentsOf(int, char**)
{
    // Windows gives the arguments in wide characters; argv has them in the ANSI code page, where
    // a Japanese name is lost.
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 0; wide && i < count; ++i)
        arguments.append(QString::fromWCharArray(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

#else

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(argumentText(argv[i]));
    return arguments;
}

#endif

std::optional<uchar> keptByte(QChar c)
{
    // Only bytes from 0x80 up are ever kept: every byte below is a character of its own.
    if (c.unicode() < keptByteBase + 0x80 || c.unicode() > keptByteBase + 0xFF)
        return std::nullopt;
    return uchar(c.unicode() - keptByteBase);
}
