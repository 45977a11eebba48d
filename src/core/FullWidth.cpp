#include "core/FullWidth.h"

QChar asciiFromFullWidth(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'\uFF10' && u <= u'\uFF19')
        return QChar(char16_t(u'0' + (u - u'\uFF10')));
    switch (u) {
    case u'\uFF0E':
        return QChar(u'.');
    case u'\uFF0B':
        return QChar(u'+');
    case u'\uFF0D':
        return QChar(u'-');
    default:
        return c;
    }
}

QString asciiFromFullWidth(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = asciiFromFullWidth(c);
    return result;
}
