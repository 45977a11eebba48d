// A test that runs the command line in its own process draws the command's charts by painting's
// own drawing, as the program does through the windows' module.

#include "cli/EgfrSlopeCommand.h"
#include "painting/ChartDrawing.h"

namespace {

[[maybe_unused]] const bool chartsDrawn = [] {
    setChartDrawing(paintingChartDrawing());
    return true;
}();

} // namespace
