#include "cli/CsvWriter.h"

#include <QIODevice>

namespace {

constexpr qsizetype flushLength = 64 * 1024;

// In UTF-8 and in Shift_JIS these bytes are never part of another character, so a field is quoted
// on its bytes.
QByteArray quoted(const QByteArray& field)
{
    if (!field.contains(',') && !field.contains('"') && !field.contains('\n') &&
        !field.contains('\r'))
        return field;
    QByteArray text = field;
    text.replace("\"", "\"\"");
    return '"' + text + '"';
}

} // namespace

CsvWriter::CsvWriter(QIODevice& device, TextEncoding encoding, bool byteOrderMark,
                     QByteArray lineEnd)
    : device(device)
    , codec(encoding)
    , lineEnd(std::move(lineEnd))
{
    if (byteOrderMark)
        pending = "\xEF\xBB\xBF";
}

QByteArray CsvWriter::encode(QStringView text, bool& complete)
{
    return codec.encode(text, complete);
}

bool CsvWriter::write(const QList<QByteArray>& fields)
{
    if (failed)
        return false;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            pending += ',';
        pending += quoted(fields[i]);
    }
    // One empty field alone would be an empty line, which holds no record.
    if (fields.size() == 1 && fields.first().isEmpty())
        pending += "\"\"";
    pending += lineEnd;
    return pending.size() < flushLength || flush();
}

bool CsvWriter::flush()
{
    if (!failed && !pending.isEmpty() && device.write(pending) != pending.size())
        failed = true;
    pending.clear();
    return !failed;
}
