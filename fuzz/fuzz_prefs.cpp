// The preference reader on a file of any bytes: the window position and every typed read give what
// a decoding of the bytes by hand gives, every read reports a held stream, and once the reader
// reaches the end it stays there.

#include "FuzzCheck.h"

#include "core/PreferencesFolder.h"
#include "core/SmartPrefClass.h"
#include "core/WindowPositionStore.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using fuzz::require;

// Big-endian doubles, single bytes and length-prefixed strings, read without the stream. A read
// that would run past the end gives 0, false or nothing and leaves the reader at the end.
class Decoder {
public:
    explicit Decoder(QByteArray fileBytes)
        : bytes(std::move(fileBytes))
    {
    }

    int integer()
    {
        const QByteArray part = take(8);
        if (part.isEmpty())
            return 0;
        std::uint64_t bits = 0;
        for (const char byte : part)
            bits = bits << 8 | std::uint8_t(byte);
        return truncated(std::bit_cast<double>(bits));
    }

    bool boolean()
    {
        const QByteArray part = take(1);
        return !part.isEmpty() && part[0] == 1;
    }

    QString string()
    {
        const QByteArray length = take(1);
        return QString::fromUtf8(take(length.isEmpty() ? 0 : std::uint8_t(length[0])));
    }

    qsizetype remaining() const { return bytes.size() - at; }

private:
    QByteArray take(qsizetype size)
    {
        if (remaining() < size) {
            at = bytes.size();
            return {};
        }
        const QByteArray part = bytes.mid(at, size);
        at += size;
        return part;
    }

    // Toward zero, then held to the 32-bit range; not a number is the lowest integer.
    static int truncated(double value)
    {
        if (std::isnan(value))
            return INT_MIN;
        const double whole = std::trunc(value);
        if (whole > double(INT_MAX))
            return INT_MAX;
        if (whole < double(INT_MIN))
            return INT_MIN;
        return int(whole);
    }

    QByteArray bytes;
    qsizetype at = 0;
};

void writeFile(const QByteArray& bytes)
{
    QFile file(preferenceFileItem());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzz::fail("the preference file can be written",
                   file.fileName() + u": "_s + file.errorString());
}

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

void checkWindowPosition(const QByteArray& bytes)
{
    Decoder decoder(bytes);
    const int left = decoder.integer();
    const int top = decoder.integer();
    // Two doubles make a position; a file cut shorter holds none.
    const std::optional<QPoint> expected =
        bytes.size() >= 16 ? std::optional<QPoint>(QPoint(left, top)) : std::nullopt;
    const std::optional<QPoint> position = readWindowPosition();
    const auto text = [](const std::optional<QPoint>& point) {
        return point ? u"%1, %2"_s.arg(point->x()).arg(point->y()) : u"nothing"_s;
    };
    require(position == expected, "the window position is the first two integers", [&] {
        return hex(bytes) + u": read "_s + text(position) + u", expected "_s + text(expected);
    });
}

enum class Read { Integer, Boolean, String };

template <class Value>
void compare(const Value& read, const Value& expected, int status, const QByteArray& bytes,
             int step)
{
    require(status == SmartPrefClass::Done, "a read with a stream held reports done",
            [&] { return hex(bytes) + u": read %1 gave the status %2"_s.arg(step).arg(status); });
    require(read == expected, "each read gives what the bytes hold", [&] {
        return hex(bytes) + u": read %1 gave %2, expected %3"_s.arg(step).arg(read).arg(expected);
    });
}

void checkReads(const QByteArray& bytes, const std::uint8_t* kinds, std::size_t count)
{
    SmartPrefClass pref;
    int status = -1;
    pref.OpenSmartPref(status, preferenceFileItem());
    require(status == SmartPrefClass::Done, "an existing file opens",
            [&] { return u"status %1"_s.arg(status); });

    Decoder decoder(bytes);
    int step = 0;
    const auto readOne = [&](Read kind) {
        ++step;
        switch (kind) {
        case Read::Integer: {
            const int read = pref.ReadSmartPrefByInteger(status);
            compare(read, decoder.integer(), status, bytes, step);
            break;
        }
        case Read::Boolean: {
            const bool read = pref.ReadSmartPrefByBoolean(status);
            compare(read, decoder.boolean(), status, bytes, step);
            break;
        }
        case Read::String: {
            const QString read = pref.ReadSmartPrefByString(status);
            compare(read, decoder.string(), status, bytes, step);
            break;
        }
        }
    };
    for (std::size_t i = 0; i < count; ++i)
        readOne(Read(kinds[i] % 3));
    // The rest as integers, then one of each kind more: at the end every read finds nothing.
    while (decoder.remaining() >= 8)
        readOne(Read::Integer);
    for (const Read kind : {Read::Integer, Read::Boolean, Read::String, Read::Integer})
        readOne(kind);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The preferences folder of this run only.
    static QTemporaryDir folder;
    if (!folder.isValid())
        fuzz::fail("a temporary preferences folder can be made", folder.errorString());
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The low four bits of the first byte say how many typed reads follow the window position;
    // that many bytes after it give their kinds, and the rest is the file.
    const std::size_t reads = size == 0 ? 0 : std::min<std::size_t>(data[0] & 15, size - 1);
    const std::size_t header = size == 0 ? 0 : 1 + reads;
    const QByteArray bytes(reinterpret_cast<const char*>(data + header), qsizetype(size - header));
    writeFile(bytes);
    checkWindowPosition(bytes);
    checkReads(bytes, data + 1, reads);
    return 0;
}
