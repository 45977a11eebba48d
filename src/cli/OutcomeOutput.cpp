#include "cli/OutcomeOutput.h"

#include "cli/TextOutput.h"
#include "core/ResultRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

QString jsonText(QStringView equation, const Outcome& outcome)
{
    QJsonObject object{{u"equation"_s, equation.toString()}};
    if (outcome.sex)
        object.insert(u"sex"_s, *outcome.sex == Sex::Female ? u"female"_s : u"male"_s);
    for (const ResultValue& result : outcome.results)
        object.insert(result.column->key, figureText(result.value));
    object.insert(u"warnings"_s, QJsonArray::fromStringList(outcome.warnings));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

bool printOutcome(QStringView equation, const Outcome& outcome, bool json, QIODevice& output,
                  QIODevice& errors)
{
    for (const QString& warning : outcome.warnings)
        writeLine(errors, warning);
    if (json)
        return writeLine(output, jsonText(equation, outcome));
    bool written = true;
    if (outcome.sex)
        written = writeLine(
            output,
            recordValueText({u"性別"_s, *outcome.sex == Sex::Female ? u"女性"_s : u"男性"_s, {}}));
    for (const ResultValue& result : outcome.results)
        written = writeLine(output, recordValueText({result.column->label.toString(),
                                                     figureText(result.value),
                                                     result.column->unit.toString()})) &&
                  written;
    return written;
}
