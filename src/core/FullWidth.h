#pragma once

#include <QChar>
#include <QString>

// What a Japanese input method in full-width mode commits for digits, the point and the signs
// (U+FF10..FF19, U+FF0E, U+FF0B, U+FF0D), in their ASCII forms. Other characters stay as they are.
// Inline: a number's text is read through it character by character.
inline QChar asciiFromFullWidth(QChar c)
{
    const char16_t u = c.unicode();
    if (u < u'\uFF0B')
        return c;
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

QString asciiFromFullWidth(const QString& text);
