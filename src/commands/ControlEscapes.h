#pragma once

#include "core/TextCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The text with every control character written as an escape (ESC as \x1b, a line feed as \x0a),
// so that text the user gave, echoed in a message, can neither move the cursor nor recolour or
// retitle the terminal. A byte of an argument that was no UTF-8 (ArgumentText) is shown as the
// byte it was, \xff; a lone surrogate of any other kind as \udc00.
QString withControlsEscaped(QStringView text);

// The same for text given as its bytes in the encoding: ASCII's control characters as escapes
// in both encodings (no byte of another Shift_JIS character is one of theirs), and in UTF-8 also
// the C1 controls and each byte that is no part of a character.
QByteArray withControlsEscaped(QByteArrayView bytes, TextEncoding encoding);
