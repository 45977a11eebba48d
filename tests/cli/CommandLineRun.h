#pragma once

#include "cli/CommandLine.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace clcr::test {

// What one run of the command line gave.
struct CommandLineRun {
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

// The command line run in this process on these arguments (the program's name is put first),
// with input as its standard input.
inline CommandLineRun runClcr(const QStringList& arguments, QByteArray input = {})
{
    QBuffer in(&input);
    in.open(QIODevice::ReadOnly);
    CommandLineRun run;
    QBuffer out(&run.output);
    out.open(QIODevice::WriteOnly);
    QBuffer err(&run.errors);
    err.open(QIODevice::WriteOnly);
    run.status = runCommandLine(QStringList{u"clcr"_s} + arguments, in, out, err);
    return run;
}

} // namespace clcr::test
