/*
 * Turns a course's results into plain chart data and paints it with one routine, which the scaled
 * drawing and the saved image both go through. That routine settles the plot rectangle, the top of
 * the value axis and the date range, then builds one Scale from them; bands, axes and values share
 * it and so line up. It paints from back to front, since later parts cover earlier ones. Points
 * must already be in date order, because the first and the last stand for the whole range.
 */
#include "painting/TrendChart.h"

#include "core/EgfrTrendForm.h"
#include "painting/FontBook.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// One GFR category's band, from its lower limit up to the next one's.
struct Band {
    QStringView name;
    double lower;
    QRgb fill;
};

// clang-format off
constexpr std::array<Band, 6> bands{{
    {u"G5", 0.0, 0xFFF6C6C6},
    {u"G4", 15.0, 0xFFFAD7C4},
    {u"G3b", 30.0, 0xFFFCE6C4},
    {u"G3a", 45.0, 0xFFFDF3C8},
    {u"G2", 60.0, 0xFFEDF5D8},
    {u"G1", 90.0, 0xFFDFF0DF},
}};
// clang-format on

constexpr QRgb creatinineColour = 0xFF1F4E9E;
constexpr QRgb cystatinColour = 0xFFD0661A;
constexpr QRgb fittedColour = 0xFFB0202A;
constexpr QRgb axisColour = 0xFF404040;
// Its alpha makes the grid a quarter opaque, so it has to be read with QColor::fromRgba; fromRgb
// would drop the alpha and draw solid black.
constexpr QRgb gridColour = 0x40000000;

// At least this much of the axis, so that a normal eGFR stands well inside it.
constexpr double lowestTop = 120.0;

const QString japaneseFamily = u"osaka"_s;

// Where the plot's values fall in the plot's rectangle.
class Scale {
public:
    // The span counts as at least one day, so that x never divides by zero when both dates are the
    // same.
    Scale(const QRectF& plot, QDate first, QDate last, double top)
        : plot(plot)
        , first(first)
        , days(std::max<qint64>(1, first.daysTo(last)))
        , top(top)
    {
    }
    double x(QDate date) const { return plot.left() + plot.width() * first.daysTo(date) / days; }
    // Painter coordinates grow downwards, so values are taken off the bottom: 0 lies on the bottom
    // edge and top on the upper one.
    double y(double value) const { return plot.bottom() - plot.height() * value / top; }

private:
    QRectF plot;
    QDate first;
    double days;
    double top;
};

double topOf(const TrendChart& chart)
{
    double highest = 0.0;
    for (const TrendChartPoint& point : chart.points)
        highest = std::max({highest, point.creatinineBased, point.cystatinBased.value_or(0.0)});
    // Up to the next 30 above the highest value, with room above it.
    return std::max(lowestTop, std::ceil((highest + 5.0) / 30.0) * 30.0);
}

// The dates the axis starts and ends at: some room on either side of the points.
std::pair<QDate, QDate> dateRange(const TrendChart& chart)
{
    // Without points there is no first or last to read, so the past year stands in and the scale
    // still has a valid range.
    if (chart.points.isEmpty()) {
        const QDate today = QDate::currentDate();
        return {today.addYears(-1), today};
    }
    const QDate first = chart.points.front().date;
    const QDate last = chart.points.back().date;
    // A twentieth of the span, but no less than 15 days: 400 days get 20 on either side, 100 days
    // get 15, and a single date ends up in the middle of a 30-day axis.
    const qint64 room = std::max<qint64>(15, first.daysTo(last) / 20);
    return {first.addDays(-room), last.addDays(room)};
}

// The first of each month, of each quarter, of each year or of every so many years, as the
// range needs, and how each is labelled.
QList<QDate> dateTicks(QDate from, QDate to, bool& monthly)
{
    const qint64 days = from.daysTo(to);
    int months = 1;
    // Past six years the step is whole years, chosen to leave about six ticks: 3000 days give 3000
    // / 366 / 6 = 1.37, rounded up to 2, so a tick every 24 months.
    if (days > 6 * 366)
        months = 12 * int(std::ceil(days / 366.0 / 6.0));
    else if (days > 2 * 366)
        months = 12;
    else if (days > 200)
        months = 3;
    monthly = months < 12;
    QList<QDate> ticks;
    // Counting from January keeps quarters on January, April, July and October. With a range from
    // 10 February and a step of 3, 1 January is passed over and 1 April is the first tick.
    QDate tick(from.year(), 1, 1);
    while (tick <= to) {
        if (tick >= from)
            ticks << tick;
        tick = tick.addMonths(months);
    }
    return ticks;
}

// The category limits serve as ticks up to 90, then every 30 from 120. As topOf gives a multiple
// of 30, the last tick falls on the upper edge: a top of 150 ends with 90, 120, 150.
QList<double> valueTicks(double top)
{
    QList<double> ticks;
    for (const Band& band : bands)
        ticks << band.lower;
    for (double value = 120.0; value <= top; value += 30.0)
        ticks << value;
    return ticks;
}

void paintBands(QPainter& painter, const QRectF& plot, const Scale& scale, double top)
{
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // The highest category has no next limit and runs to the top, which is at least 120 and so
        // always above its lower limit of 90.
        const double upper = i + 1 < bands.size() ? bands[i + 1].lower : top;
        const QRectF band(QPointF(plot.left(), scale.y(upper)),
                          QPointF(plot.right(), scale.y(bands[i].lower)));
        painter.fillRect(band, QColor::fromRgb(bands[i].fill));
        painter.setPen(QColor::fromRgb(axisColour));
        painter.drawText(QRectF(plot.right() + 4, band.top(), 40, band.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, bands[i].name.toString());
        painter.setPen(Qt::NoPen);
    }
}

void paintAxes(QPainter& painter, const QRectF& plot, const Scale& scale, double top,
               std::pair<QDate, QDate> range, bool withDates)
{
    const QFontMetricsF metrics(painter.font());
    // A pen of width 0 is cosmetic: it stays one device pixel wide however the painter is scaled.
    painter.setPen(QPen(QColor::fromRgba(gridColour), 0));
    for (const double value : valueTicks(top))
        painter.drawLine(QPointF(plot.left(), scale.y(value)),
                         QPointF(plot.right(), scale.y(value)));
    painter.setPen(QColor::fromRgb(axisColour));
    // Each label's box is 20 high and centred on its line, and ends 6 to the left of the plot.
    for (const double value : valueTicks(top))
        painter.drawText(QRectF(plot.left() - 46, scale.y(value) - 10, 40, 20),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    if (withDates) {
        bool monthly = false;
        for (const QDate tick : dateTicks(range.first, range.second, monthly)) {
            const double x = scale.x(tick);
            painter.setPen(QPen(QColor::fromRgba(gridColour), 0));
            painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
            painter.setPen(QColor::fromRgb(axisColour));
            const QString label = monthly ? u"%1/%2"_s.arg(tick.year()).arg(tick.month())
                                          : QString::number(tick.year());
            painter.drawText(QRectF(x - 40, plot.bottom() + 4, 80, metrics.height()),
                             Qt::AlignHCenter | Qt::AlignTop, label);
        }
    }
    painter.setPen(QPen(QColor::fromRgb(axisColour), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    // The axes' titles.
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + metrics.height() + 8, plot.width(), metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, u"検査日"_s);
    painter.save();
    // With the origin moved to the middle of the plot's left side and turned a quarter
    // anticlockwise, the text's box runs along the plot's height, hence height used as width. It
    // ends 52 left of the plot, clear of the numbers, which begin at 46.
    painter.translate(plot.left() - 52, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -metrics.height(), plot.height(), metrics.height()),
                     Qt::AlignCenter, u"eGFR (mL/min/1.73m²)"_s);
    painter.restore();
}

void paintCircle(QPainter& painter, QPointF at)
{
    painter.drawEllipse(at, 3.5, 3.5);
}

void paintDiamond(QPainter& painter, QPointF at)
{
    const double r = 4.5;
    painter.drawPolygon(QPolygonF{
        {at.x(), at.y() - r}, {at.x() + r, at.y()}, {at.x(), at.y() + r}, {at.x() - r, at.y()}});
}

// Paints the fitted line first, so that the measured values lie over it, and the diamonds last. A
// chart with fitted values must have points, since the line takes its dates from the first and the
// last.
void paintValues(QPainter& painter, const TrendChart& chart, const Scale& scale)
{
    const QList<TrendChartPoint>& points = chart.points;
    if (chart.fittedAtFirst && chart.fittedAtLast) {
        painter.setPen(QPen(QColor::fromRgb(fittedColour), 2, Qt::DashLine));
        painter.drawLine(QPointF(scale.x(points.front().date), scale.y(*chart.fittedAtFirst)),
                         QPointF(scale.x(points.back().date), scale.y(*chart.fittedAtLast)));
    }
    painter.setPen(QPen(QColor::fromRgb(creatinineColour), 1.5));
    QPainterPath joined;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF at(scale.x(points[i].date), scale.y(points[i].creatinineBased));
        i == 0 ? joined.moveTo(at) : joined.lineTo(at);
    }
    // An open path is filled as if it were closed, so a brush left set would colour the area under
    // the curve.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(joined);
    painter.setBrush(QColor::fromRgb(creatinineColour));
    for (const TrendChartPoint& point : points)
        paintCircle(painter, {scale.x(point.date), scale.y(point.creatinineBased)});
    painter.setPen(QPen(QColor::fromRgb(cystatinColour), 1));
    painter.setBrush(QColor::fromRgb(cystatinColour));
    for (const TrendChartPoint& point : points) {
        if (point.cystatinBased)
            paintDiamond(painter, {scale.x(point.date), scale.y(*point.cystatinBased)});
    }
}

// What the chart draws, each as its legend names it.
enum class Series { Creatinine, CystatinC, FittedLine };

bool shows(const TrendChart& chart, Series series)
{
    switch (series) {
    case Series::Creatinine:
        return !chart.points.isEmpty();
    case Series::CystatinC:
        return std::ranges::any_of(chart.points, [](const TrendChartPoint& point) {
            return point.cystatinBased.has_value();
        });
    case Series::FittedLine:
        break;
    }
    // The same two fitted values that paintValues asks for, so the legend names the line just when
    // it is drawn.
    return chart.fittedAtFirst && chart.fittedAtLast && !chart.points.isEmpty();
}

// Repeats the pens and brushes of paintValues; a change to a series' look has to be made in both.
void paintMark(QPainter& painter, Series series, QPointF at)
{
    switch (series) {
    case Series::Creatinine:
        painter.setPen(QPen(QColor::fromRgb(creatinineColour), 1.5));
        painter.setBrush(QColor::fromRgb(creatinineColour));
        paintCircle(painter, at);
        return;
    case Series::CystatinC:
        painter.setPen(QPen(QColor::fromRgb(cystatinColour), 1));
        painter.setBrush(QColor::fromRgb(cystatinColour));
        paintDiamond(painter, at);
        return;
    case Series::FittedLine:
        break;
    }
    painter.setPen(QPen(QColor::fromRgb(fittedColour), 2, Qt::DashLine));
    painter.drawLine(QPointF(at.x() - 8, at.y()), QPointF(at.x() + 8, at.y()));
}

struct LegendEntry {
    Series series;
    QStringView text;
};

// From the right.
constexpr std::array<LegendEntry, 3> legend{{
    {Series::FittedLine, u"回帰直線"},
    {Series::CystatinC, u"eGFRcys"},
    {Series::Creatinine, u"eGFRcreat"},
}};

// The title at the top left, the legend of what the chart draws at the top right.
void paintHeading(QPainter& painter, const QRectF& area, const QRectF& plot,
                  const TrendChart& chart)
{
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    painter.setPen(QColor::fromRgb(axisColour));
    painter.drawText(QRectF(plot.left(), area.top() + 6, plot.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, egfrTrendTitle.toString());
    const double y = area.top() + 6 + line / 2;
    // x is the left edge of what has been laid out so far. With the plot's right at 760 and a text
    // 50 wide, the text starts at 710, its mark is centred at 700 and reaches from 692 to 708, and
    // the next text ends at 674. A series not drawn takes no room.
    double x = plot.right();
    for (const LegendEntry& entry : legend) {
        if (!shows(chart, entry.series))
            continue;
        const QString text = entry.text.toString();
        x -= metrics.horizontalAdvance(text);
        painter.setPen(QColor::fromRgb(axisColour));
        painter.drawText(QRectF(x, area.top() + 6, metrics.horizontalAdvance(text), line),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        x -= 16;
        paintMark(painter, entry.series, QPointF(x + 6, y));
        x -= 20;
    }
}

} // namespace

TrendChart trendChartOf(const EgfrTrendResult& result)
{
    TrendChart chart;
    for (const TrendPoint& point : result.points)
        chart.points.append(
            {point.date, *point.shown(Figure::EgfrCreatinine), point.shown(Figure::EgfrCystatinC)});
    if (result.line && !result.points.isEmpty()) {
        // The line counts years from the first date, where it equals its intercept. An intercept
        // of 60 and a slope of -2 over 3 years end at 54.
        const double span = yearsSince(result.points.front().date, result.points.back().date);
        chart.fittedAtFirst = result.line->intercept;
        chart.fittedAtLast = result.line->intercept + result.line->slope * span;
    }
    return chart;
}

void paintTrendChart(QPainter& painter, const QRect& area, const TrendChart& chart)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(FontBook::font(japaneseFamily, 12));
    const double line = QFontMetricsF(painter.font()).height();
    const QRectF plot = QRectF(area).adjusted(64, line + 16, -40, -(2 * line + 14));
    const double top = topOf(chart);
    const std::pair<QDate, QDate> range = dateRange(chart);
    const Scale scale(plot, range.first, range.second, top);
    painter.fillRect(area, Qt::white);
    paintBands(painter, plot, scale, top);
    paintAxes(painter, plot, scale, top, range, !chart.points.isEmpty());
    if (chart.points.isEmpty()) {
        painter.setPen(QColor::fromRgb(axisColour));
        painter.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap,
                         u"日付と血清Cr値を入力すると、eGFRの推移を描きます"_s);
    } else {
        painter.save();
        // topOf looks at the points alone, so the fitted line can rise above the top or fall below
        // zero; the clip cuts it at the plot's edge. It is lifted again before the heading, which
        // lies outside the plot.
        painter.setClipRect(plot);
        paintValues(painter, chart, scale);
        painter.restore();
    }
    paintHeading(painter, area, plot, chart);
    painter.restore();
}

void paintScaledTrendChart(QPainter& painter, const QRectF& rect, const TrendChart& chart)
{
    // In its own shape, however the rectangle is cut (a page's foot), in the middle of it.
    const qreal scale = std::min(rect.width() / savedTrendChartSize.width(),
                                 rect.height() / savedTrendChartSize.height());
    const QSizeF size = QSizeF(savedTrendChartSize) * scale;
    painter.save();
    // Moved before scaling, because the offset is in the rectangle's units and would otherwise be
    // scaled too.
    painter.translate(rect.center() - QPointF(size.width(), size.height()) / 2.0);
    painter.scale(scale, scale);
    paintTrendChart(painter, QRect(QPoint(), savedTrendChartSize), chart);
    painter.restore();
}

qreal scaledTrendChartHeight(qreal width)
{
    return width * savedTrendChartSize.height() / savedTrendChartSize.width();
}

QImage trendChartImage(const TrendChart& chart)
{
    QImage image(savedTrendChartSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintTrendChart(painter, image.rect(), chart);
    // Ended before the image is handed back, as the painter must not outlive its hold on it.
    painter.end();
    return image;
}

bool writeTrendChartPng(const TrendChart& chart, QIODevice& device)
{
    // Encoded in memory first, so a failed encoding writes nothing to the device, and the full
    // length is known to compare with what the device took. The device must already be open for
    // writing.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!trendChartImage(chart).save(&buffer, "PNG"))
        return false;
    return device.write(bytes) == bytes.size();
}
