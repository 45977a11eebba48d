#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One value of a record: what it is, the text shown, its unit.
struct RecordValue {
    QString label;
    QString text;
    QString unit;
};

// "label text unit", the text and the unit left out where there are none: a record's line, and
// the command line's.
QString recordValueText(const RecordValue& value);

// What a calculation's record says: the equation's name, the inputs, one value per result as it
// is shown, and each warning. No patient is named: the program knows none.
struct Record {
    QString title;
    QList<RecordValue> inputs;
    QList<RecordValue> results;
    QStringList warnings;
};

// The record as plain text to paste into a chart or a query: the title, one line of the inputs,
// one line per result with its unit and one per warning, each ended by a line feed.
QString recordText(const Record& record);

// The same with the line that says when and by what it was computed, as a window copies it.
QString recordText(const Record& record, const QDateTime& computedAt);
