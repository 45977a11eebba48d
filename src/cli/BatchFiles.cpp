#include "cli/BatchFiles.h"

#include "commands/ArgumentText.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<struct stat> statusOf(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    struct stat status = {};
    if (!file || file->handle() < 0 || ::fstat(file->handle(), &status) != 0)
        return std::nullopt;
    return status;
}

} // namespace

std::unique_ptr<QFile> openBatchInput(QStringView name, QString& problem)
{
    const int descriptor = ::open(argumentBytes(name).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        problem = qt_error_string(errno);
        return nullptr;
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        problem = qt_error_string(S_ISDIR(status.st_mode) ? EISDIR : errno);
        ::close(descriptor);
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        problem = file->errorString();
        ::close(descriptor);
        return nullptr;
    }
    return file;
}

bool isSameRegularFile(const QIODevice& input, const QIODevice& output)
{
    // A terminal or a pipe may well be both: reading and writing it is no loop.
    const std::optional<struct stat> read = statusOf(input);
    const std::optional<struct stat> written = statusOf(output);
    return read && written && S_ISREG(read->st_mode) && read->st_dev == written->st_dev &&
           read->st_ino == written->st_ino;
}

bool isTerminal(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file && file->handle() >= 0 && ::isatty(file->handle()) == 1;
}
