/*
 * Decodes UTF-8, then restores a leading byte-order mark.
 */
#include "core/Utf8Text.h"

QString utf8Text(QByteArrayView bytes)
{
    QString text = QString::fromUtf8(bytes);
    // Tested on the bytes: the decoded text has lost it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text.prepend(QChar::ByteOrderMark);
    return text;
}
