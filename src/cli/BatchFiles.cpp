/*
 * Opens the batch input by name, and tells whether two devices are the same regular file and
 * whether one is a terminal. These functions exist in a Windows and a POSIX form with the same
 * signatures. Opening gets a descriptor first, turns folders away while it is still bare, and then
 * has fileOf wrap it in a QFile. The two questions go the other way, from a device back to its
 * descriptor, and a device without one gets the answer false.
 */
#include "cli/BatchFiles.h"

#include "commands/ArgumentText.h"

#include <QFile>
#include <cerrno>
#include <optional>

#ifdef Q_OS_WIN
#include "core/WindowsFiles.h"
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// A device that is not a file, such as a memory buffer, gives -1, as does a file that is not open.
int descriptorOf(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file ? file->handle() : -1;
}

// Takes over the descriptor in either case: the QFile closes it on success, and a failed open
// closes it here, so callers must not close it again.
std::unique_ptr<QFile> fileOf(int descriptor, QString& problem)
{
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        problem = file->errorString();
        ::close(descriptor);
        return nullptr;
    }
    return file;
}

#ifdef Q_OS_WIN

std::optional<WindowsFileIdentity> identityOf(const QIODevice& device)
{
    const int descriptor = descriptorOf(device);
    return descriptor < 0 ? std::nullopt : windowsFileIdentity(descriptor);
}

#else

std::optional<struct stat> statusOf(const QIODevice& device)
{
    const int descriptor = descriptorOf(device);
    struct stat status = {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0)
        return std::nullopt;
    return status;
}

#endif

} // namespace

#ifdef Q_OS_WIN

std::unique_ptr<QFile> openBatchInput(QStringView name, QString& problem)
{
    // Windows gives the name in wide characters: it is opened by them.
    unsigned long error = 0;
    const int descriptor = openWindowsFile(name.toString(), Links::Followed, error);
    if (descriptor < 0) {
        // A name that names nothing (a folder on the way missing, characters no Windows name
        // has) is told as on Linux.
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                             error == ERROR_INVALID_NAME;
        problem = missing ? u"No such file or directory"_s : qt_error_string(int(error));
        return nullptr;
    }
    if (windowsFileKind(descriptor) == WindowsFileKind::Folder) {
        problem = u"Is a directory"_s;
        ::close(descriptor);
        return nullptr;
    }
    return fileOf(descriptor, problem);
}

bool isSameRegularFile(const QIODevice& input, const QIODevice& output)
{
    // The volume and the file's index; a console or a pipe has neither.
    const std::optional<WindowsFileIdentity> read = identityOf(input);
    // Two empty optionals compare equal, so read is tested first; otherwise two devices without an
    // identity would pass for the same file.
    return read && read == identityOf(output);
}

bool isTerminal(const QIODevice& device)
{
    const int descriptor = descriptorOf(device);
    return descriptor >= 0 && isWindowsConsole(descriptor);
}

#else

std::unique_ptr<QFile> openBatchInput(QStringView name, QString& problem)
{
    const int descriptor = ::open(argumentBytes(name).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        problem = qt_error_string(errno);
        return nullptr;
    }
    struct stat status = {};
    // POSIX lets a folder be opened read-only, so the refusal has to come from its status.
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        // The zeroed status is no folder, so a failed fstat reports its own errno. The text is
        // made before close, which may change errno.
        problem = qt_error_string(S_ISDIR(status.st_mode) ? EISDIR : errno);
        ::close(descriptor);
        return nullptr;
    }
    return fileOf(descriptor, problem);
}

bool isSameRegularFile(const QIODevice& input, const QIODevice& output)
{
    // A terminal or a pipe may well be both: reading and writing it is no loop.
    const std::optional<struct stat> read = statusOf(input);
    const std::optional<struct stat> written = statusOf(output);
    // An inode number is unique only within its device: inode 42 on two file systems is two files.
    return read && written && S_ISREG(read->st_mode) && read->st_dev == written->st_dev &&
           read->st_ino == written->st_ino;
}

bool isTerminal(const QIODevice& device)
{
    const int descriptor = descriptorOf(device);
    return descriptor >= 0 && ::isatty(descriptor) == 1;
}

#endif
