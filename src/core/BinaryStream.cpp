#include "core/BinaryStream.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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
        qsizetype cut = maxPStringBytes;
        // A cut inside a multi-byte sequence would leave invalid UTF-8: back up to its lead byte.
        while (cut > 0 && isUtf8Continuation(bytes.at(cut)))
            --cut;
        bytes.truncate(cut);
    }
    return bytes;
}

} // namespace

BinaryStream::BinaryStream(std::unique_ptr<QFileDevice> device)
    : file(std::move(device))
{
}

BinaryStream::~BinaryStream()
{
    close();
}

std::unique_ptr<BinaryStream> BinaryStream::openBinaryFile(const QString& path)
{
    // Only a regular file: opening a named pipe or a device would block or never end.
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto device = std::make_unique<QFile>(path);
    if (!device->open(QIODevice::ReadOnly))
        return nullptr;
    return std::unique_ptr<BinaryStream>(new BinaryStream(std::move(device)));
}

std::unique_ptr<BinaryStream> BinaryStream::createBinaryFile(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    auto device = std::make_unique<QSaveFile>(path);
    // Never fall back to writing the old file in place, which a failed save would leave broken.
    device->setDirectWriteFallback(false);
    // Unbuffered, so that each write reaches the system and its failure is seen: a write that
    // fails only when commit() flushes a buffer is not reported, and the old file is replaced.
    if (!device->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return nullptr;
    return std::unique_ptr<BinaryStream>(new BinaryStream(std::move(device)));
}

bool BinaryStream::isOpen() const
{
    return file->isOpen();
}

bool BinaryStream::close()
{
    if (!file->isOpen())
        return closeResult;
    if (auto* saveFile = qobject_cast<QSaveFile*>(file.get()))
        closeResult = saveFile->commit();
    else
        file->close();
    return closeResult;
}

bool BinaryStream::write(const QByteArray& bytes)
{
    if (!file->isWritable())
        return false;
    if (file->write(bytes) == bytes.size())
        return true;
    // A save with a value missing is no save: make sure the old file is kept at close.
    if (auto* saveFile = qobject_cast<QSaveFile*>(file.get()))
        saveFile->cancelWriting();
    return false;
}

QByteArray BinaryStream::read(qint64 size)
{
    if (!file->isReadable())
        return {};
    QByteArray bytes = file->read(size);
    return bytes.size() == size ? bytes : QByteArray();
}

bool BinaryStream::writeDouble(double value)
{
    QByteArray bytes(sizeof(quint64), Qt::Uninitialized);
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
    const quint8 length = readByte();
    return QString::fromUtf8(read(length));
}
