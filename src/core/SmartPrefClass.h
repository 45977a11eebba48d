#pragma once

#include <QString>

#include <memory>

class BinaryStream;

// Creates, writes, opens and reads the preference file through one binary stream. Every method
// reports through the status it takes first and sets it before it returns; the status of a write
// or read tells only whether a stream is held, so a read at the end of the file still reports
// Done. An object is made for one use and closes its stream when it is released.
class SmartPrefClass {
public:
    static constexpr int Done = 0;
    // Set by CreateSmartPref; the system has beeped.
    static constexpr int CannotCreate = 1;
    // Set by OpenSmartPref when the file is missing or unreadable.
    static constexpr int CannotOpen = 2;
    // Set by the writes and reads when no stream is held: nothing was written or read.
    static constexpr int NoStream = 2;
    // Set by CloseSmartPref when no stream is held.
    static constexpr int NothingToClose = 3;

    SmartPrefClass();
    // A stream still open is closed as CloseSmartPref would close it.
    ~SmartPrefClass();
    SmartPrefClass(const SmartPrefClass&) = delete;
    SmartPrefClass& operator=(const SmartPrefClass&) = delete;

    // A new file replaces the old one only when the stream is closed after every write went
    // through; until then, and after a failed save, the old file stays as it was. The file's
    // folder is made when it is missing. fileType names the registered file type the file is
    // created under; only systems with file type codes record it.
    void CreateSmartPref(int& status, const QString& file, const QString& fileType);
    void OpenSmartPref(int& status, const QString& file);

    void WriteSmartPrefByInteger(int& status, int value);
    void WriteSmartPrefByBoolean(int& status, bool value);
    void WriteSmartPrefByString(int& status, const QString& value);

    // The stored double truncated toward zero; beyond the 32-bit range the nearest limit, and
    // -2147483648 for a value that is not a number. 0 at the end of the file.
    int ReadSmartPrefByInteger(int& status);
    // True only for the byte 1.
    bool ReadSmartPrefByBoolean(int& status);
    QString ReadSmartPrefByString(int& status);

    // Closing a written stream is what saves the file; when that fails the system beeps, once for
    // the save, and the old file stays whole.
    void CloseSmartPref(int& status);

    // The stream of the file being written or read; null until a create or open succeeds, kept
    // after closing.
    BinaryStream* B() const { return stream.get(); }

private:
    // Replaces the stream, first closing the one held.
    void holdStream(std::unique_ptr<BinaryStream> next);
    void closeStream();

    std::unique_ptr<BinaryStream> stream;
};
