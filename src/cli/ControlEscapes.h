#pragma once

#include <QString>
#include <QStringView>

// The text with every control character written as an escape (ESC as \x1b, a line feed as \x0a),
// so that text the user gave, echoed in a message, can neither move the cursor nor recolour or
// retitle the terminal. A byte of an argument that was no UTF-8 (ArgumentText) is shown as the
// byte it was, \xff; a lone surrogate of any other kind as \udc00.
QString withControlsEscaped(QStringView text);
