#pragma once

#include <QString>

class QIODevice;

// One line of text in UTF-8, whatever the locale: results, messages and usage alike. False when
// the device took not all of it.
bool writeLine(QIODevice& device, const QString& text);

// One line of a message, which may echo what the user gave: its control characters are escaped
// (ControlEscapes).
bool writeMessage(QIODevice& device, const QString& message);
