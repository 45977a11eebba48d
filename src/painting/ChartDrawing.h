#pragma once

class QCoreApplication;
class QIODevice;
struct EgfrTrendResult;

// What draws a course's chart where the command line is asked to draw one: the application object
// that can draw (Qt Gui's), and the PNG writer. The command line links neither, so that a command
// starts with Qt Core alone: they come from what links Qt Gui (the windows' module, a test).
struct ChartDrawing {
    QCoreApplication* (*makeApplication)(int& argc, char** argv) = nullptr;
    bool (*writePng)(const EgfrTrendResult& result, QIODevice& device) = nullptr;
};

// The drawing by this folder's own chart, on Qt Gui's application object.
ChartDrawing paintingChartDrawing();
