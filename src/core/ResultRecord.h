#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One value of a record: what it is, the text shown, its unit.
struct RecordValue {
    QString label;
    QString text;
    QString unit;
};

// A calculation as plain text to paste into a chart or a query: the equation's name, one line of
// the inputs, one line per result with its unit as shown, and when and by what it was computed.
// No patient is named: the program knows none.
QString resultRecord(const QString& title, const QList<RecordValue>& inputs,
                     const QList<RecordValue>& results, const QDateTime& computedAt);
