#pragma once

#include <QString>
#include <QStringView>
#include <array>

class Window;

// A field of a page as its record names it.
struct RecordField {
    QStringView field;
    QStringView label;
    QStringView unit;
};

// What a page's record says: its equation, and the fields of its inputs and results (a third
// result only on the Jelliffe page).
struct PageRecord {
    QStringView title;
    std::array<RecordField, 3> inputs;
    std::array<RecordField, 3> results;
};

// The record of the calculation the page shows now, from its fields' texts, with the sex (and
// factor) as the line of inputs should say it; empty sex on a page that has none.
QString pageRecord(const Window& window, const PageRecord& record, const QString& sex = {});
