/*
 * Sends text to a device in layers: writeMessage escapes it, writeLine adds the newline and
 * encodes it, and writeAll repeats the write until every byte is taken.
 */
#include "cli/TextOutput.h"

#include "commands/ControlEscapes.h"

#include <QIODevice>

bool writeAll(QIODevice& device, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = device.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

bool writeLine(QIODevice& device, const QString& text)
{
    return writeAll(device, (text + u'\n').toUtf8());
}

bool writeMessage(QIODevice& device, const QString& message)
{
    // Escaped before writeLine adds the newline, which therefore stays a real one.
    return writeLine(device, withControlsEscaped(message));
}
