#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineOption;
class QCommandLineParser;
class QIODevice;

// What every command does with its arguments and its output alike.

// The help options every command takes, in place of Qt's, whose --help-all would list Qt's own
// window options, which a command does not take: -h and --help print the command's help,
// --help-all that of clcr and of every command.
const QCommandLineOption& helpOption();
const QCommandLineOption& fullHelpOption();
void addHelpOptions(QCommandLineParser& parser);

// Writes the problem and the usage on errors; the exit status of a usage error.
int usageError(const QCommandLineParser& parser, const QString& problem, QIODevice& errors);

// The status of a run whose output was written, or not (said on errors).
int printed(bool written, QIODevice& output, QIODevice& errors);

// Parses with a word after one dash as an option's name, as in Qt's own -platform, never as a row
// of one-letter options: "-colour" is the unknown option "colour", not c, o, l, o, u and r.
bool parseWords(QCommandLineParser& parser, const QStringList& arguments);

int printHelp(const QCommandLineParser& parser, QIODevice& output, QIODevice& errors);

// Parses a command's arguments, which hold the command and that many operands. The exit status
// where the run ends there (a usage error, or the help asked for printed); nullopt where it goes
// on.
std::optional<int> parseCommand(QCommandLineParser& parser, const QCommandLineOption& help,
                                const QStringList& arguments, qsizetype operands, QIODevice& output,
                                QIODevice& errors);
