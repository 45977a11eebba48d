#include "core/SmartPrefClass.h"

#include "core/BinaryStream.h"
#include "core/RuntimeBeep.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace {

int int32FromDouble(double value)
{
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    if (std::isnan(value))
        return lowest;
    // Bounds at which truncation leaves the range; everything between converts exactly.
    if (value >= 2147483648.0)
        return highest;
    if (value <= -2147483649.0)
        return lowest;
    return static_cast<int>(value);
}

// The value or write of operation on the held stream; without a stream, none and NoStream.
template <class Result, class Operation>
Result onStream(BinaryStream* stream, int& status, Result none, Operation operation)
{
    if (!stream) {
        status = SmartPrefClass::NoStream;
        return none;
    }
    status = SmartPrefClass::Done;
    return operation(*stream);
}

} // namespace

SmartPrefClass::SmartPrefClass() = default;

SmartPrefClass::~SmartPrefClass()
{
    if (stream)
        closeStream();
}

void SmartPrefClass::holdStream(std::unique_ptr<BinaryStream> next)
{
    if (stream)
        closeStream();
    stream = std::move(next);
}

void SmartPrefClass::closeStream()
{
    // Only a written stream can fail to close, and then its save did not happen.
    if (stream->isOpen() && !stream->close())
        RuntimeBeep();
}

void SmartPrefClass::CreateSmartPref(int& status, const QString& file, const QString& fileType)
{
    Q_UNUSED(fileType);
    // A new account may have no preferences folder yet. When it cannot be made, or there is no
    // file item at all, the create below fails and reports it.
    if (!file.isEmpty())
        QDir().mkpath(QFileInfo(file).absolutePath());
    holdStream(BinaryStream::createBinaryFile(file));
    if (stream) {
        status = Done;
    } else {
        status = CannotCreate;
        RuntimeBeep();
    }
}

void SmartPrefClass::OpenSmartPref(int& status, const QString& file)
{
    holdStream(BinaryStream::openBinaryFile(file));
    status = stream ? Done : CannotOpen;
}

void SmartPrefClass::WriteSmartPrefByInteger(int& status, int value)
{
    // A failed write cancels the save, which closing then reports; the status does not carry it.
    onStream(stream.get(), status, false,
             [value](BinaryStream& s) { return s.writeDouble(static_cast<double>(value)); });
}

void SmartPrefClass::WriteSmartPrefByBoolean(int& status, bool value)
{
    onStream(stream.get(), status, false,
             [value](BinaryStream& s) { return s.writeByte(value ? 1 : 0); });
}

void SmartPrefClass::WriteSmartPrefByString(int& status, const QString& value)
{
    onStream(stream.get(), status, false,
             [&value](BinaryStream& s) { return s.writePString(value); });
}

int SmartPrefClass::ReadSmartPrefByInteger(int& status)
{
    return onStream(stream.get(), status, 0,
                    [](BinaryStream& s) { return int32FromDouble(s.readDouble()); });
}

bool SmartPrefClass::ReadSmartPrefByBoolean(int& status)
{
    return onStream(stream.get(), status, false, [](BinaryStream& s) { return s.readByte() == 1; });
}

QString SmartPrefClass::ReadSmartPrefByString(int& status)
{
    return onStream(stream.get(), status, QString(),
                    [](BinaryStream& s) { return s.readPString(); });
}

void SmartPrefClass::CloseSmartPref(int& status)
{
    if (!stream) {
        status = NothingToClose;
        return;
    }
    closeStream();
    status = Done;
}
