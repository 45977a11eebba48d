#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Command-line arguments as text, and back as the very bytes they were. Each argument is read as
// UTF-8; a byte that is no part of a character there (a file name saved in another encoding,
// "\xff.csv") is kept as the lone surrogate U+DC80 + its value, a character valid UTF-8 never
// gives, so that argumentBytes gives that byte back and the file can be opened by its name.
QString argumentText(QByteArrayView bytes);
QByteArray argumentBytes(QStringView text);

// The process's arguments, the program's name first.
QStringList argumentsOf(int argc, char** argv);

// The byte that c keeps, or nullopt where c is a character of its own; c is a character that is
// not the low half of a surrogate pair.
std::optional<uchar> keptByte(QChar c);
