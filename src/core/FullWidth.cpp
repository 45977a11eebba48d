/*
 * Converts a whole text by applying the header's per-character conversion to a copy.
 */
#include "core/FullWidth.h"

QString asciiFromFullWidth(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = asciiFromFullWidth(c);
    return result;
}
