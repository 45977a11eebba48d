#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The new content of one file, written to a temporary file beside it and put in its place in one
// step, so that a failed or interrupted save leaves the old file whole.
//
// It replaces only a regular file of the user's own, or makes one where nothing stands. Where
// the name is a symbolic link of the user's own, the file it leads to is replaced, and the link
// kept, when that file is the user's own regular file; a link to anything else (another user's
// file, a device, a folder, nothing) refuses the save. The link is resolved once and the file is
// then replaced by a rename inside its folder, so a link put in its place meanwhile is never
// followed. Temporary files that an interrupted save left beside the file (the file's name, a
// dot and six letters, also QSaveFile's) are removed after the next successful save. The new file
// is readable and writable by its owner whatever the old one's mode was, so that it can be read
// again.
class QFile;
class QIODevice;

class FileReplacement {
public:
    // Ready to write the new content of the file at path; nullptr when the file may not be
    // replaced or no temporary file can be made beside it, and why in problem when it is given.
    static std::unique_ptr<FileReplacement> begin(const QString& path, QString* problem = nullptr);
    // The same for a path given as the bytes of its name, whatever their encoding.
    static std::unique_ptr<FileReplacement> beginNamed(const QByteArray& name,
                                                       QString* problem = nullptr);

    // The file a replacement of path would replace, opened for reading; nullptr where that is
    // anything but a regular file of the user's own. The same links are followed, and the file
    // is opened without following a link and without waiting (a named pipe swapped in meanwhile
    // is refused, not waited on) and checked on the open descriptor, so that a swap between the
    // check and the open can neither hang nor redirect the read.
    static std::unique_ptr<QFile> openCurrent(const QString& path);

    // A replacement that was not committed is discarded: the file stays as it was.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False when the bytes could not all be written; the replacement is then discarded.
    bool write(const QByteArray& bytes);
    // The new content as a device, for content written as it is made: what is written to it
    // goes into the temporary file, and its errorString names the system's reason for a write
    // that failed. Valid until commit() or discard(); commit() then puts it in place.
    QIODevice& device();
    // Until commit() or discard(), a termination signal (SIGTERM, SIGINT, SIGHUP, those the
    // program was not started to ignore) first removes the temporary file and then ends the
    // program as it would have without: a run cut short leaves neither a new file nor a
    // temporary one. One replacement at a time; nothing where the system has no such signals.
    void removeOnTermination();
    // Discards the replacement: nothing more is written and commit() fails.
    void discard();
    // Puts the new file in place. False when nothing changed: a write failed, the replacement was
    // discarded, or the new file could not be completed or moved into place, and why in problem
    // when it is given.
    bool commit(QString* problem = nullptr);
    // Until commit() or discard().
    bool isOpen() const;

private:
    struct State;
    explicit FileReplacement(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};
