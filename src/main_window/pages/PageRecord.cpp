/*
 * Builds a record from the texts the page's line edits hold at the moment of the call, not from
 * the calculation's values, so it has to run while the entries still match the results shown.
 */
#include "main_window/pages/PageRecord.h"

#include "controls/Window.h"
#include "core/ResultRecord.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

RecordValue valueOf(const Window& window, const RecordField& field)
{
    return {field.label.toString(),
            RuntimeControlReference<QLineEdit>(window, field.field)->text().trimmed(),
            field.unit.toString()};
}

} // namespace

QString pageRecord(const Window& window, const PageRecord& record, const QString& sex)
{
    QList<RecordValue> inputs;
    for (const RecordField& input : record.inputs)
        inputs << valueOf(window, input);
    if (!sex.isEmpty())
        inputs << RecordValue{u"性別"_s, sex, {}};
    QList<RecordValue> results;
    for (const RecordField& result : record.results) {
        // A page with fewer results leaves a slot's name null; inputs get no such test.
        if (!result.field.isNull())
            results << valueOf(window, result);
    }
    return resultRecord(record.title.toString(), inputs, results, QDateTime::currentDateTime());
}
