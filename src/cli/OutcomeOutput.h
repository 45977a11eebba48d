#pragma once

#include "cli/Outcome.h"

#include <QStringView>

class QIODevice;

// Prints what a command computed: each warning on errors, as a line of its own; on output the sex
// it computed with (for an equation that uses one) and each figure, a line each, or all of it as
// one JSON object ("equation", "sex", the figures by their keys, "warnings"). False when the
// output could not be written.
bool printOutcome(QStringView equation, const Outcome& outcome, bool json, QIODevice& output,
                  QIODevice& errors);
