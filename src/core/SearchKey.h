#pragma once

#include <QString>
#include <QStringView>

// A name as a search compares it: full-width and half-width forms alike (ＡＢＣ, ｱｲｳ), hiragana
// as katakana, Latin letters in one case, and without blanks, so that a drug typed in any of the
// forms a Japanese keyboard gives is found.
QString searchKey(QStringView text);
