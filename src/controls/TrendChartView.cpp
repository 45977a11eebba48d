/*
 * Keeps the last chart set and hands it to paintTrendChart at each repaint.
 */
#include "controls/TrendChartView.h"

#include <QPainter>

TrendChartView::TrendChartView(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background first, so the painting must cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TrendChartView::setChart(const TrendChart& chart)
{
    shown = chart;
    update();
}

void TrendChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintTrendChart(painter, rect(), shown);
}
