#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;
class QIODevice;

// What every command does with its arguments and its output alike.

// Writes the problem and the usage on errors; the exit status of a usage error.
int usageError(const QCommandLineParser& parser, const QString& problem, QIODevice& errors);

// The status of a run whose output was written, or not (said on errors).
int printed(bool written, QIODevice& output, QIODevice& errors);

// Parses with a word after one dash as an option's name, as in Qt's own -platform, never as a row
// of one-letter options: "-colour" is the unknown option "colour", not c, o, l, o, u and r.
bool parseWords(QCommandLineParser& parser, const QStringList& arguments);

// Why the arguments do not parse, each option given once at most; empty when they do.
QString parseProblem(QCommandLineParser& parser, const QStringList& arguments);

// Why the arguments are not the command and the number of operands it takes; empty when they are.
QString operandProblem(const QCommandLineParser& parser, qsizetype operands);

int printHelp(const QCommandLineParser& parser, QIODevice& output, QIODevice& errors);
