#pragma once

#include <QString>

#include <QByteArrayView>

class QIODevice;

// Writes all of bytes, again after a write that took only part of them: a device that took part
// and then failed says why only at the write that took nothing, so that its errorString then
// names the system's reason ("No space left on device", "Broken pipe"). False when not all of it
// was written.
bool writeAll(QIODevice& device, QByteArrayView bytes);

// One line of text in UTF-8, whatever the locale: results, messages and usage alike. False when
// the device took not all of it.
bool writeLine(QIODevice& device, const QString& text);

// One line of a message, which may echo what the user gave: its control characters are escaped
// (ControlEscapes).
bool writeMessage(QIODevice& device, const QString& message);
