/*
 * Finds the VmHWM: line and lets stol skip its leading blanks and trailing unit.
 */
#include "PeakMemory.h"

#include <fstream>

long peakResidentKb(const std::string& statusFile)
{
    std::ifstream status(statusFile);
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}
