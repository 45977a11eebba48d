#pragma once

#include "commands/Outcome.h"

#include <QStringView>

class QIODevice;

// Prints what a command computed: each warning on errors, as a line of its own; on output the
// record of the calculation as the window copies it, without the line of when it was computed,
// or all of it as one JSON object ("equation", "sex", the figures by their keys, "warnings").
// False when the output could not be written.
bool printOutcome(QStringView equation, const Outcome& outcome, bool json, QIODevice& output,
                  QIODevice& errors);
