#pragma once

#include "core/TextCodec.h"

class QIODevice;

struct BatchOptions {
    // A row with a warning fails the run when no row has a message.
    bool strict = false;
    // The threads that compute the rows: with more than one, the rows are computed in parts, each
    // by one of them, and written in their order, so that the output is the same as one thread's.
    int jobs = 1;
};

// Reads one patient per CSV row from input, with a header naming the columns, and writes each row
// to output with its results, a message column and a warnings column (a row's warnings joined by
// " / "), in the output encoding, with the input's
// byte-order mark (in UTF-8) and line end. A cell read from the input is written back byte for
// byte where both encodings are the same, otherwise as the same characters. A row that fails its
// checks, is not sound CSV or holds a character the output encoding cannot write exactly (its
// message names the column, the character is written as an escape) gets its message and the rest
// go on; cells beyond the header's are kept after all the columns. The first write that
// fails stops the run. Returns the exit status; what stops the whole run is told on errors.
int runBatch(QIODevice& input, QIODevice& output, QIODevice& errors, TextEncoding inputEncoding,
             TextEncoding outputEncoding, const BatchOptions& options = {});
