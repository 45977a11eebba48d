#pragma once

#include <QStringList>

class QIODevice;

// The calculator on the command line: one calculation from options, or a CSV file of patients.
// arguments as the process has them, the program's name first. Returns the exit status.
int runCommandLine(const QStringList& arguments, QIODevice& input, QIODevice& output,
                   QIODevice& errors);

// The same on the process's arguments and standard streams, under an application object of Qt
// Core alone: no window, no display, no platform plugin.
int runCommandLine(int argc, char** argv);
