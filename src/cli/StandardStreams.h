#pragma once

#include <QFile>

// The process's standard input, output and error as the devices the command line reads and
// writes. Bytes pass unchanged, LF as LF, whatever the system: on Windows the streams are put in
// binary mode, and an output that is a console gets the text through the console's
// wide-character output, so that Japanese reads right in any code page (932 or UTF-8).
// Unbuffered: what is written has reached the stream, or failed, when write returns.
class StandardStreams {
public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    QFile& input() { return *in; }
    QFile& output() { return *out; }
    QFile& errors() { return *err; }

private:
    std::unique_ptr<QFile> in;
    std::unique_ptr<QFile> out;
    std::unique_ptr<QFile> err;
};
