#pragma once

#include "windows/DoseTableSession.h"

class QWidget;

// Tells the user that a table was refused, with every fault and its line, in a message beside
// parent that does not hold up the rest of the program. heading says what was being done.
void reportRefusedDoseTable(QWidget* parent, const QString& heading,
                            const DoseTableSession::Refusal& refusal);
