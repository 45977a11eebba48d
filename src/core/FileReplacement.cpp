#include "core/FileReplacement.h"

#include <QFile>

#ifndef Q_OS_WIN

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// As many links in a row as the system itself follows before it gives up.
constexpr int maxLinksFollowed = 40;
constexpr int temporarySuffixLength = 6;
constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int letterCount = int(sizeof letters) - 1;
constexpr int temporaryNameTries = 100;

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The file name of a temporary file of a save of name: the name, a dot and six letters, the form
// QSaveFile uses as well.
bool isTemporaryOf(const QByteArray& entry, const QByteArray& name)
{
    if (entry.size() != name.size() + 1 + temporarySuffixLength || !entry.startsWith(name) ||
        entry.at(name.size()) != '.')
        return false;
    const QByteArray suffix = entry.right(temporarySuffixLength);
    return std::all_of(suffix.cbegin(), suffix.cend(), &isLetter);
}

QByteArray temporaryNameFor(const QByteArray& name)
{
    QByteArray result = name + '.';
    for (int i = 0; i < temporarySuffixLength; ++i)
        result += letters[QRandomGenerator::global()->bounded(letterCount)];
    return result;
}

bool isOwnRegularFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

std::optional<QByteArray> linkTarget(const QByteArray& link)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
    if (length < 0 || length >= target.size())
        return std::nullopt;
    target.truncate(length);
    return target;
}

// The path whose file the save replaces: path itself, or where path is a link, the end of its
// chain of links, each of which must be the user's own (a link someone else planted is never
// followed). nullopt when a link leads nowhere, or where it cannot be read.
std::optional<QByteArray> replacedPath(const QByteArray& path)
{
    QByteArray current = path;
    for (int followed = 0; followed <= maxLinksFollowed; ++followed) {
        struct stat status = {};
        if (::lstat(current.constData(), &status) != 0)
            return followed == 0 && errno == ENOENT ? std::optional(current) : std::nullopt;
        if (!S_ISLNK(status.st_mode))
            return current;
        if (status.st_uid != ::geteuid())
            return std::nullopt;
        const std::optional<QByteArray> target = linkTarget(current);
        if (!target)
            return std::nullopt;
        // A relative target is taken from the link's own folder.
        current = target->startsWith('/') ? *target
                                          : current.left(current.lastIndexOf('/') + 1) + *target;
    }
    return std::nullopt;
}

bool writeAll(int descriptor, const char* bytes, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

// Removes the temporary files an interrupted save of name left in folder: regular files of the
// user's own, named as a save names them, that no save in progress holds locked.
void removeStrayTemporaries(int folder, const QByteArray& name)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray entryName(entry->d_name);
        struct stat named = {};
        if (!isTemporaryOf(entryName, name) ||
            ::fstatat(folder, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !isOwnRegularFile(named))
            continue;
        const int stray =
            ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (stray < 0)
            continue;
        struct stat opened = {};
        if (::fstat(stray, &opened) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino && ::flock(stray, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder, entry->d_name, 0);
        ::close(stray);
    }
    ::closedir(entries);
}

// The termination signals that end a replacement that asked for it, and what its handler needs
// to remove the temporary file: kept where a signal handler reaches them without a lock or an
// allocation.
constexpr std::array<int, 3> terminationSignals{SIGTERM, SIGINT, SIGHUP};
struct TerminationRemoval {
    int folder = -1;
    std::array<char, NAME_MAX + 1> name{};
    std::array<struct sigaction, terminationSignals.size()> previous{};
    std::array<bool, terminationSignals.size()> installed{};
};
TerminationRemoval terminationRemoval;
volatile std::sig_atomic_t removalArmed = 0;

void removeTemporaryAndEnd(int signalNumber)
{
    if (removalArmed)
        ::unlinkat(terminationRemoval.folder, terminationRemoval.name.data(), 0);
    // SA_RESETHAND gave the signal its default action back: raised again, it ends the program as
    // soon as this handler returns.
    ::raise(signalNumber);
}

bool armRemoval(int folder, const QByteArray& name)
{
    if (name.size() >= qsizetype(terminationRemoval.name.size()))
        return false;
    terminationRemoval.folder = folder;
    std::memcpy(terminationRemoval.name.data(), name.constData(), std::size_t(name.size()) + 1);
    removalArmed = 1;
    struct sigaction action = {};
    action.sa_handler = removeTemporaryAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : terminationSignals)
        sigaddset(&action.sa_mask, signalNumber);
    for (std::size_t i = 0; i < terminationSignals.size(); ++i) {
        struct sigaction current = {};
        // A signal the program was started to ignore (nohup) stays ignored.
        if (::sigaction(terminationSignals[i], nullptr, &current) != 0 ||
            current.sa_handler == SIG_IGN)
            continue;
        terminationRemoval.installed[i] =
            ::sigaction(terminationSignals[i], &action, &terminationRemoval.previous[i]) == 0;
    }
    return true;
}

void disarmRemoval()
{
    for (std::size_t i = 0; i < terminationSignals.size(); ++i) {
        if (terminationRemoval.installed[i])
            ::sigaction(terminationSignals[i], &terminationRemoval.previous[i], nullptr);
        terminationRemoval.installed[i] = false;
    }
    removalArmed = 0;
}

// Where there is no file to replace but a folder, Is a directory; any other thing, or another
// user's file, is not one to replace.
QString notReplaceable(const struct stat& status)
{
    return S_ISDIR(status.st_mode) ? qt_error_string(EISDIR) : u"not a regular file of your own"_s;
}

void tell(QString* problem, const QString& why)
{
    if (problem)
        *problem = why;
}

} // namespace

struct FileReplacement::State {
    int folder = -1;
    QByteArray name;
    QByteArray temporaryName;
    int temporary = -1;
    QFile device;
    bool removedOnTermination = false;

    ~State()
    {
        closeTemporary();
        if (!temporaryName.isEmpty())
            ::unlinkat(folder, temporaryName.constData(), 0);
        // Only once the file is gone or in its place, so that a signal meanwhile still removes it.
        stopRemovalOnTermination();
        if (folder >= 0)
            ::close(folder);
    }

    bool closeTemporary()
    {
        if (temporary < 0)
            return true;
        device.close();
        const bool closed = ::close(temporary) == 0;
        temporary = -1;
        return closed;
    }

    void stopRemovalOnTermination()
    {
        if (removedOnTermination)
            disarmRemoval();
        removedOnTermination = false;
    }
};

std::unique_ptr<FileReplacement> FileReplacement::begin(const QString& path, QString* problem)
{
    return beginNamed(QFile::encodeName(path), problem);
}

std::unique_ptr<FileReplacement> FileReplacement::beginNamed(const QByteArray& named,
                                                             QString* problem)
{
    const auto refused = [problem](const QString& why) {
        tell(problem, why);
        return std::unique_ptr<FileReplacement>();
    };
    const auto failed = [&refused] { return refused(qt_error_string(errno)); };
    const QString noFileOfYourOwn = u"a link that leads to no file of your own"_s;
    if (named.isEmpty())
        return refused(qt_error_string(ENOENT));
    const std::optional<QByteArray> replaced = replacedPath(named);
    if (!replaced)
        return refused(noFileOfYourOwn);
    if (replaced->endsWith('/'))
        return refused(qt_error_string(EISDIR));

    auto state = std::make_unique<State>();
    const qsizetype slash = replaced->lastIndexOf('/');
    const QByteArray folderPath = slash < 0 ? QByteArray(".") : replaced->left(qMax(slash, 1));
    state->name = replaced->mid(slash + 1);
    state->folder = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (state->folder < 0)
        return failed();

    // From here on the folder is held open and every name is taken within it, so a folder or
    // link swapped in along the path meanwhile changes nothing.
    struct stat old = {};
    const bool exists =
        ::fstatat(state->folder, state->name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !isOwnRegularFile(old))
        return refused(notReplaceable(old));
    // Where nothing stands a new file is made, but only under the name itself: a link that leads
    // nowhere is no place to save.
    if (!exists && errno != ENOENT)
        return failed();
    if (!exists && *replaced != named)
        return refused(noFileOfYourOwn);

    for (int tries = 0; tries < temporaryNameTries && state->temporary < 0; ++tries) {
        const QByteArray candidate = temporaryNameFor(state->name);
        state->temporary = ::openat(state->folder, candidate.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (state->temporary >= 0)
            state->temporaryName = candidate;
        else if (errno != EEXIST)
            return failed();
    }
    if (state->temporary < 0)
        return refused(qt_error_string(EEXIST));
    // Held while the save runs, so that another run's clean-up leaves this file alone, and the
    // new file keeps the access the old one had, but never less than its owner's reading and
    // writing: a file of mode 000 replaced by another of mode 000 could never be read again.
    // Where the file system offers neither, the save goes ahead all the same.
    ::flock(state->temporary, LOCK_EX | LOCK_NB);
    struct stat made = {};
    if (exists || ::fstat(state->temporary, &made) == 0)
        ::fchmod(state->temporary, ((exists ? old : made).st_mode & 07777) | S_IRUSR | S_IWUSR);
    return std::unique_ptr<FileReplacement>(new FileReplacement(std::move(state)));
}

std::unique_ptr<QFile> FileReplacement::openCurrent(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    const std::optional<QByteArray> current = replacedPath(QFile::encodeName(path));
    if (!current)
        return nullptr;
    const int descriptor =
        ::open(current->constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat opened = {};
    auto file = std::make_unique<QFile>();
    if (::fstat(descriptor, &opened) != 0 || !isOwnRegularFile(opened) ||
        !file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return nullptr;
    }
    return file;
}

bool FileReplacement::write(const QByteArray& bytes)
{
    if (!isOpen())
        return false;
    if (writeAll(state->temporary, bytes.constData(), bytes.size()))
        return true;
    discard();
    return false;
}

QIODevice& FileReplacement::device()
{
    if (!state->device.isOpen())
        state->device.open(state->temporary, QIODevice::WriteOnly | QIODevice::Unbuffered,
                           QFileDevice::DontCloseHandle);
    return state->device;
}

void FileReplacement::removeOnTermination()
{
    if (isOpen() && !state->removedOnTermination)
        state->removedOnTermination = armRemoval(state->folder, state->temporaryName);
}

void FileReplacement::discard()
{
    state.reset();
}

bool FileReplacement::commit(QString* problem)
{
    if (!isOpen()) {
        tell(problem, u"the new content was not written"_s);
        return false;
    }
    // The content reaches the disk before the name does, so that a crash never leaves an empty
    // file in place of the old one. Some file systems cannot sync; that is no failure.
    const bool synced = ::fsync(state->temporary) == 0 || errno == EINVAL;
    if (!synced || !state->closeTemporary() ||
        ::renameat(state->folder, state->temporaryName.constData(), state->folder,
                   state->name.constData()) != 0) {
        tell(problem, qt_error_string(errno));
        discard();
        return false;
    }
    state->temporaryName.clear();
    state->stopRemovalOnTermination();
    removeStrayTemporaries(state->folder, state->name);
    state.reset();
    return true;
}

#else

#include "core/WindowsFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

using namespace Qt::StringLiterals;

// On Windows the new content goes to a temporary file beside the file, which ReplaceFileW then
// puts in its place in one step, keeping the old file's attributes and access. A link (a reparse
// point) in the file's place is never followed, and a name that is a device, a pipe or a folder
// is refused: only a regular file is replaced or read.
namespace {

constexpr int temporarySuffixLength = 6;
constexpr char16_t letters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int letterCount = int(std::size(letters)) - 1;
constexpr int temporaryNameTries = 100;

const wchar_t* wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

bool isTemporaryOf(const QString& entry, const QString& name)
{
    if (entry.size() != name.size() + 1 + temporarySuffixLength ||
        !entry.startsWith(name, Qt::CaseInsensitive) || entry.at(name.size()) != u'.')
        return false;
    const QString suffix = entry.right(temporarySuffixLength);
    return std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    });
}

QString temporaryNameFor(const QString& path)
{
    QString result = path + u'.';
    for (int i = 0; i < temporarySuffixLength; ++i)
        result += QChar(letters[QRandomGenerator::global()->bounded(letterCount)]);
    return result;
}

// What stands at path: nothing (ERROR_FILE_NOT_FOUND in error), a regular file, or anything else.
enum class Standing { Nothing, RegularFile, Folder, Other, Unknown };
Standing standingAt(const QString& path, unsigned long& error)
{
    const int descriptor = openWindowsFile(path, Links::Opened, error);
    if (descriptor < 0)
        return error == ERROR_FILE_NOT_FOUND ? Standing::Nothing : Standing::Unknown;
    const WindowsFileKind kind = windowsFileKind(descriptor);
    ::close(descriptor);
    switch (kind) {
    case WindowsFileKind::RegularFile:
        return Standing::RegularFile;
    case WindowsFileKind::Folder:
        return Standing::Folder;
    default:
        return Standing::Other;
    }
}

void removeStrayTemporaries(const QString& path)
{
    const QFileInfo info(path);
    WIN32_FIND_DATAW found = {};
    const QString pattern = QDir::toNativeSeparators(path) + u".*"_s;
    const HANDLE search = ::FindFirstFileW(wide(pattern), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString entry = QString::fromWCharArray(found.cFileName);
        if (!isTemporaryOf(entry, info.fileName()) ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            continue;
        // A save in progress holds its file open without sharing its deletion, so this fails
        // for it and removes only what an interrupted save left.
        ::DeleteFileW(wide(QDir::toNativeSeparators(info.dir().filePath(entry))));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

void tell(QString* problem, const QString& why)
{
    if (problem)
        *problem = why;
}

} // namespace

struct FileReplacement::State {
    QString path;
    QString temporaryPath;
    bool replacing = false;
    int temporary = -1;
    QFile device;

    ~State()
    {
        closeTemporary();
        if (!temporaryPath.isEmpty())
            ::DeleteFileW(wide(temporaryPath));
    }

    bool closeTemporary()
    {
        if (temporary < 0)
            return true;
        device.close();
        const bool closed = ::close(temporary) == 0;
        temporary = -1;
        return closed;
    }
};

std::unique_ptr<FileReplacement> FileReplacement::begin(const QString& path, QString* problem)
{
    const auto refused = [problem](const QString& why) {
        tell(problem, why);
        return std::unique_ptr<FileReplacement>();
    };
    if (path.isEmpty())
        return refused(qt_error_string(ERROR_FILE_NOT_FOUND));
    if (path.endsWith(u'/') || path.endsWith(u'\\'))
        return refused(u"Is a directory"_s);
    auto state = std::make_unique<State>();
    state->path = QDir::toNativeSeparators(path);
    unsigned long error = 0;
    switch (standingAt(state->path, error)) {
    case Standing::Nothing:
        break;
    case Standing::RegularFile:
        state->replacing = true;
        break;
    case Standing::Folder:
        return refused(u"Is a directory"_s);
    case Standing::Other:
        return refused(u"not a regular file of your own"_s);
    case Standing::Unknown:
        return refused(qt_error_string(int(error)));
    }
    for (int tries = 0; tries < temporaryNameTries && state->temporary < 0; ++tries) {
        const QString candidate = temporaryNameFor(state->path);
        // Not shared for deletion while it is written, so that another run's clean-up leaves it.
        const HANDLE handle = ::CreateFileW(wide(candidate), GENERIC_WRITE, FILE_SHARE_READ,
                                            nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            if (::GetLastError() == ERROR_FILE_EXISTS)
                continue;
            return refused(qt_error_string(int(::GetLastError())));
        }
        state->temporary = _open_osfhandle(intptr_t(handle), _O_WRONLY | _O_BINARY);
        if (state->temporary < 0) {
            ::CloseHandle(handle);
            ::DeleteFileW(wide(candidate));
            return refused(qt_error_string(ERROR_TOO_MANY_OPEN_FILES));
        }
        state->temporaryPath = candidate;
    }
    if (state->temporary < 0)
        return refused(qt_error_string(ERROR_FILE_EXISTS));
    return std::unique_ptr<FileReplacement>(new FileReplacement(std::move(state)));
}

std::unique_ptr<FileReplacement> FileReplacement::beginNamed(const QByteArray& name,
                                                             QString* problem)
{
    return begin(QString::fromUtf8(name), problem);
}

std::unique_ptr<QFile> FileReplacement::openCurrent(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    unsigned long error = 0;
    const int descriptor = openWindowsFile(QDir::toNativeSeparators(path), Links::Opened, error);
    if (descriptor < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (windowsFileKind(descriptor) != WindowsFileKind::RegularFile ||
        !file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return nullptr;
    }
    return file;
}

bool FileReplacement::write(const QByteArray& bytes)
{
    if (!isOpen())
        return false;
    if (device().write(bytes) == bytes.size())
        return true;
    discard();
    return false;
}

QIODevice& FileReplacement::device()
{
    if (!state->device.isOpen())
        state->device.open(state->temporary, QIODevice::WriteOnly | QIODevice::Unbuffered,
                           QFileDevice::DontCloseHandle);
    return state->device;
}

// Windows ends a console program without a signal a handler could clean up after; the next save
// removes what such a run left.
void FileReplacement::removeOnTermination() {}

void FileReplacement::discard()
{
    state.reset();
}

bool FileReplacement::commit(QString* problem)
{
    if (!isOpen()) {
        tell(problem, u"the new content was not written"_s);
        return false;
    }
    const auto failed = [this, problem](unsigned long error) {
        tell(problem, qt_error_string(int(error)));
        discard();
        return false;
    };
    // The content reaches the disk before the name does.
    if (!::FlushFileBuffers(HANDLE(_get_osfhandle(state->temporary))))
        return failed(::GetLastError());
    if (!state->closeTemporary())
        return failed(ERROR_WRITE_FAULT);
    // What stands there now is checked again: a link or a device put in the file's place
    // meanwhile is refused, not replaced.
    unsigned long error = 0;
    const Standing now = standingAt(state->path, error);
    bool placed = false;
    if (now == Standing::RegularFile) {
        placed = ::ReplaceFileW(wide(state->path), wide(state->temporaryPath), nullptr,
                                REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
    } else if (now == Standing::Nothing && !state->replacing) {
        placed =
            ::MoveFileExW(wide(state->temporaryPath), wide(state->path), MOVEFILE_WRITE_THROUGH);
    } else {
        tell(problem, u"not a regular file of your own"_s);
        discard();
        return false;
    }
    if (!placed)
        return failed(::GetLastError());
    state->temporaryPath.clear();
    removeStrayTemporaries(state->path);
    state.reset();
    return true;
}

#endif

FileReplacement::FileReplacement(std::unique_ptr<State> next)
    : state(std::move(next))
{
}

FileReplacement::~FileReplacement() = default;

bool FileReplacement::isOpen() const
{
    return state != nullptr;
}
