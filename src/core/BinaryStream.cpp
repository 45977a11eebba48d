/*
 * Reads and writes plain values in a fixed byte order over one of two backends: an open QFile, or
 * a FileReplacement that takes effect at commit. The two static functions are the way in and give
 * nullptr if the backend cannot be had. Typed calls all pass through the private read and write,
 * which handle short data and closed streams in one place.
 */
#include "core/BinaryStream.h"

#include "core/FileReplacement.h"

#include <QFile>
#include <QtEndian>

#include <bit>

namespace {

constexpr qsizetype maxPStringBytes = 255;

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

QByteArray pStringBytes(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > maxPStringBytes) {
        // The byte at cut is the first one dropped. With 254 ASCII letters and a three-byte
        // character, byte 255 is a continuation and byte 254 the lead, so cut ends at 254 and the
        // character goes whole.
        qsizetype cut = maxPStringBytes;
        // A cut inside a multi-byte sequence would leave invalid UTF-8: back up to its lead byte.
        while (cut > 0 && isUtf8Continuation(bytes.at(cut)))
            --cut;
        bytes.truncate(cut);
    }
    return bytes;
}

} // namespace

BinaryStream::BinaryStream(std::unique_ptr<QFile> reading)
    : reader(std::move(reading))
{
}

BinaryStream::BinaryStream(std::unique_ptr<FileReplacement> writing)
    : writer(std::move(writing))
{
}

BinaryStream::~BinaryStream()
{
    // A stream for writing is committed here too if still open, but the result is lost; a caller
    // who must know whether the save worked calls close() first.
    close();
}

std::unique_ptr<BinaryStream> BinaryStream::openBinaryFile(const QString& path)
{
    std::unique_ptr<QFile> device = FileReplacement::openCurrent(path);
    if (!device)
        return nullptr;
    return std::unique_ptr<BinaryStream>(new BinaryStream(std::move(device)));
}

qint64 BinaryStream::size() const
{
    return reader ? reader->size() : 0;
}

std::unique_ptr<BinaryStream> BinaryStream::createBinaryFile(const QString& path)
{
    std::unique_ptr<FileReplacement> replacement = FileReplacement::begin(path);
    if (!replacement)
        return nullptr;
    return std::unique_ptr<BinaryStream>(new BinaryStream(std::move(replacement)));
}

bool BinaryStream::isOpen() const
{
    return writer ? !closed : reader->isOpen();
}

bool BinaryStream::close()
{
    if (!isOpen())
        return closeResult;
    if (writer) {
        // Set before the commit, so that a later close(), the destructor's included, returns the
        // stored result and never commits twice.
        closed = true;
        closeResult = writer->commit();
    } else {
        reader->close();
    }
    return closeResult;
}

bool BinaryStream::write(const QByteArray& bytes)
{
    // A failed write discards the replacement, so a save with a value missing is no save.
    return writer && !closed && writer->write(bytes);
}

QByteArray BinaryStream::read(qint64 size)
{
    if (!reader || !reader->isReadable())
        return {};
    QByteArray bytes = reader->read(size);
    // A partial value is dropped rather than returned, though its bytes are already consumed.
    return bytes.size() == size ? bytes : QByteArray();
}

bool BinaryStream::writeDouble(double value)
{
    QByteArray bytes(sizeof(quint64), Qt::Uninitialized);
    // The bit pattern is stored, not a rounded text: 1.0 becomes 3F F0 and six zero bytes.
    qToBigEndian(std::bit_cast<quint64>(value), bytes.data());
    return write(bytes);
}

bool BinaryStream::writeByte(quint8 value)
{
    return write(QByteArray(1, static_cast<char>(value)));
}

bool BinaryStream::writePString(const QString& text)
{
    const QByteArray bytes = pStringBytes(text);
    // The cast cannot overflow, as pStringBytes caps the length at 255. If the length byte fails,
    // the text is not attempted.
    return writeByte(static_cast<quint8>(bytes.size())) && write(bytes);
}

double BinaryStream::readDouble()
{
    const QByteArray bytes = read(sizeof(quint64));
    if (bytes.isEmpty())
        return 0.0;
    return std::bit_cast<double>(qFromBigEndian<quint64>(bytes.constData()));
}

quint8 BinaryStream::readByte()
{
    const QByteArray bytes = read(1);
    return bytes.isEmpty() ? 0 : static_cast<quint8>(bytes.at(0));
}

QString BinaryStream::readPString()
{
    // At the end of the file the length comes back as 0, so the result is empty, just as for a
    // stored empty text.
    const quint8 length = readByte();
    return QString::fromUtf8(read(length));
}
