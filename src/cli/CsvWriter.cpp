#include "cli/CsvWriter.h"

#include <QIODevice>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype flushLength = 64 * 1024;

QString quoted(const QString& field)
{
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') &&
        !field.contains(u'\r'))
        return field;
    QString text = field;
    text.replace(u"\""_s, u"\"\""_s);
    return u'"' + text + u'"';
}

} // namespace

CsvWriter::CsvWriter(QIODevice& device, const char* encoding, bool byteOrderMark,
                     QByteArray lineEnd)
    : device(device)
    , encoder(encoding)
    , lineEnd(std::move(lineEnd))
{
    if (byteOrderMark)
        pending = "\xEF\xBB\xBF";
}

void CsvWriter::write(const QStringList& fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.append(u',');
        line.append(quoted(fields[i]));
    }
    // One empty field alone would be an empty line, which holds no record.
    if (fields.size() == 1 && line.isEmpty())
        line = u"\"\""_s;
    pending += encoder.encode(line);
    pending += lineEnd;
    if (pending.size() >= flushLength)
        flush();
}

bool CsvWriter::flush()
{
    if (!failed && !pending.isEmpty() && device.write(pending) != pending.size())
        failed = true;
    pending.clear();
    return !failed;
}
