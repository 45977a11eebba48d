/*
 * Opens Windows files as C descriptors and answers questions about a descriptor by going back to
 * the system handle beneath it. openWindowsFile turns a path into a descriptor, which the caller
 * then owns and can pass to the other functions. Those functions keep no state and leave the
 * descriptor open.
 */
#include "core/WindowsFiles.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// The handle still belongs to the descriptor, so callers here must not close it. A descriptor that
// is not open gives INVALID_HANDLE_VALUE, which each caller tests for.
HANDLE handleOf(int descriptor)
{
    return HANDLE(_get_osfhandle(descriptor));
}

} // namespace

int openWindowsFile(const QString& path, Links links, unsigned long& error)
{
    // A folder can be opened only with backup semantics; it is then told by its kind.
    const HANDLE handle = ::CreateFileW(
        reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | (links == Links::Opened ? FILE_FLAG_OPEN_REPARSE_POINT : 0),
        nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // Read at once, before another system call can replace it.
        error = ::GetLastError();
        return -1;
    }
    // On success the descriptor takes over the handle, and closing the descriptor closes both. On
    // failure the handle is still ours to close.
    const int descriptor = _open_osfhandle(intptr_t(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        // _open_osfhandle reports through errno and not GetLastError, so the system code is
        // supplied here.
        error = ERROR_TOO_MANY_OPEN_FILES;
        ::CloseHandle(handle);
    }
    return descriptor;
}

WindowsFileKind windowsFileKind(int descriptor)
{
    const HANDLE handle = handleOf(descriptor);
    if (handle == INVALID_HANDLE_VALUE || ::GetFileType(handle) != FILE_TYPE_DISK)
        return WindowsFileKind::Other;
    BY_HANDLE_FILE_INFORMATION information = {};
    if (!::GetFileInformationByHandle(handle, &information))
        return WindowsFileKind::Other;
    // Tested before the folder attribute: a junction or a link to a folder carries both, and would
    // otherwise be told as a folder.
    if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return WindowsFileKind::Link;
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return WindowsFileKind::Folder;
    return WindowsFileKind::RegularFile;
}

std::optional<WindowsFileIdentity> windowsFileIdentity(int descriptor)
{
    const HANDLE handle = handleOf(descriptor);
    BY_HANDLE_FILE_INFORMATION information = {};
    if (handle == INVALID_HANDLE_VALUE || ::GetFileType(handle) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(handle, &information))
        return std::nullopt;
    // The high half is widened before the shift, which would overflow 32 bits: high 1 and low 2
    // give 4294967298.
    return WindowsFileIdentity{information.dwVolumeSerialNumber,
                               (quint64(information.nFileIndexHigh) << 32) |
                                   information.nFileIndexLow};
}

bool isWindowsConsole(int descriptor)
{
    DWORD mode = 0;
    const HANDLE handle = handleOf(descriptor);
    // GetConsoleMode succeeds on console handles alone, so its success is the answer and the mode
    // itself is not used.
    return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode);
}
