#pragma once

#include <QString>

#include <optional>

// Files on Windows by their wide-character names, as descriptors QFile can take. Built on
// Windows alone: what the other system does with open() and fstat().

// A file opened by its name for reading, without waiting on anything: a named pipe or a device
// is opened as itself, to be refused by its kind. With Links::Opened a link (a reparse point) is
// opened itself rather than what it leads to. -1 and the system's error code in error where it
// cannot be opened.
enum class Links { Followed, Opened };
int openWindowsFile(const QString& path, Links links, unsigned long& error);

enum class WindowsFileKind { RegularFile, Folder, Link, Other };
// What the descriptor holds: a file on a disk, a folder, a link (a reparse point), or anything
// else (a console, a device, a pipe).
WindowsFileKind windowsFileKind(int descriptor);

// Where the file lives: the volume's serial number and the file's index on it, the pair that
// tells one file from another whatever name reached it.
struct WindowsFileIdentity {
    unsigned long volume = 0;
    unsigned long long index = 0;
    bool operator==(const WindowsFileIdentity&) const = default;
};
std::optional<WindowsFileIdentity> windowsFileIdentity(int descriptor);

// True when the descriptor is a console, where text can move the cursor or clear the screen.
bool isWindowsConsole(int descriptor);
