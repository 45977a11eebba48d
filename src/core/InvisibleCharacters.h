#pragma once

#include <QString>
#include <QStringView>

// The text without the characters that show nothing (Unicode format characters: zero-width space,
// soft hyphen, byte-order mark, word joiner, direction marks and overrides …), so that a value is
// read from what the user sees.
QString withoutInvisibleCharacters(QStringView text);
