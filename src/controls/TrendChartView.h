#pragma once

#include "painting/TrendChart.h"

#include <QWidget>

// Shows a patient's eGFR course as its chart, drawn anew whenever the chart is set.
class TrendChartView : public QWidget {
    Q_OBJECT
public:
    explicit TrendChartView(QWidget* parent = nullptr);

    void setChart(const TrendChart& chart);
    const TrendChart& chart() const { return shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TrendChart shown;
};
