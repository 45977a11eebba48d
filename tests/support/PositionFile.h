#pragma once

#include <QByteArray>
#include <QtEndian>

namespace clcr::test {

// The bytes of a preference file that holds a window position: left and top as big-endian doubles.
inline QByteArray positionFile(double left, double top)
{
    QByteArray bytes(16, '\0');
    qToBigEndian(left, bytes.data());
    qToBigEndian(top, bytes.data() + 8);
    return bytes;
}

} // namespace clcr::test
