#pragma once

#include <QChar>
#include <QString>

// What a Japanese input method in full-width mode commits for digits, the point and the signs
// (U+FF10..FF19, U+FF0E, U+FF0B, U+FF0D), in their ASCII forms. Other characters stay as they are.
QChar asciiFromFullWidth(QChar c);
QString asciiFromFullWidth(const QString& text);
