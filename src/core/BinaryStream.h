#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

class FileReplacement;
class QFile;

// A file read or written as a sequence of values with no framing: 8-byte IEEE 754 doubles, single
// bytes and length-prefixed strings, multi-byte numbers big-endian. A read that would run past the
// end of the file returns 0, 0 or an empty string and leaves the stream at the end.
//
// A stream for writing never touches the file it replaces until it is closed: the bytes go to a
// temporary file beside it, which is renamed over the old file only when every write succeeded,
// so a failed or interrupted save leaves the old file whole. It replaces only a regular file of
// the user's own, also where the name is a symbolic link (FileReplacement).
class BinaryStream {
public:
    // The existing file, read-only; nullptr when it is missing, unreadable, or not a regular file
    // of the user's own (FileReplacement::openCurrent).
    static std::unique_ptr<BinaryStream> openBinaryFile(const QString& path);
    // A new file at path; nullptr when path is empty, when no temporary file can be made in its
    // folder, or when path names something that may not be replaced: anything but a regular file
    // of the user's own, or a link to anything else.
    static std::unique_ptr<BinaryStream> createBinaryFile(const QString& path);

    // Closes the stream as close() does, so that a stream let go is never left open.
    ~BinaryStream();
    BinaryStream(const BinaryStream&) = delete;
    BinaryStream& operator=(const BinaryStream&) = delete;

    // Each write is false when the bytes could not be written; a stream for writing then discards
    // the whole save at close.
    [[nodiscard]] bool writeDouble(double value);
    [[nodiscard]] bool writeByte(quint8 value);
    // One length byte, then the UTF-8 bytes of the text. Text longer than 255 bytes is cut at the
    // last whole character that fits, so that what is read back is still valid text.
    [[nodiscard]] bool writePString(const QString& text);

    // The length of the file being read, as it was opened; 0 for a stream for writing.
    qint64 size() const;

    double readDouble();
    quint8 readByte();
    QString readPString();

    // Ends the stream. For a stream for writing, true only when the new file replaced the old one;
    // false means nothing was saved and the old file is as it was. A closed stream reads and
    // writes nothing; closing it again returns the first result.
    bool close();
    bool isOpen() const;

private:
    explicit BinaryStream(std::unique_ptr<QFile> reading);
    explicit BinaryStream(std::unique_ptr<FileReplacement> writing);
    bool write(const QByteArray& bytes);
    // The next size bytes, or an empty array when fewer remain.
    QByteArray read(qint64 size);

    // One of the two is held: the file being read, or the replacement being written.
    std::unique_ptr<QFile> reader;
    std::unique_ptr<FileReplacement> writer;
    bool closed = false;
    bool closeResult = true;
};
