#include "cli/TextOutput.h"

#include "cli/ControlEscapes.h"

#include <QIODevice>

bool writeLine(QIODevice& device, const QString& text)
{
    const QByteArray bytes = (text + u'\n').toUtf8();
    return device.write(bytes) == bytes.size();
}

bool writeMessage(QIODevice& device, const QString& message)
{
    return writeLine(device, withControlsEscaped(message));
}
