#include "cli/CsvWriter.h"

#include "cli/TextOutput.h"

#include <QIODevice>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr qsizetype flushLength = 64 * 1024;

// In UTF-8 and in Shift_JIS these bytes are never part of another character, so a field is quoted
// on its bytes.
constexpr std::array<bool, 256> needsQuotes = [] {
    std::array<bool, 256> needs{};
    for (const char c : {',', '"', '\n', '\r'})
        needs[uchar(c)] = true;
    return needs;
}();

char* quoted(char* out, QByteArrayView field)
{
    *out++ = '"';
    for (const char c : field) {
        if (c == '"')
            *out++ = '"';
        *out++ = c;
    }
    *out++ = '"';
    return out;
}

// The field as the file holds it, from out on; returns where it ends. Copied as it is until a
// byte turns up that needs quotes, which is seldom.
char* written(char* out, QByteArrayView field)
{
    char* const start = out;
    for (const char c : field) {
        if (needsQuotes[uchar(c)])
            return quoted(start, field);
        *out++ = c;
    }
    return out;
}

} // namespace

CsvWriter::CsvWriter(QIODevice& device, TextEncoding encoding, bool byteOrderMark,
                     QByteArray lineEnd)
    : device(&device)
    , codec(encoding)
    , lineEnd(std::move(lineEnd))
    , pending(2 * flushLength, Qt::Uninitialized)
{
    if (byteOrderMark) {
        std::memcpy(pending.data(), "\xEF\xBB\xBF", 3);
        gathered = 3;
    }
}

CsvWriter::CsvWriter(TextEncoding encoding, QByteArray lineEnd)
    : codec(encoding)
    , lineEnd(std::move(lineEnd))
{
}

QByteArray CsvWriter::encode(QStringView text, bool& complete)
{
    return codec.encode(text, complete);
}

bool CsvWriter::write(std::span<const QByteArrayView> fields)
{
    return write({}, fields);
}

bool CsvWriter::write(QByteArrayView firstFields, std::span<const QByteArrayView> fields)
{
    if (failed)
        return false;
    // At most each byte doubled, two quotes and a comma per field, and the line end.
    qsizetype most = firstFields.size() + lineEnd.size() + 3;
    for (const QByteArrayView field : fields)
        most += 2 * field.size() + 3;
    if (pending.size() - gathered < most)
        pending.resize(gathered + most);
    char* const begin = pending.data();
    char* out = std::copy(firstFields.begin(), firstFields.end(), begin + gathered);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0 || !firstFields.isEmpty())
            *out++ = ',';
        if (!fields[i].isEmpty())
            out = written(out, fields[i]);
    }
    // One empty field alone would be an empty line, which holds no record.
    if (firstFields.isEmpty() && fields.size() == 1 && fields.front().isEmpty()) {
        *out++ = '"';
        *out++ = '"';
    }
    out = std::copy(lineEnd.cbegin(), lineEnd.cend(), out);
    gathered = out - begin;
    return !device || gathered < flushLength || flush();
}

bool CsvWriter::write(QByteArrayView firstFields, qsizetype count, std::span<const Field> fields)
{
    if (firstFields.isEmpty()) {
        // Fields of their own, as the other write takes them.
        std::vector<QByteArrayView> all(static_cast<std::size_t>(count));
        for (const Field& field : fields)
            all[std::size_t(field.index)] = field.bytes;
        return write(all);
    }
    if (failed)
        return false;
    qsizetype most = firstFields.size() + count + lineEnd.size();
    for (const Field& field : fields)
        most += 2 * field.bytes.size() + 2;
    if (pending.size() - gathered < most)
        pending.resize(gathered + most);
    char* const begin = pending.data();
    char* out = std::copy(firstFields.begin(), firstFields.end(), begin + gathered);
    // Each field after a comma; the empty ones are their commas alone.
    qsizetype next = 0;
    for (const Field& field : fields) {
        out = std::fill_n(out, field.index - next + 1, ',');
        out = written(out, field.bytes);
        next = field.index + 1;
    }
    out = std::fill_n(out, count - next, ',');
    out = std::copy(lineEnd.cbegin(), lineEnd.cend(), out);
    gathered = out - begin;
    return !device || gathered < flushLength || flush();
}

bool CsvWriter::writeWritten(QByteArrayView bytes)
{
    if (failed)
        return false;
    // Written as they stand, rather than copied first, where they fill a write of their own.
    if (device && bytes.size() >= flushLength) {
        if (flush() && !writeAll(*device, bytes))
            failed = true;
        return !failed;
    }
    if (pending.size() - gathered < bytes.size())
        pending.resize(gathered + bytes.size());
    std::copy(bytes.begin(), bytes.end(), pending.data() + gathered);
    gathered += bytes.size();
    return !device || gathered < flushLength || flush();
}

void CsvWriter::reserve(qsizetype bytes)
{
    if (pending.size() - gathered < bytes)
        pending.resize(gathered + bytes);
}

QByteArray CsvWriter::takeGathered()
{
    // Handed on whole, rather than copied: the room is made anew for the next.
    QByteArray taken;
    taken.swap(pending);
    taken.resize(gathered);
    gathered = 0;
    return taken;
}

bool CsvWriter::flush()
{
    if (!device)
        return true;
    if (!failed && gathered > 0 &&
        !writeAll(*device, QByteArrayView(pending.constData(), gathered)))
        failed = true;
    gathered = 0;
    return !failed;
}
