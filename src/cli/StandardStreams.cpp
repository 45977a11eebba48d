/*
 * Opens the process's three standard descriptors as QFile devices. Input is a plain file, while
 * each output is first created by outputFile, which on Windows picks a ConsoleFile for a console,
 * and is then opened on its descriptor. Writes to a ConsoleFile arrive in writeData, which turns
 * the UTF-8 into UTF-16 for the console.
 */
#include "cli/StandardStreams.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include "core/WindowsFiles.h"

#include <QStringDecoder>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN

// A console, written as text through WriteConsoleW: the UTF-8 the program writes is decoded as
// it comes, a character cut between two writes included.
class ConsoleFile : public QFile {
public:
    using QFile::QFile;

protected:
    // Reports the full byte length even when the bytes end inside a character: the decoder holds
    // that part for the next call, so the caller must not send it again.
    qint64 writeData(const char* data, qint64 length) override
    {
        const QString text = decoder.decode(QByteArrayView(data, length));
        const auto* characters = reinterpret_cast<const wchar_t*>(text.utf16());
        qsizetype left = text.size();
        const HANDLE console = HANDLE(_get_osfhandle(handle()));
        while (left > 0) {
            DWORD written = 0;
            // In pieces the console takes at once whatever its buffer.
            const DWORD piece = DWORD(std::min<qsizetype>(left, 8192));
            // The console may take less than the piece, so the loop advances by what was written;
            // taking nothing counts as failure, or the loop might never end.
            if (!::WriteConsoleW(console, characters, piece, &written, nullptr) || written == 0) {
                setErrorString(qt_error_string(int(::GetLastError())));
                return -1;
            }
            characters += written;
            left -= written;
        }
        return length;
    }

private:
    // Lives as long as the file because it carries the bytes of an unfinished character from one
    // write to the next.
    QStringDecoder decoder{QStringConverter::Utf8};
};

std::unique_ptr<QFile> outputFile(int descriptor)
{
    _setmode(descriptor, _O_BINARY);
    if (isWindowsConsole(descriptor))
        return std::make_unique<ConsoleFile>();
    return std::make_unique<QFile>();
}

#else

std::unique_ptr<QFile> outputFile(int)
{
    return std::make_unique<QFile>();
}

#endif

std::unique_ptr<QFile> opened(std::unique_ptr<QFile> file, int descriptor, QIODevice::OpenMode mode)
{
    file->open(descriptor, mode);
    return file;
}

} // namespace

StandardStreams::StandardStreams()
{
#ifdef Q_OS_WIN
    // Text mode would turn CR LF into LF and end the input at a Ctrl+Z byte.
    _setmode(fileno(stdin), _O_BINARY);
#endif
    in = opened(std::make_unique<QFile>(), fileno(stdin), QIODevice::ReadOnly);
    out = opened(outputFile(fileno(stdout)), fileno(stdout),
                 QIODevice::WriteOnly | QIODevice::Unbuffered);
    err = opened(outputFile(fileno(stderr)), fileno(stderr),
                 QIODevice::WriteOnly | QIODevice::Unbuffered);
}

StandardStreams::~StandardStreams() = default;
