/*
 * Prints a computed outcome: warnings first, on the error stream, then the figures as one line of
 * JSON or as the lines of the record. The text form dereferences outcome.record, which must be set
 * for it; the JSON form does without.
 */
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
    // Only figures that were computed are in the list, so a key is absent rather than empty.
    for (const FigureValue& figure : outcome.result.figures)
        object.insert(figure.row->key, writtenText(figure));
    object.insert(u"warnings"_s, QJsonArray::fromStringList(outcome.result.warnings));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

bool printOutcome(QStringView equation, const Outcome& outcome, bool json, QIODevice& output,
                  QIODevice& errors)
{
    for (const QString& warning : outcome.result.warnings)
        writeLine(errors, warning);
    if (json)
        return writeLine(output, jsonText(equation, outcome));
    bool written = true;
    // A line at a time, each as a message is written: the record repeats the entries as given.
    const QString text = recordText(*outcome.record);
    // Dropping the last character keeps a closing newline from adding an empty line.
    for (const QStringView line : QStringView(text).chopped(1).split(u'\n'))
        written = writeMessage(output, line.toString()) && written;
    return written;
}
