#pragma once

#include <QStringView>
#include <array>

class QIODevice;

// The encodings a batch file may come in, by the names --encoding takes.
struct BatchEncoding {
    QStringView name;
    const char* converter;
};
inline constexpr std::array<BatchEncoding, 2> batchEncodings{{
    {u"utf-8", "UTF-8"},
    // What a Japanese spreadsheet saves; the converter takes Windows' extensions of it too.
    {u"shift_jis", "Shift_JIS"},
}};

// Reads one patient per CSV row from input, with a header naming the columns, and writes each row
// to output with its results and a message column, in the input's encoding, byte-order mark and
// line end. A row that fails its checks or is not sound CSV gets its message and the rest go on.
// Returns the exit status; what stops the whole run is told on errors.
int runBatch(QIODevice& input, QIODevice& output, QIODevice& errors, const BatchEncoding& encoding);
