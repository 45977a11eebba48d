#pragma once

#include <QByteArrayView>
#include <QString>

// UTF-8 bytes as text, every character kept: a byte-order mark at their start too, which
// QString::fromUtf8 would drop. Only the mark at the very start of a file is the file's; in a cell
// it is text, as it is on the command line.
QString utf8Text(QByteArrayView bytes);
