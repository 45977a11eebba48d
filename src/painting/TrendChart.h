#pragma once

#include <QDate>
#include <QList>
#include <QSize>
#include <QtGlobal>
#include <optional>

class QImage;
class QIODevice;
class QPainter;
class QRect;
class QRectF;
struct EgfrTrendResult;

// A patient's eGFR course as a chart: each date's eGFRcreat, joined in the order of the dates,
// and eGFRcys where there is one, against the date; the line fitted to eGFRcreat; the GFR
// categories G1 to G5 shaded behind them at 90, 60, 45, 30 and 15 mL/min/1.73 m². Drawn alike in
// a window, on a printed page and into a PNG file.

struct TrendChartPoint {
    QDate date;
    double creatinineBased;
    std::optional<double> cystatinBased;
};

struct TrendChart {
    // In the order of their dates; none for an empty chart, which shows the categories alone.
    QList<TrendChartPoint> points;
    // The fitted line's values at the first and the last date.
    std::optional<double> fittedAtFirst;
    std::optional<double> fittedAtLast;
};

// The chart of a course: its eGFRs as they are shown, and its fitted line where it has one.
TrendChart trendChartOf(const EgfrTrendResult& result);

// Draws the chart into the area, with its title, its legend and its axes labelled.
void paintTrendChart(QPainter& painter, const QRect& area, const TrendChart& chart);

// The size a saved chart is drawn at.
inline constexpr QSize savedTrendChartSize{800, 500};

// The chart as it is saved, drawn at savedTrendChartSize and scaled, its text with it, to the
// largest size of its shape that the rectangle holds, in its middle: on a printed page, whatever
// the printer's resolution.
void paintScaledTrendChart(QPainter& painter, const QRectF& rect, const TrendChart& chart);

// The height the chart takes at that width, in the shape it is saved in.
qreal scaledTrendChartHeight(qreal width);

// The chart drawn on a white image of savedTrendChartSize.
QImage trendChartImage(const TrendChart& chart);

// Writes the chart as a PNG image; false when the device took not all of it.
bool writeTrendChartPng(const TrendChart& chart, QIODevice& device);
