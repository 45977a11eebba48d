#pragma once

#include <QString>

class QIODevice;

// One line of text in UTF-8, whatever the locale: results, messages and usage alike. False when
// the device took not all of it.
bool writeLine(QIODevice& device, const QString& text);
