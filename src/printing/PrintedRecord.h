#pragma once

#include <QDateTime>
#include <QRectF>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;

// A picture a printed record shows below its text (a chart): the height it takes on a page of a
// width, and its drawing into a rectangle of that size. None when its height is 0.
struct PrintedPicture {
    std::function<qreal(qreal width)> height;
    std::function<void(QPainter& painter, const QRectF& rect)> paint;
};

// What a page or window prints: its record as 結果をコピー copies it (the title, the entries, a
// line per result and per warning, the line of when and by what it was computed), and its
// picture, if it has one.
struct PrintedRecord {
    QString record;
    PrintedPicture picture = {};
};

// Lays the record out on the device's pages, as many as it takes: at the head of each the
// program's name and version, when it was printed, the record's title large and a line for the
// patient's name to be written in by hand (the record names none); then the entries, the results,
// the warnings in bold, the picture (made smaller, down to 60 %, to stay below the text rather
// than on a page of its own), and at the foot of each page what the figures are and the page's
// number of the pages. False when the device takes no page (a printer gone, a file that cannot be
// written).
bool paintRecord(QPagedPaintDevice& device, const PrintedRecord& printed,
                 const QDateTime& printedAt);
