/*
 * Forwards each write whole to the target through writeAll; one failed write sets lost for good,
 * and later writes are still tried.
 */
#include "cli/CheckedDevice.h"

#include "cli/TextOutput.h"

CheckedDevice::CheckedDevice(QIODevice& target)
    : target(target)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 CheckedDevice::readData(char*, qint64)
{
    return -1;
}

qint64 CheckedDevice::writeData(const char* data, qint64 size)
{
    if (writeAll(target, QByteArrayView(data, size)))
        return size;
    lost = true;
    setErrorString(target.errorString());
    return -1;
}
