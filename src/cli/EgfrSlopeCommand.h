#pragma once

#include "painting/ChartDrawing.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class QIODevice;

// clcr egfr-slope: a patient's eGFR course from a CSV file of dates and serum creatinine values
// (cystatin C optional), as the eGFR course window computes it, and with --plot its chart as a
// PNG image, drawn without a display.
inline constexpr QStringView egfrSlopeCommand = u"egfr-slope";

// Its options that no other command has, for the parser that finds the command among every
// command's options.
QList<QCommandLineOption> egfrSlopeOptions();

// Whether the arguments ask for a chart to be drawn, which takes Qt Gui's application object.
bool drawsChart(const QStringList& arguments);

// What draws the chart, set by what links Qt Gui before the command runs; none by default, and
// then --plot fails, said.
void setChartDrawing(const ChartDrawing& drawing);
const ChartDrawing& chartDrawing();

// The command as the overview lists it.
QString egfrSlopeOverview();

// Its help, as --help prints it.
QString egfrSlopeHelp();

// Runs it on arguments as the process has them, with input as standard input; the exit status.
int runEgfrSlopeCommand(const QStringList& arguments, QIODevice& input, QIODevice& output,
                        QIODevice& errors);
