/*
 * Checks how preference values are stored, read back and replaced on disk, both through the
 * SmartPrefClass stream with its status codes and through saveWindowPosition() and
 * readWindowPosition(), which report failure by a beep and by an empty optional. Before a row
 * runs, init() points the environment at the test folder and empties it. The row then puts a file,
 * link, pipe or folder in place, runs the call and compares raw bytes, a snapshot of the folder
 * and the beep counter. The order matters: setup, snapshot, call, comparison. Rows that need
 * rights or system features not present are skipped.
 */
#include "BeepCount.h"
#include "NotOnWindows.h"
#include "TestEnvironment.h"

#include "core/BinaryStream.h"
#include "core/PreferencesFolder.h"
#include "core/SmartPrefClass.h"
#include "core/WindowPositionStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>
#include <bit>
#include <functional>
#include <limits>
#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// What a stored number outside the int range is expected to read as: int32Max above it, int32Min
// below it or for a value that is not a number.
constexpr int int32Min = std::numeric_limits<int>::min();
constexpr int int32Max = std::numeric_limits<int>::max();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Built from the test folder and the literal name rather than taken from preferenceFileItem(), so
// that fileItemIsInPreferencesFolder() compares two separate results.
QString prefFile()
{
    return clcr::test::preferencesFolder() + u"/Varnel15初期設定"_s;
}

// The eight bytes of value, most significant first, built here rather than by the code under test.
QByteArray bigEndian(double value)
{
    // Takes over the bit pattern unchanged, so that negative zero, infinity and values that are
    // not numbers reach the file with their exact bits.
    const auto bits = std::bit_cast<quint64>(value);
    QByteArray bytes;
    // The shift starts at 56, so the byte with the sign goes first: 120.0 has the pattern
    // 405e000000000000 and gives 40, 5e and six zero bytes, whatever the machine's own byte order.
    for (int shift = 56; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((bits >> shift) & 0xFF));
    return bytes;
}

// A failed check in here returns from this function only: the failure is recorded, but the calling
// test goes on with its next statement.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // Opening for writing cuts the old content off, and the destructor flushes and closes, so the
    // bytes are in the file before the caller runs the code under test.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives a marker text instead of an empty array, so that a missing
// file does not compare equal to an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}

// The names in folder, hidden ones too.
QStringList entriesOf(const QString& folder)
{
    // System brings in pipes, devices and dangling links, which would otherwise be left out. QDir
    // sorts by name unless told otherwise, so two listings of an unchanged folder are equal.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

// Everything under path, so that any change there shows: names, owners and permissions, the
// contents of files, the targets of links (never followed), and on Unix each entry's type and
// device number.
QByteArray snapshot(const QString& path)
{
    const QFileInfo info(path);
    QByteArray result = path.toUtf8() + ' ' + QByteArray::number(info.ownerId()) + ' ' +
                        QByteArray::number(int(info.permissions()), 16);
#ifdef Q_OS_UNIX
    // lstat() looks at a link itself, where stat() would report its target. The mode it gives
    // includes the file type, so a pipe replaced by a plain file with the same permissions still
    // changes the result.
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0)
        result += ' ' + QByteArray::number(status.st_mode, 8) + ' ' +
                  QByteArray::number(quint64(status.st_rdev));
#endif
    // Tested before isFile() and isDir(), since those answer for a link's target: in another order
    // a link to a folder would be walked into and a link to a file read.
    if (info.isSymLink())
        return result + " -> " + info.symLinkTarget().toUtf8() + '\n';
    if (info.isFile())
        return result + ": " + fileBytes(path).toHex() + '\n';
    // A pipe, a device or a path that does not exist ends here. Its content is not read, as
    // opening a pipe for reading would wait for a writer.
    if (!info.isDir())
        return result + '\n';
    result += "/\n";
    // Entries go in with their full path, so a snapshot can be compared only with another one of
    // the same path.
    for (const QString& name : entriesOf(path))
        result += snapshot(path + u'/' + name);
    return result;
}

// The variables belong to the whole process and stay set after the test that changed them, until
// init() sets them again for the next row.
void setConfigHome(const QString& path)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
    // Windows' application-data folder.
    qputenv("APPDATA", QDir::toNativeSeparators(path).toLocal8Bit());
}

using StreamCall = std::function<QVariant(SmartPrefClass&, int&)>;

// One SmartPrefClass method with what it must give when the object has no stream: the status left
// in its int argument and the value returned. Methods that return nothing yield an invalid
// QVariant, so the test can treat them like the others.
struct MethodCase {
    const char* name;
    StreamCall call;
    int statusWithoutStream;
    QVariant resultWithoutStream;
};

// Reads and writes report 2 without a stream, closing reports 3. The test rows carry an index into
// this array and look the case up again, so entries can be added here without touching the test.
const MethodCase methodCases[] = {
    {"WriteSmartPrefByInteger",
     [](SmartPrefClass& p, int& s) {
         p.WriteSmartPrefByInteger(s, 7);
         return QVariant();
     },
     2, QVariant()},
    {"WriteSmartPrefByBoolean",
     [](SmartPrefClass& p, int& s) {
         p.WriteSmartPrefByBoolean(s, true);
         return QVariant();
     },
     2, QVariant()},
    {"WriteSmartPrefByString",
     [](SmartPrefClass& p, int& s) {
         p.WriteSmartPrefByString(s, u"x"_s);
         return QVariant();
     },
     2, QVariant()},
    {"ReadSmartPrefByInteger",
     [](SmartPrefClass& p, int& s) { return QVariant(p.ReadSmartPrefByInteger(s)); }, 2,
     QVariant(0)},
    {"ReadSmartPrefByBoolean",
     [](SmartPrefClass& p, int& s) { return QVariant(p.ReadSmartPrefByBoolean(s)); }, 2,
     QVariant(false)},
    {"ReadSmartPrefByString",
     [](SmartPrefClass& p, int& s) { return QVariant(p.ReadSmartPrefByString(s)); }, 2,
     QVariant(QString())},
    {"CloseSmartPref",
     [](SmartPrefClass& p, int& s) {
         p.CloseSmartPref(s);
         return QVariant();
     },
     3, QVariant()},
};

#ifdef Q_OS_UNIX
// While it lives, no file of this process can grow beyond limit bytes: a write past it fails as
// on a full disk, with the signal that would end the process ignored.
class FileSizeLimit {
public:
    // The limit covers the test's own log too if that goes to a file, so an object of this class
    // should live around the code under test and no longer.
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Ignored before the limit is lowered: by default the signal ends the process at the first
        // write past the limit, while ignored it lets the write fail with an error.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        // Lowers the soft limit only. The hard limit stays as it was, so the destructor may raise
        // the soft one again without special rights.
        limited.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first and the signal handler second, so that there is no moment with
        // the limit in force and the signal able to end the process.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would lift the limit when the first of the two objects dies, while the other should
    // still hold it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

// How many descriptors of this process refer to path (Linux exposes them under /proc).
int openDescriptorsOf(const QString& path)
{
    // The entries under /proc/self/fd name the file at the end of any links, so path is resolved
    // to the same form before the comparison.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    // The folder also lists terminals, sockets and the descriptor of this listing itself. They
    // stay out of the count because their targets differ.
    QDirIterator descriptors(u"/proc/self/fd"_s, QDir::System | QDir::Files);
    while (descriptors.hasNext())
        count += QFileInfo(descriptors.next()).symLinkTarget() == target ? 1 : 0;
    return count;
}

// The bytes of path as system calls take them. The pointer from constData() lasts no longer than
// the array, so it is used within the same expression or the array is kept in a variable.
QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// A user other than this process's, to own what the save must leave alone.
uid_t otherUser()
{
    // The number need not belong to an existing account, since lchown() takes it as it is.
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

// Gives path, or the link itself, to another user; false where this process may not.
bool giveToOtherUser(const QString& path)
{
    // lchown() changes a link itself and not what it leads to, and a group of -1 leaves the group
    // alone. For a user other than root the result is false without an attempt, and the callers
    // skip their row.
    return ::geteuid() == 0 && ::lchown(encoded(path).constData(), otherUser(), gid_t(-1)) == 0;
}

// stat() follows links, so this is the mode of the file at their end. The mask drops the file type
// and keeps the permission bits, written in octal: a plain file with mode 0600 gives "600".
QString modeOf(const QString& path)
{
    struct stat status = {};
    if (::stat(encoded(path).constData(), &status) != 0)
        return u"<none>"_s;
    return QString::number(status.st_mode & 07777, 8);
}
#endif

#ifdef Q_OS_LINUX
// Where the kernel says the thread waits: "wait_for_partner" while it opens a named pipe that no
// one writes.
QByteArray waitChannelOf(pid_t thread)
{
    // The path names one of this process's own threads. Where the entry cannot be opened, for
    // instance because the thread has ended, the result is empty and so does not match
    // waitingForAWriter.
    QFile channel(u"/proc/self/task/%1/wchan"_s.arg(thread));
    return channel.open(QIODevice::ReadOnly) ? channel.readAll() : QByteArray();
}

// Compared with the whole of the kernel's answer. A kernel that uses another name is noticed in
// the trial that starts linkSwappedToANamedPipeNeitherHangsNorRedirects(), and the test is
// skipped.
constexpr QByteArrayView waitingForAWriter = "wait_for_partner";

// The kernel's own number for the thread, which is the name of its folder under /proc/self/task.
pid_t currentThread()
{
    return pid_t(::syscall(SYS_gettid));
}

// Lets a thread that waits to open the pipe for reading go on, as a writer coming would.
void releaseReaders(const QByteArray& pipe)
{
    // With O_NONBLOCK this open fails at once when there is no reader, instead of waiting for one.
    // When it succeeds, the reader's waiting open returns, and the close without a write gives
    // that reader the end of the file.
    const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
}
#endif

} // namespace

// Qt Test calls a _data slot once before init() runs for its first row, so a file made there would
// be gone when the test starts. The rows therefore name a situation through the enums below, and
// the switch in the test builds it on disk.
class TestPrefs : public QObject {
    Q_OBJECT
public:
    // What stands under the preference file's name when the position is read. OtherUsersLink and
    // LinkToOtherUsersFile are opposites: in the first the link belongs to another user and the
    // file to this one, in the second the other way round.
    enum class Stored {
        File,
        Nothing,
        Directory,
        UnreadableFile,
        DanglingLink,
        NamedPipe,
        LinkToOwnFile,
        OtherUsersFile,
        LinkToOtherUsersFile,
        OtherUsersLink,
        LinkToNamedPipe
    };
    Q_ENUM(Stored)
    enum class Obstacle { ConfigHomeIsFile, ConfigHomeUnderFile, FileNameIsFolder, ReadOnlyFolder };
    Q_ENUM(Obstacle)
    enum class Ending { Closed, Released, WindowPositionSave };
    Q_ENUM(Ending)
    enum class Kind { Integer, Boolean, String };
    Q_ENUM(Kind)
    // What stands where the save would write, and how the preference file's name leads there.
    enum class Thing { OwnFile, OtherUsersFile, CharacterDevice, NamedPipe, Nothing, Folder };
    Q_ENUM(Thing)
    enum class Way { Directly, Link, RelativeLink, TwoLinks, OtherUsersLink };
    Q_ENUM(Way)
    enum class Stray { File, Folder, Link, OtherUsersFile, LockedFile };
    Q_ENUM(Stray)

private Q_SLOTS:
    void init();

    void fileItemIsInPreferencesFolder();

    void positionIsStoredAsTwoBigEndianDoubles_data();
    void positionIsStoredAsTwoBigEndianDoubles();
    void valuesAreWrittenInOrderWithoutFraming();

    void readsStoredValues_data();
    void readsStoredValues();
    void stringsRoundTrip_data();
    void stringsRoundTrip();

    void methodsWithoutStream_data();
    void methodsWithoutStream();
    void closedStreamStaysHeld();

    void readingBadFiles_data();
    void readingBadFiles();
    void releasedReadStreamClosesFile();
    void linkSwappedToANamedPipeNeitherHangsNorRedirects();

    void saveCreatesMissingFolder();
    void saveInProgressLeavesOldFile();
    void releasedWriteStreamIsSaved();
    void saveThatCannotBeMade_data();
    void saveThatCannotBeMade();
    void folderWithoutAnAbsoluteConfigHome_data();
    void folderWithoutAnAbsoluteConfigHome();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void savedFileCanBeReadAgain_data();
    void savedFileCanBeReadAgain();

    void saveThroughASymbolicLink_data();
    void saveThroughASymbolicLink();
    void strayTemporariesGoAtTheNextSave_data();
    void strayTemporariesGoAtTheNextSave();
    void undecodableFolderIsNoFolder_data();
    void undecodableFolderIsNoFolder();

private:
    static QVariant read(SmartPrefClass& pref, Kind kind, int& status);
};

// Picks the read method for a kind, so that one test body covers the three of them. The QVariant
// takes its type from the method's return type, which the comparison with a default value in
// readsStoredValues() builds on.
QVariant TestPrefs::read(SmartPrefClass& pref, Kind kind, int& status)
{
    switch (kind) {
    case Kind::Integer:
        return pref.ReadSmartPrefByInteger(status);
    case Kind::Boolean:
        return pref.ReadSmartPrefByBoolean(status);
    case Kind::String:
        return pref.ReadSmartPrefByString(status);
    }
    return {};
}

// Runs before each row, so that files, links and modes left by one row cannot decide the result of
// the next.
void TestPrefs::init()
{
    // An entry with a third text concerns a single row, and that text repeats the row's name from
    // its _data slot: whoever renames the row has to change it here as well.
    clcr::test::skipWhereNotApplicable({
        {"readingBadFiles", "Windows files have no mode that refuses their owner the reading",
         "unreadable file"},
        {"readingBadFiles", "Qt makes a link on Windows as a .lnk shortcut, a plain file",
         "dangling symbolic link"},
        {"folderWithoutAnAbsoluteConfigHome",
         "XDG_CONFIG_HOME and HOME are Linux's; Windows' folder is the application-data one"},
    });
    // Needed each time, because several tests point the variables at a scratch folder that is
    // deleted when they end, or remove one of them.
    setConfigHome(clcr::test::preferencesFolder());
    QDir folder(clcr::test::preferencesFolder());
    // Also succeeds when the folder does not exist yet, and takes links away without following
    // them. The "." below is the folder's own path, so mkpath() makes it anew, empty.
    QVERIFY(folder.removeRecursively());
    QVERIFY(folder.mkpath(u"."_s));
}

// The other tests place their files by prefFile(), so if the two paths differ here, failures
// further down follow from it.
void TestPrefs::fileItemIsInPreferencesFolder()
{
    QCOMPARE(getPreferencesFolder(), clcr::test::preferencesFolder());
    QCOMPARE(preferenceFileItem(), prefFile());
}

void TestPrefs::positionIsStoredAsTwoBigEndianDoubles_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QByteArray>("oldFile");
    QTest::addColumn<QByteArray>("expected");

    // 120 is 1.875 × 2^6: the exponent field is 1023 + 6, or 405 in hexadecimal, and the fraction
    // .875 gives the digit e. In the same way 45 is 1.40625 × 2^5 and gives 404 followed by 68.
    QTest::newRow("first save") << QPoint(120, 45) << QByteArray()
                                << QByteArray::fromHex("405e000000000000"
                                                       "4046800000000000");
    // The sign is the topmost bit: 30 would start with 403e, and -30 starts with c03e.
    QTest::newRow("negative position") << QPoint(-30, -12) << QByteArray()
                                       << QByteArray::fromHex("c03e000000000000"
                                                              "c028000000000000");
    // A double holds 53 significant bits, so both ends of the int range are stored exactly and
    // come back unchanged.
    QTest::newRow("32-bit limits") << QPoint(int32Min, int32Max) << QByteArray()
                                   << QByteArray::fromHex("c1e0000000000000"
                                                          "41dfffffffc00000");
    // The old file has 40 bytes and the new one 16, so writing over it in place would leave 24 old
    // bytes at the end.
    QTest::newRow("over a longer old file") << QPoint(120, 45) << QByteArray(40, '\x7f')
                                            << QByteArray::fromHex("405e000000000000"
                                                                   "4046800000000000");
}

void TestPrefs::positionIsStoredAsTwoBigEndianDoubles()
{
    QFETCH(QPoint, position);
    QFETCH(QByteArray, oldFile);
    QFETCH(QByteArray, expected);
    // An empty oldFile means that there is no file at all, not a file without content.
    if (!oldFile.isEmpty())
        writeFile(prefFile(), oldFile);
    // Earlier tests have beeped too, so it is the change across the save that counts and not the
    // number itself.
    const int beeps = clcr::test::beepCount();

    saveWindowPosition(position);

    QCOMPARE(fileBytes(prefFile()), expected);
    const std::optional<QPoint> restored = readWindowPosition();
    QVERIFY(restored.has_value());
    QCOMPARE(*restored, position);
    QCOMPARE(clcr::test::beepCount(), beeps);
}

// Sends mixed values through one file. Nothing in it marks where a value starts or which type it
// has, so the reader must ask for the same types in the order in which they were written.
void TestPrefs::valuesAreWrittenInOrderWithoutFraming()
{
    // A value that no call here is expected to leave, so a method that does not set its status is
    // noticed.
    int status = -1;
    {
        SmartPrefClass pref;
        pref.CreateSmartPref(status, prefFile(), u"pref"_s);
        QCOMPARE(status, 0);
        QVERIFY(pref.B());
        pref.WriteSmartPrefByInteger(status, 120);
        pref.WriteSmartPrefByBoolean(status, true);
        pref.WriteSmartPrefByString(status, u"abc"_s);
        pref.WriteSmartPrefByBoolean(status, false);
        pref.WriteSmartPrefByInteger(status, -1);
        QCOMPARE(status, 0);
        pref.CloseSmartPref(status);
        QCOMPARE(status, 0);
    }
    // In order: 120, true, "abc" after its length byte 3, false and -1, which makes 8 + 1 + 4 + 1
    // + 8 = 22 bytes.
    QCOMPARE(fileBytes(prefFile()), QByteArray::fromHex("405e000000000000"
                                                        "01"
                                                        "03616263"
                                                        "00"
                                                        "bff0000000000000"));

    // A second object reads the file back, so the values can come from the disk alone and not from
    // anything the writer still holds.
    SmartPrefClass pref;
    pref.OpenSmartPref(status, prefFile());
    QCOMPARE(status, 0);
    QCOMPARE(pref.ReadSmartPrefByInteger(status), 120);
    QCOMPARE(pref.ReadSmartPrefByBoolean(status), true);
    QCOMPARE(pref.ReadSmartPrefByString(status), u"abc"_s);
    QCOMPARE(pref.ReadSmartPrefByBoolean(status), false);
    QCOMPARE(pref.ReadSmartPrefByInteger(status), -1);
    QCOMPARE(status, 0);
}

void TestPrefs::readsStoredValues_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QVariant>("expected");

    // Reading drops the fraction toward zero and holds the result within the int range: 99.9 gives
    // 99, -99.9 gives -99, 1e12 gives 2147483647. A plain cast would be undefined for the values
    // outside the range and for one that is not a number.
    const struct {
        const char* name;
        double stored;
        int expected;
    } integers[] = {
        {"positive fraction truncates", 99.9, 99},
        {"negative fraction truncates toward zero", -99.9, -99},
        {"negative zero", -0.0, 0},
        {"far above the range", 1e12, int32Max},
        {"far below the range", -1e12, int32Min},
        {"not a number", notANumber, int32Min},
        {"infinity", inf, int32Max},
        {"minus infinity", -inf, int32Min},
        {"largest 32-bit integer", 2147483647.0, int32Max},
        {"fraction above the largest", 2147483647.75, int32Max},
        {"just beyond the largest", 2147483648.0, int32Max},
        {"smallest 32-bit integer", -2147483648.0, int32Min},
        {"fraction below the smallest truncates into the range", -2147483648.75, int32Min},
        {"just beyond the smallest", -2147483649.0, int32Min},
    };
    for (const auto& row : integers)
        QTest::newRow(row.name) << bigEndian(row.stored) << Kind::Integer << QVariant(row.expected);
    // Seven of the eight bytes are not taken for part of a number: the result is 0, the same as at
    // the end of the file.
    QTest::newRow("integer in a 7-byte file")
        << bigEndian(120.0).left(7) << Kind::Integer << QVariant(0);
    QTest::newRow("integer at the end of the file") << QByteArray() << Kind::Integer << QVariant(0);

    // Just the byte 1 counts as true. The bytes 2 and 255, which a C++ conversion to bool would
    // make true, read as false.
    QTest::newRow("byte 1 is true") << QByteArray("\x01", 1) << Kind::Boolean << QVariant(true);
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // and leave an empty array.
    QTest::newRow("byte 0 is false") << QByteArray("\x00", 1) << Kind::Boolean << QVariant(false);
    QTest::newRow("byte 2 is false") << QByteArray("\x02", 1) << Kind::Boolean << QVariant(false);
    QTest::newRow("byte 255 is false") << QByteArray("\xff", 1) << Kind::Boolean << QVariant(false);
    QTest::newRow("Boolean at the end of the file")
        << QByteArray() << Kind::Boolean << QVariant(false);

    // The literal is split because a hexadecimal escape takes in as many digits as follow, and a,
    // b and c are such digits.
    QTest::newRow("ASCII string") << QByteArray("\x03"
                                                "abc")
                                  << Kind::String << QVariant(u"abc"_s);
    // The length byte counts UTF-8 bytes and not characters: two characters of three bytes each
    // make 6.
    QTest::newRow("UTF-8 string") << QByteArray("\x06"
                                                "\xe5\x88\x9d\xe6\x9c\x9f")
                                  << Kind::String << QVariant(u"初期"_s);
    QTest::newRow("empty string") << QByteArray("\x00", 1) << Kind::String << QVariant(QString());
    // The length byte promises 5 bytes and 3 follow. The result is an empty string, not the part
    // that is there.
    QTest::newRow("string longer than the file") << QByteArray("\x05"
                                                               "abc")
                                                 << Kind::String << QVariant(QString());
    QTest::newRow("string at the end of the file")
        << QByteArray() << Kind::String << QVariant(QString());
}

void TestPrefs::readsStoredValues()
{
    QFETCH(QByteArray, stored);
    QFETCH(Kind, kind);
    QFETCH(QVariant, expected);
    writeFile(prefFile(), stored);

    SmartPrefClass pref;
    int status = -1;
    pref.OpenSmartPref(status, prefFile());
    QCOMPARE(status, 0);
    // Set back so that the 0 checked below comes from the read and not from the opening before it.
    status = -1;
    QCOMPARE(read(pref, kind, status), expected);
    QCOMPARE(status, 0);

    // Past the value the stream is at the end: the end-of-file value, still with status 0.
    status = -1;
    const QVariant atEnd = read(pref, kind, status);
    // A QVariant made from a type alone holds that type's default value: 0, false or an empty
    // string.
    QCOMPARE(atEnd, QVariant(expected.metaType()));
    QCOMPARE(status, 0);
}

void TestPrefs::stringsRoundTrip_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("stored");

    QTest::newRow("ASCII") << u"Varnel"_s << u"Varnel"_s;
    QTest::newRow("Japanese") << u"初期設定"_s << u"初期設定"_s;
    QTest::newRow("empty") << QString() << QString();
    // 255 is the highest length that one byte can tell, so this is the longest text stored whole.
    QTest::newRow("255 bytes exactly") << QString(255, u'a') << QString(255, u'a');
    QTest::newRow("too long ASCII is cut at 255 bytes") << QString(300, u'a') << QString(255, u'a');
    // 1 + 3 × 100 bytes; 255 would fall inside the 85th character, so 84 of them remain.
    QTest::newRow("too long Japanese is cut before a split character")
        << u'a' + QString(100, u'設') << u'a' + QString(84, u'設');
    // Four bytes each (surrogate pairs in UTF-16): 63 fit in 252 bytes.
    QTest::newRow("too long emoji is cut before a split character")
        << QString(u"😀"_s).repeated(70) << QString(u"😀"_s).repeated(63);
}

void TestPrefs::stringsRoundTrip()
{
    QFETCH(QString, written);
    QFETCH(QString, stored);
    int status = -1;
    {
        // CloseSmartPref() is not called: the save is completed when the object goes at the end of
        // this scope, before the bytes are compared.
        SmartPrefClass pref;
        pref.CreateSmartPref(status, prefFile(), u"pref"_s);
        pref.WriteSmartPrefByString(status, written);
        QCOMPARE(status, 0);
    }
    const QByteArray text = stored.toUtf8();
    // The conversion to char keeps the low eight bits, so 255 becomes the byte ff. The rows keep
    // the stored text within 255 bytes, beyond which the length would wrap.
    QCOMPARE(fileBytes(prefFile()), char(text.size()) + text);

    SmartPrefClass pref;
    pref.OpenSmartPref(status, prefFile());
    QCOMPARE(pref.ReadSmartPrefByString(status), stored);
    QCOMPARE(status, 0);
}

void TestPrefs::methodsWithoutStream_data()
{
    // An empty path in this column or the next means that the call is not made for that row.
    QTest::addColumn<QString>("openedFile");
    QTest::addColumn<QString>("createdFile");
    QTest::addColumn<int>("method");

    const QString missing = clcr::test::preferencesFolder() + u"/missing"_s;
    // A file cannot be made inside a plain file.
    const QString impossible = prefFile() + u"/inside"_s;
    const struct {
        const char* name;
        QString opened;
        QString created;
    } states[] = {
        {"new object", QString(), QString()},
        {"after opening a missing file", missing, QString()},
        {"after a failed create", QString(), impossible},
    };
    // Combines each state with each entry of methodCases: three states and seven methods make 21
    // rows.
    for (const auto& state : states) {
        for (int method = 0; method < int(std::size(methodCases)); ++method) {
            QTest::addRow("%s, %s", state.name, methodCases[method].name)
                << state.opened << state.created << method;
        }
    }
}

// Brings an object into a state without a stream and calls one method on it, which must report its
// status and leave the folder alone. On the way there, opening a missing file reports 2 and a
// create that fails reports 1.
void TestPrefs::methodsWithoutStream()
{
    QFETCH(QString, openedFile);
    QFETCH(QString, createdFile);
    QFETCH(int, method);
    // Makes the preference file a plain file, which is why nothing can be created beneath it, and
    // gives the snapshot old content to watch over.
    writeFile(prefFile(), "old");
    // Taken before the open and create calls, so that a temporary file left by a failed create
    // would show as well.
    const QByteArray before = snapshot(clcr::test::preferencesFolder());

    SmartPrefClass pref;
    int status = -1;
    if (!openedFile.isEmpty()) {
        pref.OpenSmartPref(status, openedFile);
        QCOMPARE(status, 2);
    }
    if (!createdFile.isEmpty()) {
        pref.CreateSmartPref(status, createdFile, u"pref"_s);
        QCOMPARE(status, 1);
    }
    QVERIFY(!pref.B());

    const MethodCase& tested = methodCases[method];
    // A failed open has already left 2, the very value that reads and writes must report, so
    // without this line a method that does not touch the status would pass.
    status = -1;
    QCOMPARE(tested.call(pref, status), tested.resultWithoutStream);
    QCOMPARE(status, tested.statusWithoutStream);
    QCOMPARE(snapshot(clcr::test::preferencesFolder()), before);
}

// A closed stream differs from none at all: writing and closing again report 0 here, where
// methodsWithoutStream() expects 2 and 3.
void TestPrefs::closedStreamStaysHeld()
{
    writeFile(prefFile(), bigEndian(120.0));
    const int beeps = clcr::test::beepCount();
    SmartPrefClass pref;
    int status = -1;
    pref.CreateSmartPref(status, prefFile(), u"pref"_s);
    pref.WriteSmartPrefByInteger(status, 45);
    pref.CloseSmartPref(status);
    QCOMPARE(status, 0);
    QVERIFY(pref.B());
    QVERIFY(!pref.B()->isOpen());

    // The stream is closed but still held: the status says so, nothing more is written.
    status = -1;
    pref.WriteSmartPrefByInteger(status, 99);
    QCOMPARE(status, 0);
    status = -1;
    pref.CloseSmartPref(status);
    QCOMPARE(status, 0);
    // The later 99 goes nowhere: the file keeps the 45 that the first close put in place.
    QCOMPARE(fileBytes(prefFile()), bigEndian(45.0));
    QCOMPARE(clcr::test::beepCount(), beeps);
}

void TestPrefs::readingBadFiles_data()
{
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QPoint>("position");

    const QByteArray left = bigEndian(120.0);
    const QByteArray top = bigEndian(45.0);
    QTest::newRow("missing file") << Stored::Nothing << QByteArray() << false << QPoint();
    // A file shorter than a position is no position: the window takes its default place.
    QTest::newRow("empty file") << Stored::File << QByteArray() << false << QPoint();
    // The missing top would read as 0 at the end of the file, so (120, 0) could pass for a stored
    // place. The expected answer is no position at all.
    QTest::newRow("8 bytes: left only") << Stored::File << left << false << QPoint();
    QTest::newRow("15 bytes: top cut short")
        << Stored::File << left + top.left(7) << false << QPoint();
    QTest::newRow("16 bytes exactly") << Stored::File << left + top << true << QPoint(120, 45);
    QTest::newRow("24 bytes: the rest is ignored")
        << Stored::File << left + top + bigEndian(7.0) << true << QPoint(120, 45);
    // Eight bytes ff form a value that is not a number, which reads as the lowest int.
    QTest::newRow("bytes that are not numbers")
        << Stored::File << QByteArray(16, '\xff') << true << QPoint(int32Min, int32Min);
    // Each half is the text "garbage!", whose first bytes 67 61 give a positive number near 2^631,
    // so both coordinates end at the upper limit.
    QTest::newRow("text") << Stored::File << QByteArray("garbage!garbage!") << true
                          << QPoint(int32Max, int32Max);
    QTest::newRow("directory of that name")
        << Stored::Directory << QByteArray() << false << QPoint();
    QTest::newRow("unreadable file") << Stored::UnreadableFile << left + top << false << QPoint();
    QTest::newRow("dangling symbolic link")
        << Stored::DanglingLink << QByteArray() << false << QPoint();
    QTest::newRow("named pipe") << Stored::NamedPipe << QByteArray() << false << QPoint();
    // What is read is what a save would replace: the user's own file, also through the user's own
    // links, and nothing else.
    QTest::newRow("link to the user's own file")
        << Stored::LinkToOwnFile << left + top << true << QPoint(120, 45);
    QTest::newRow("another user's file")
        << Stored::OtherUsersFile << left + top << false << QPoint();
    QTest::newRow("link to another user's file")
        << Stored::LinkToOtherUsersFile << left + top << false << QPoint();
    QTest::newRow("another user's link to the user's own file")
        << Stored::OtherUsersLink << left + top << false << QPoint();
    QTest::newRow("link to a named pipe")
        << Stored::LinkToNamedPipe << QByteArray() << false << QPoint();
}

void TestPrefs::readingBadFiles()
{
    QFETCH(Stored, stored);
    QFETCH(QByteArray, content);
    QFETCH(bool, opens);
    QFETCH(QPoint, position);

    switch (stored) {
    case Stored::Nothing:
        break;
    case Stored::File:
        writeFile(prefFile(), content);
        break;
    case Stored::Directory:
        QVERIFY(QDir().mkpath(prefFile()));
        break;
    case Stored::UnreadableFile: {
        writeFile(prefFile(), content);
        QVERIFY(QFile::setPermissions(prefFile(), {}));
        // Opening is tried for real, because a process with enough rights reads the file whatever
        // its permission bits say.
        QFile probe(prefFile());
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("permission bits do not stop this process from reading (running as root)");
        break;
    }
    case Stored::DanglingLink:
        // The link exists while its target is not created, so opening the name fails although the
        // name is there.
        QVERIFY(QFile::link(clcr::test::preferencesFolder() + u"/nowhere"_s, prefFile()));
        break;
    case Stored::NamedPipe:
#ifdef Q_OS_UNIX
        // A plain open for reading would wait here for a writer that does not come, and the row
        // would not end.
        QCOMPARE(mkfifo(QFile::encodeName(prefFile()).constData(), 0600), 0);
#else
        QSKIP("named pipes are a POSIX matter");
#endif
        break;
    case Stored::LinkToOwnFile:
    case Stored::OtherUsersFile:
    case Stored::LinkToOtherUsersFile:
    case Stored::OtherUsersLink:
    case Stored::LinkToNamedPipe: {
#ifdef Q_OS_UNIX
        // These five cases share their setup. With direct set, the content stands under the
        // preference name itself; otherwise it stands in target and the preference name is a link
        // to it.
        const QString target = clcr::test::preferencesFolder() + u"/target"_s;
        const bool direct = stored == Stored::OtherUsersFile;
        if (stored == Stored::LinkToNamedPipe)
            QCOMPARE(::mkfifo(encoded(target).constData(), 0600), 0);
        else
            writeFile(direct ? prefFile() : target, content);
        if (!direct)
            QVERIFY(QFile::link(target, prefFile()));
        const bool givenAway = stored == Stored::OtherUsersFile ||
                               stored == Stored::LinkToOtherUsersFile ||
                               stored == Stored::OtherUsersLink;
        // Ownership changes last, once file and link are in place. For OtherUsersLink it is the
        // link that is given away, since giveToOtherUser() does not follow it, and the file behind
        // it stays the user's own.
        const QString given = stored == Stored::LinkToOtherUsersFile ? target : prefFile();
        if (givenAway && !giveToOtherUser(given))
            QSKIP("only root can give a file or a link to another user");
#else
        QSKIP("owners and links are a POSIX matter");
#endif
        break;
    }
    }

    const std::optional<QPoint> restored = readWindowPosition();
    QCOMPARE(restored.has_value(), opens);
    if (opens)
        QCOMPARE(*restored, position);
}

// Destroying the object without CloseSmartPref() must close the file it was reading. The count of
// 1 while it is open shows that the counting works, which gives the 0 afterwards its meaning.
void TestPrefs::releasedReadStreamClosesFile()
{
#ifdef Q_OS_LINUX
    writeFile(prefFile(), bigEndian(120.0));
    {
        SmartPrefClass pref;
        int status = -1;
        pref.OpenSmartPref(status, prefFile());
        QCOMPARE(status, 0);
        QCOMPARE(openDescriptorsOf(prefFile()), 1);
    }
    QCOMPARE(openDescriptorsOf(prefFile()), 0);
#else
    QSKIP("open descriptors are counted through /proc");
#endif
}

// Tests the time between looking where the name leads and opening it. This thread reads the
// position, a second keeps changing the link, and a third watches whether this one is stuck on the
// pipe. A read may give the file's position or none, but must not wait and must not give anything
// else.
void TestPrefs::linkSwappedToANamedPipeNeitherHangsNorRedirects()
{
#ifdef Q_OS_LINUX
    const QString folder = clcr::test::preferencesFolder();
    const QByteArray pipe = encoded(folder + u"/pipe"_s);
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    // The one place that holds (120, 45), so a read with that result came from this file.
    writeFile(folder + u"/real"_s, bigEndian(120.0) + bigEndian(45.0));

    {
        // A thread that opens the pipe waits there, and the kernel must say so, or a hang below
        // would go unseen (and never end).
        std::atomic<pid_t> opener = 0;
        std::thread waiting([&] {
            // Told before the open, since the thread can no longer tell anything once it waits.
            opener = currentThread();
            const int reader = ::open(pipe.constData(), O_RDONLY);
            if (reader >= 0)
                ::close(reader);
        });
        bool seen = false;
        // Up to 500 looks, 10 ms apart, so the trial gives up after about five seconds. While
        // opener is 0 the thread has not started and there is nothing to ask the kernel about.
        for (int look = 0; look < 500 && !seen; ++look) {
            seen = opener != 0 && waitChannelOf(opener) == waitingForAWriter;
            if (!seen)
                QTest::qSleep(10);
        }
        // Done whether or not the waiting was seen, because join() does not return while the
        // thread still waits on the pipe.
        releaseReaders(pipe);
        waiting.join();
        // Skipping leaves the function, so the thread is joined first: destroying a thread that is
        // still joinable ends the program.
        if (!seen)
            QSKIP("this kernel does not tell where a thread waits");
    }

    // The name is swapped, again and again, between a link to the file and a link to the pipe,
    // while the position is read; a read that waits on the pipe is counted and let go.
    const pid_t reading = currentThread();
    // Stops both helper threads. It and the counter are atomic because several threads use them
    // without a lock.
    std::atomic<bool> done = false;
    std::atomic<int> hangs = 0;
    std::thread swapper([&] {
        // Each new link is made under a second name and renamed over the preference name. rename()
        // replaces in one step, so after the first swap the name leads to the file or to the pipe
        // with no gap in between.
        const QByteArray name = encoded(prefFile());
        const QByteArray staged = encoded(folder + u"/staged"_s);
        // Even rounds lead to the file and odd ones to the pipe. The targets are relative and so
        // are looked up in the folder that holds the link.
        for (int swap = 0; !done; ++swap) {
            ::symlink(swap % 2 == 0 ? "real" : "pipe", staged.constData());
            ::rename(staged.constData(), name.constData());
        }
    });
    // If the reading thread waits on the pipe it cannot report that itself. This one counts the
    // wait and lets it go, so that such a case ends in a failed check and not in a test that
    // hangs.
    std::thread watcher([&] {
        while (!done) {
            if (waitChannelOf(reading) == waitingForAWriter) {
                ++hangs;
                releaseReaders(pipe);
            }
        }
    });
    // The loop makes at least 2000 reads and goes on, up to 1000000, while either of these two
    // counters is still 0.
    int positions = 0;
    int nothing = 0;
    QList<QPoint> others;
    // Until both ends of the link were met, however seldom the swapping thread gets to run.
    for (int read = 0; read < 2000 || ((positions == 0 || nothing == 0) && read < 1000000);
         ++read) {
        const std::optional<QPoint> position = readWindowPosition();
        if (!position)
            ++nothing;
        else if (*position == QPoint(120, 45))
            ++positions;
        else
            others.append(*position);
    }
    // Both threads run until they see this flag. They are joined before the checks, because a
    // failed check returns at once and would leave them running on variables that are gone.
    done = true;
    swapper.join();
    watcher.join();

    QCOMPARE(hangs.load(), 0);
    // Nothing but the file's own position, or none.
    QCOMPARE(others, QList<QPoint>());
    // Both ends of the link were met.
    QVERIFY(positions > 0);
    QVERIFY(nothing > 0);
#else
    QSKIP("where a thread waits is told through Linux's /proc");
#endif
}

void TestPrefs::saveCreatesMissingFolder()
{
    QTemporaryDir scratch;
    // Neither new nor config exists, so the save has to make more than one level of folders.
    const QString folder = scratch.path() + u"/new/config"_s;
    setConfigHome(folder);
    const int beeps = clcr::test::beepCount();

    saveWindowPosition(QPoint(120, 45));

    // The path is spelled out because prefFile() leads to the test folder and not to this scratch
    // one.
    QCOMPARE(fileBytes(folder + u"/Varnel15初期設定"_s), bigEndian(120.0) + bigEndian(45.0));
    QCOMPARE(clcr::test::beepCount(), beeps);
}

// Written values must not reach the file under its own name until the stream is closed. A save
// broken off before that point therefore leaves the old position whole and readable.
void TestPrefs::saveInProgressLeavesOldFile()
{
    const QByteArray old = bigEndian(7.0) + bigEndian(8.0);
    writeFile(prefFile(), old);
    SmartPrefClass pref;
    int status = -1;
    pref.CreateSmartPref(status, prefFile(), u"pref"_s);
    QCOMPARE(status, 0);
    pref.WriteSmartPrefByInteger(status, 120);
    pref.WriteSmartPrefByInteger(status, 45);
    QCOMPARE(fileBytes(prefFile()), old);

    pref.CloseSmartPref(status);
    QCOMPARE(fileBytes(prefFile()), bigEndian(120.0) + bigEndian(45.0));
}

// Letting the object go must complete the save just as CloseSmartPref() does, without a beep.
void TestPrefs::releasedWriteStreamIsSaved()
{
    writeFile(prefFile(), bigEndian(7.0) + bigEndian(8.0));
    const int beeps = clcr::test::beepCount();
    {
        SmartPrefClass pref;
        int status = -1;
        pref.CreateSmartPref(status, prefFile(), u"pref"_s);
        pref.WriteSmartPrefByInteger(status, 120);
        pref.WriteSmartPrefByInteger(status, 45);
    }
    QCOMPARE(fileBytes(prefFile()), bigEndian(120.0) + bigEndian(45.0));
    // Hidden names are listed too, so a temporary file left beside the saved one would make the
    // list longer.
    QCOMPARE(QDir(clcr::test::preferencesFolder())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"Varnel15初期設定"_s});
    QCOMPARE(clcr::test::beepCount(), beeps);
}

void TestPrefs::saveThatCannotBeMade_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::newRow("config home is a plain file") << Obstacle::ConfigHomeIsFile;
    QTest::newRow("config home lies under a plain file") << Obstacle::ConfigHomeUnderFile;
    QTest::newRow("preference file name is a folder") << Obstacle::FileNameIsFolder;
    QTest::newRow("folder is read-only") << Obstacle::ReadOnlyFolder;
}

// Whatever stands in the way, the save must beep exactly once and leave the scratch folder as it
// was.
void TestPrefs::saveThatCannotBeMade()
{
    QFETCH(Obstacle, obstacle);
    QTemporaryDir scratch;
    const QString plainFile = scratch.path() + u"/plain"_s;
    const QString folder = scratch.path() + u"/config"_s;
    const QString file = folder + u"/Varnel15初期設定"_s;
    writeFile(plainFile, "not a folder");
    QVERIFY(QDir().mkpath(folder));
    // Declared after scratch and so run before its destructor, also when a check or a skip returns
    // early. Without the write permission back, the folder's content could not be deleted.
    const auto restorePermissions = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    switch (obstacle) {
    case Obstacle::ConfigHomeIsFile:
        setConfigHome(plainFile);
        break;
    case Obstacle::ConfigHomeUnderFile:
        setConfigHome(plainFile + u"/config"_s);
        break;
    case Obstacle::FileNameIsFolder:
        setConfigHome(folder);
        // With a file inside, the folder cannot be replaced by renaming a file over it, and the
        // snapshot would show if its content were touched.
        QVERIFY(QDir().mkpath(file));
        writeFile(file + u"/inside"_s, "kept");
        break;
    case Obstacle::ReadOnlyFolder: {
        setConfigHome(folder);
        writeFile(file, bigEndian(7.0) + bigEndian(8.0));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // If this open succeeds it leaves a file behind, but the row is then skipped before the
        // snapshot is taken.
        QFile probe(folder + u"/probe"_s);
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("permission bits do not stop this process from writing (running as root); "
                  "the plain-file rows make the save fail instead");
        break;
    }
    }
    // Covers the whole scratch folder, so that a temporary file or a new folder left by the failed
    // attempt shows, as well as a change to the old file.
    const QByteArray before = snapshot(scratch.path());
    const int beeps = clcr::test::beepCount();

    saveWindowPosition(QPoint(120, 45));

    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    QCOMPARE(snapshot(scratch.path()), before);
}

void TestPrefs::folderWithoutAnAbsoluteConfigHome_data()
{
    // An empty value stands for a variable that is not set.
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QString>("folder");
    QTest::newRow("home only") << QByteArray("/home/someone") << QByteArray()
                               << u"/home/someone/.config"_s;
    QTest::newRow("relative config home is ignored")
        << QByteArray("/home/someone") << QByteArray("config") << u"/home/someone/.config"_s;
    // An empty result stands for no folder, and the second half of the test then checks what
    // reading and saving do with it.
    QTest::newRow("no home") << QByteArray() << QByteArray() << QString();
    QTest::newRow("no home and a relative config home")
        << QByteArray() << QByteArray("config") << QString();
    QTest::newRow("relative home") << QByteArray("someone") << QByteArray() << QString();
}

void TestPrefs::folderWithoutAnAbsoluteConfigHome()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, configHome);
    QFETCH(QString, folder);
    // init() does not set HOME, so the guard has to put it back, also when a check returns early.
    const QByteArray realHome = qgetenv("HOME");
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", realHome); });
    for (const auto& [name, value] : {std::pair{"HOME", home}, {"XDG_CONFIG_HOME", configHome}}) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QCOMPARE(getPreferencesFolder(), folder);
    // Rows that yield a folder stop here: they compare the path and write nothing under
    // /home/someone.
    if (!folder.isEmpty())
        return;

    // Without a folder nothing is read, and the save beeps rather than land in the working
    // folder or in the root folder's "/.config".
    const QString rootFile = u"/.config/Varnel15初期設定"_s;
    // The machine may already have such a file, so the test checks that its presence does not
    // change, not that it is missing.
    const bool rootFileExisted = QFileInfo::exists(rootFile);
    QTemporaryDir workingFolder;
    const QString previousWorkingFolder = QDir::currentPath();
    // Declared after workingFolder and so run first: the process leaves the folder before it is
    // deleted.
    const auto restoreWorkingFolder = qScopeGuard([&] { QDir::setCurrent(previousWorkingFolder); });
    // An empty working folder makes a file saved under a relative path visible in the last check.
    QVERIFY(QDir::setCurrent(workingFolder.path()));
    const int beeps = clcr::test::beepCount();
    QCOMPARE(preferenceFileItem(), QString());
    QCOMPARE(readWindowPosition(), std::nullopt);
    saveWindowPosition(QPoint(120, 45));
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    QCOMPARE(QFileInfo::exists(rootFile), rootFileExisted);
    QVERIFY(QDir(workingFolder.path()).isEmpty());
}

void TestPrefs::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::newRow("stream closed") << Ending::Closed;
    QTest::newRow("stream released without closing") << Ending::Released;
    QTest::newRow("window position save") << Ending::WindowPositionSave;
}

// However the stream ends, a save whose writes fail must beep once, keep the old file and leave no
// temporary one.
void TestPrefs::failedWriteKeepsOldFile()
{
#ifdef Q_OS_UNIX
    QFETCH(Ending, ending);
    const QByteArray old = bigEndian(7.0) + bigEndian(8.0);
    // The old file and the snapshot come before the limit, under which this write would fail too.
    writeFile(prefFile(), old);
    const QByteArray before = snapshot(clcr::test::preferencesFolder());
    const int beeps = clcr::test::beepCount();
    int status = -1;
    {
        // Nothing can be written, as on a full disk; the limit is lifted before anything is
        // checked.
        const FileSizeLimit fullDisk(0);
        if (ending == Ending::WindowPositionSave) {
            saveWindowPosition(QPoint(120, 45));
        } else {
            // Lives inside the scope of fullDisk and is destroyed before it, so that in the
            // Released row the save made at destruction still meets the limit.
            SmartPrefClass pref;
            pref.CreateSmartPref(status, prefFile(), u"pref"_s);
            pref.WriteSmartPrefByInteger(status, 120);
            pref.WriteSmartPrefByInteger(status, 45);
            if (ending == Ending::Closed)
                pref.CloseSmartPref(status);
        }
    }
    // One beep for the whole save, although two values were written and, in the Closed row, the
    // object is destroyed after a close that failed.
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    QCOMPARE(snapshot(clcr::test::preferencesFolder()), before);
#else
    QSKIP("the full disk is simulated with a POSIX file size limit");
#endif
}

void TestPrefs::savedFileCanBeReadAgain_data()
{
    // An old mode of -1 stands for no old file.
    QTest::addColumn<int>("oldMode");
    QTest::addColumn<int>("creationMask");
    QTest::addColumn<int>("newMode");

    // The owner's reading and writing are added to the old mode and the rest is kept: 0000 becomes
    // 0600, 0444 becomes 0644, and 0640 has both already.
    QTest::newRow("the user's own file at mode 000") << 0000 << 0022 << 0600;
    QTest::newRow("readable by its owner only") << 0400 << 0022 << 0600;
    QTest::newRow("read-only for everyone") << 0444 << 0022 << 0644;
    QTest::newRow("the group's reading kept") << 0640 << 0022 << 0640;
    // A new file follows the mask, except that its owner can still read and write it: 0777 takes
    // everything away and leaves 0600, while 0022 takes writing from group and others and leaves
    // 0644.
    QTest::newRow("a new file under a mask that takes every right") << -1 << 0777 << 0600;
    QTest::newRow("a new file under the usual mask") << -1 << 0022 << 0644;
}

void TestPrefs::savedFileCanBeReadAgain()
{
#ifdef Q_OS_UNIX
    QFETCH(int, oldMode);
    QFETCH(int, creationMask);
    QFETCH(int, newMode);
    if (oldMode >= 0) {
        writeFile(prefFile(), bigEndian(7.0) + bigEndian(8.0));
        // chmod() is not subject to the mask, so the old file has exactly the mode of the row.
        QCOMPARE(::chmod(encoded(prefFile()).constData(), mode_t(oldMode)), 0);
    }
    const int beeps = clcr::test::beepCount();

    // The mask holds for the whole process, so it is put back right after the save, before a
    // failed check can return.
    const mode_t previousMask = ::umask(mode_t(creationMask));
    saveWindowPosition(QPoint(120, 45));
    ::umask(previousMask);

    QCOMPARE(clcr::test::beepCount(), beeps);
    QCOMPARE(modeOf(prefFile()), QString::number(newMode, 8));
    // The purpose of the mode rules: a position saved in a file that its owner cannot read would
    // not be found at the next start.
    QCOMPARE(readWindowPosition(), std::optional(QPoint(120, 45)));
#else
    QSKIP("file modes are a POSIX matter");
#endif
}

void TestPrefs::saveThroughASymbolicLink_data()
{
    QTest::addColumn<Thing>("thing");
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("saved");

    // Three rows save, those where a plain file of the user's own is reached through the user's
    // own links. The others must beep and change nothing.
    QTest::newRow("link to the user's own file") << Thing::OwnFile << Way::Link << true;
    QTest::newRow("relative link to the user's own file")
        << Thing::OwnFile << Way::RelativeLink << true;
    QTest::newRow("two links to the user's own file") << Thing::OwnFile << Way::TwoLinks << true;
    QTest::newRow("another user's link to the user's own file")
        << Thing::OwnFile << Way::OtherUsersLink << false;
    QTest::newRow("link to another user's file") << Thing::OtherUsersFile << Way::Link << false;
    QTest::newRow("link to a character device") << Thing::CharacterDevice << Way::Link << false;
    QTest::newRow("link to a named pipe") << Thing::NamedPipe << Way::Link << false;
    // Not the same as a missing file: where the name is a link to nothing, no file may be created
    // at the place it points to.
    QTest::newRow("dangling link") << Thing::Nothing << Way::Link << false;
    QTest::newRow("link to a folder") << Thing::Folder << Way::Link << false;
    QTest::newRow("another user's file under the name itself")
        << Thing::OtherUsersFile << Way::Directly << false;
    QTest::newRow("a character device under the name itself")
        << Thing::CharacterDevice << Way::Directly << false;
    QTest::newRow("a named pipe under the name itself")
        << Thing::NamedPipe << Way::Directly << false;
}

void TestPrefs::saveThroughASymbolicLink()
{
#ifdef Q_OS_UNIX
    QFETCH(Thing, thing);
    QFETCH(Way, way);
    QFETCH(bool, saved);
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(u"config"_s);
    const QString elsewhere = scratch.filePath(u"elsewhere"_s);
    const QString name = folder + u"/Varnel15初期設定"_s;
    // Reached through a link, the target stands in a folder of its own, so the checks can tell in
    // which of the two folders something was left behind.
    const QString target = way == Way::Directly ? name : elsewhere + u"/target"_s;
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(elsewhere));
    setConfigHome(folder);

    const QByteArray old = bigEndian(7.0) + bigEndian(8.0);
    switch (thing) {
    case Thing::OwnFile:
        writeFile(target, old);
        // The new file keeps the access the old one had.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
        break;
    case Thing::OtherUsersFile:
        writeFile(target, old);
        if (!giveToOtherUser(target))
            QSKIP("only root can give a file to another user");
        break;
    case Thing::CharacterDevice:
        if (::geteuid() != 0 ||
            ::mknod(encoded(target).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root, and a system that lets root make one");
        break;
    case Thing::NamedPipe:
        QCOMPARE(::mkfifo(encoded(target).constData(), 0600), 0);
        break;
    case Thing::Nothing:
        break;
    case Thing::Folder:
        QVERIFY(QDir().mkpath(target));
        writeFile(target + u"/inside"_s, "kept");
        break;
    }
    switch (way) {
    case Way::Directly:
        break;
    case Way::Link:
    case Way::OtherUsersLink:
        // QFile::link() does not need the target to exist, which the dangling row depends on.
        QVERIFY(QFile::link(target, name));
        if (way == Way::OtherUsersLink && !giveToOtherUser(name))
            QSKIP("only root can give a link to another user");
        break;
    case Way::RelativeLink:
        // A relative target is looked up from the folder that holds the link, so this leads from
        // config to elsewhere/target whatever the working folder is.
        QCOMPARE(::symlink("../elsewhere/target", encoded(name).constData()), 0);
        break;
    case Way::TwoLinks:
        QVERIFY(QFile::link(target, elsewhere + u"/middle"_s));
        QVERIFY(QFile::link(elsewhere + u"/middle"_s, name));
        break;
    }
    const QByteArray before = snapshot(scratch.path());
    const QFileInfo oldTarget(target);
    const int beeps = clcr::test::beepCount();

    saveWindowPosition(QPoint(120, 45));

    if (!saved) {
        QCOMPARE(clcr::test::beepCount(), beeps + 1);
        QCOMPARE(snapshot(scratch.path()), before);
        return;
    }
    QCOMPARE(clcr::test::beepCount(), beeps);
    // Read through target and not through name, to show that the new content arrived at the far
    // end of the links.
    QCOMPARE(fileBytes(target), bigEndian(120.0) + bigEndian(45.0));
    const QFileInfo newTarget(target);
    QVERIFY(newTarget.isFile() && !newTarget.isSymLink());
    QCOMPARE(newTarget.ownerId(), oldTarget.ownerId());
    QCOMPARE(newTarget.permissions(), oldTarget.permissions());
    // The links stay as they were, and no temporary file is left in either folder.
    QVERIFY(QFileInfo(name).isSymLink());
    QCOMPARE(QFileInfo(name).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
    QCOMPARE(entriesOf(folder), QStringList{u"Varnel15初期設定"_s});
    // The second link stands beside the target in the TwoLinks row and must still be there after
    // the save.
    const QStringList besideTarget =
        way == Way::TwoLinks ? QStringList{u"middle"_s, u"target"_s} : QStringList{u"target"_s};
    QCOMPARE(entriesOf(elsewhere), besideTarget);
#else
    QSKIP("symbolic links, owners and device nodes are a POSIX matter");
#endif
}

void TestPrefs::strayTemporariesGoAtTheNextSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Stray>("stray");
    QTest::addColumn<bool>("removed");

    const QString file = u"Varnel15初期設定"_s;
    // A leftover is recognised by the preference file's name, a dot and exactly six letters of
    // either case. The first group of rows changes one part of that pattern at a time. The last
    // four keep a fitting name and change what stands under it.
    QTest::newRow("an interrupted save's temporary file")
        << file + u".QwErTy"_s << Stray::File << true;
    QTest::newRow("lower-case letters") << file + u".qwerty"_s << Stray::File << true;
    QTest::newRow("digits are no temporary name") << file + u".ab12ef"_s << Stray::File << false;
    QTest::newRow("five letters") << file + u".abcde"_s << Stray::File << false;
    QTest::newRow("seven letters") << file + u".abcdefg"_s << Stray::File << false;
    QTest::newRow("no dot") << file + u"Qwerty"_s << Stray::File << false;
    QTest::newRow("another file's temporary name") << u"Other.QwErTy"_s << Stray::File << false;
    QTest::newRow("a folder of that name") << file + u".QwErTy"_s << Stray::Folder << false;
    QTest::newRow("a link of that name") << file + u".QwErTy"_s << Stray::Link << false;
    QTest::newRow("another user's file of that name")
        << file + u".QwErTy"_s << Stray::OtherUsersFile << false;
    QTest::newRow("the file of a save in progress")
        << file + u".QwErTy"_s << Stray::LockedFile << false;
}

void TestPrefs::strayTemporariesGoAtTheNextSave()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, name);
    QFETCH(Stray, stray);
    QFETCH(bool, removed);
    const QString folder = clcr::test::preferencesFolder();
    const QString path = folder + u'/' + name;
    const QString linkTarget = folder + u"/kept"_s;
    // Declared outside the switch so that it stays open during the save: closing it would give up
    // the lock taken in the LockedFile case.
    QFile locked(path);
    switch (stray) {
    case Stray::File:
        writeFile(path, bigEndian(120.0));
        break;
    case Stray::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Stray::Link:
        writeFile(linkTarget, "kept");
        QVERIFY(QFile::link(linkTarget, path));
        break;
    case Stray::OtherUsersFile:
        writeFile(path, bigEndian(120.0));
        if (!giveToOtherUser(path))
            QSKIP("only root can give a file to another user");
        break;
    case Stray::LockedFile:
        QVERIFY(locked.open(QIODevice::WriteOnly));
        // Such a lock belongs to this one opening of the file, so code that opens the file anew
        // meets it even within the same process.
        QCOMPARE(::flock(locked.handle(), LOCK_EX | LOCK_NB), 0);
        break;
    }
    // Taken of this one entry and not of the folder, since the preference file beside it is meant
    // to change.
    const QByteArray before = snapshot(path);
    const int beeps = clcr::test::beepCount();

    saveWindowPosition(QPoint(120, 45));

    QCOMPARE(clcr::test::beepCount(), beeps);
    // The save itself must succeed whether the entry beside it is removed or left alone.
    QCOMPARE(fileBytes(prefFile()), bigEndian(120.0) + bigEndian(45.0));
    if (removed) {
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(entriesOf(folder), QStringList{u"Varnel15初期設定"_s});
    } else {
        QCOMPARE(snapshot(path), before);
    }
    // The snapshot of a link records where it points and not what is there, so the target's
    // content is checked separately.
    if (stray == Stray::Link)
        QCOMPARE(fileBytes(linkTarget), QByteArray("kept"));
#else
    QSKIP("owners and locks are a POSIX matter");
#endif
}

void TestPrefs::undecodableFolderIsNoFolder_data()
{
    // Appended to a scratch folder; an empty value stands for a variable that is not set.
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QByteArray>("home");

    // The bytes ff and fe occur nowhere in UTF-8.
    QTest::newRow("config home not UTF-8") << QByteArray("/conf\xff\xfeig") << QByteArray("/home");
    // The bytes c0 af are a two-byte form of the slash, which UTF-8 forbids; taken as one, they
    // would add a folder level. The literal is split so that the b is not read as part of the
    // escape.
    QTest::newRow("config home with an overlong slash") << QByteArray("/a\xc0\xaf"
                                                                      "b")
                                                        << QByteArray("/home");
    // The bytes ed a0 80 would give the surrogate d800, which is half of a UTF-16 pair and no
    // character of its own.
    QTest::newRow("config home with an encoded surrogate")
        << QByteArray("/\xed\xa0\x80") << QByteArray("/home");
    // With no config home set, the folder depends on HOME, and the byte f8 in it cannot start a
    // UTF-8 character.
    QTest::newRow("home not UTF-8, no config home") << QByteArray() << QByteArray("/h\xf8me");
}

void TestPrefs::undecodableFolderIsNoFolder()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QFETCH(QByteArray, configHome);
    QFETCH(QByteArray, home);
    QTemporaryDir scratch;
    const QByteArray base = encoded(scratch.path());
    const QByteArray realHome = qgetenv("HOME");
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", realHome); });
    // In the rows with a config home this HOME is readable, so falling back to it would show. A
    // relative config home is passed over in favour of HOME, but one that cannot be decoded must
    // give no folder at all.
    qputenv("HOME", base + home);
    if (configHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", base + configHome);
    const int beeps = clcr::test::beepCount();

    // A path decoded from those bytes would name another folder: there is none, nothing is read
    // and the save beeps, writing nowhere.
    QCOMPARE(getPreferencesFolder(), QString());
    QCOMPARE(readWindowPosition(), std::nullopt);
    saveWindowPosition(QPoint(120, 45));
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    // The scratch folder started empty, so a file or folder made under any reading of those bytes
    // within it would show here.
    QCOMPARE(entriesOf(scratch.path()), QStringList());
#else
    QSKIP("the folder comes from the environment only on Linux");
#endif
}

CLCR_CORE_TEST_MAIN(TestPrefs)
#include "tst_prefs.moc"
