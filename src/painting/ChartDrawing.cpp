/*
 * Captureless lambdas serve as the plain function pointers; argc goes by reference because Qt's
 * application object keeps referring to it.
 */
#include "painting/ChartDrawing.h"

#include "painting/TrendChart.h"

#include <QGuiApplication>

ChartDrawing paintingChartDrawing()
{
    return {
        [](int& argc, char** argv) -> QCoreApplication* { return new QGuiApplication(argc, argv); },
        [](const EgfrTrendResult& result, QIODevice& device) {
            return writeTrendChartPng(trendChartOf(result), device);
        },
    };
}
