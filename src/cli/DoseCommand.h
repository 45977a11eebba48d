#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QStringList>
#include <QStringView>

class QIODevice;

// clcr dose: the band of a drug's doses in a hospital's table that holds a value given on the
// command line, and the dose it gives.
inline constexpr QStringView doseCommand = u"dose";

// Its options, for the parser that finds the command among every command's options.
QList<QCommandLineOption> doseOptions();

// The command as the overview lists it.
QString doseOverview();

// Its help, as --help prints it.
QString doseHelp();

// Runs it on arguments as the process has them; the exit status.
int runDoseCommand(const QStringList& arguments, QIODevice& output, QIODevice& errors);
