#include "cli/TextOutput.h"

#include <QIODevice>

bool writeLine(QIODevice& device, const QString& text)
{
    const QByteArray bytes = (text + u'\n').toUtf8();
    return device.write(bytes) == bytes.size();
}
