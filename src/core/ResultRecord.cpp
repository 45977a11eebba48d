#include "core/ResultRecord.h"

#include "core/ProgramInfo.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString valueText(const RecordValue& value)
{
    QString text = value.label + u' ' + value.text;
    if (!value.unit.isEmpty())
        text += u' ' + value.unit;
    return text;
}

} // namespace

QString resultRecord(const QString& title, const QList<RecordValue>& inputs,
                     const QList<RecordValue>& results, const QDateTime& computedAt)
{
    QStringList inputTexts;
    for (const RecordValue& input : inputs)
        inputTexts << valueText(input);
    QStringList lines{title, inputTexts.join(u"、"_s)};
    for (const RecordValue& result : results)
        lines << valueText(result);
    lines << computedAt.toString(u"yyyy-MM-dd HH:mm"_s) + u"  "_s + programName.toString() + u' ' +
                 programVersion.toString();
    return lines.join(u'\n') + u'\n';
}
