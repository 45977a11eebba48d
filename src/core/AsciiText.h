#pragma once

#include <QByteArrayView>
#include <QStringView>

// What is settled at once for ASCII text, which nearly every cell of a file is, and by the full
// rules for any other.

// True when every byte is ASCII, which both encodings of a file hold as it is.
bool isAsciiText(QByteArrayView bytes);
// True when every character is ASCII.
bool isAsciiText(QStringView text);

// Whether two texts are the same but for case, as QStringView::compare(…, Qt::CaseInsensitive)
// finds them: ASCII by A to Z alone, any other text by Qt's case folding.
bool equalIgnoringCase(QStringView a, QStringView b);
