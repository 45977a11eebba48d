/*
 * Lays a record out as plain text: the title, the inputs on one line, then a line per result and
 * per warning. The dated overload appends its own line to the plain text.
 */
#include "core/ResultRecord.h"

#include "core/ProgramInfo.h"

using namespace Qt::StringLiterals;

QString recordValueText(const RecordValue& value)
{
    QString text = value.label;
    if (!value.text.isEmpty())
        text += u' ' + value.text;
    if (!value.unit.isEmpty())
        text += u' ' + value.unit;
    return text;
}

namespace {

QStringList recordLines(const Record& record)
{
    QStringList inputTexts;
    for (const RecordValue& input : record.inputs)
        inputTexts << recordValueText(input);
    // A record without inputs still gets this second line, left empty.
    QStringList lines{record.title, inputTexts.join(u"、"_s)};
    for (const RecordValue& result : record.results)
        lines << recordValueText(result);
    lines << record.warnings;
    return lines;
}

} // namespace

QString recordText(const Record& record)
{
    // join sets feeds only between lines, so the last one is added here.
    return recordLines(record).join(u'\n') + u'\n';
}

QString recordText(const Record& record, const QDateTime& computedAt)
{
    return recordText(record) + computedAt.toString(u"yyyy-MM-dd HH:mm"_s) + u"  "_s +
           programName.toString() + u' ' + programVersion.toString() + u'\n';
}
