#include "TestEnvironment.h"

#include "core/FileReplacement.h"
#include "core/WindowsFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <io.h>
#include <windows.h>

using namespace Qt::StringLiterals;

// Files on Windows as the program opens and replaces them: by wide names, only regular files,
// never a device, a folder or a link in the file's place, replaced in one step.
class WindowsFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replacedInOneStepUnderAJapaneseName();
    void devicesAndFoldersAreRefused_data();
    void devicesAndFoldersAreRefused();
    void linkInTheFilesPlaceIsRefused();
    void oneFileByTwoNamesIsTheSameFile();

private:
    QTemporaryDir folder;
};

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}

bool replace(const QString& path, const QByteArray& bytes, QString* problem = nullptr)
{
    const std::unique_ptr<FileReplacement> replacement = FileReplacement::begin(path, problem);
    return replacement && replacement->write(bytes) && replacement->commit(problem);
}

} // namespace

void WindowsFilesTest::replacedInOneStepUnderAJapaneseName()
{
    const QString path = folder.filePath(u"患者の表.csv"_s);
    QVERIFY(replace(path, "first\n"));
    QCOMPARE(contentOf(path), QByteArray("first\n"));
    QVERIFY(replace(path, "second\n"));
    QCOMPARE(contentOf(path), QByteArray("second\n"));
    // A replacement that is not committed leaves the file as it was, and nothing beside it.
    {
        const std::unique_ptr<FileReplacement> replacement = FileReplacement::begin(path);
        QVERIFY(replacement);
        QVERIFY(replacement->write("never\n"));
    }
    QCOMPARE(contentOf(path), QByteArray("second\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"患者の表.csv"_s});
    const std::unique_ptr<QFile> current = FileReplacement::openCurrent(path);
    QVERIFY(current);
    QCOMPARE(current->readAll(), QByteArray("second\n"));
}

void WindowsFilesTest::devicesAndFoldersAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("the console") << u"CON"_s;
    QTest::newRow("the null device") << u"NUL"_s;
    QTest::newRow("a serial port's name in a folder") << folder.filePath(u"COM1"_s);
    QTest::newRow("a folder") << folder.path();
}

void WindowsFilesTest::devicesAndFoldersAreRefused()
{
    QFETCH(QString, path);
    QString problem;
    QVERIFY(!FileReplacement::begin(path, &problem));
    QVERIFY(!problem.isEmpty());
    QVERIFY(!FileReplacement::openCurrent(path));
}

void WindowsFilesTest::linkInTheFilesPlaceIsRefused()
{
    const QString target = folder.filePath(u"target"_s);
    const QString link = folder.filePath(u"link"_s);
    QVERIFY(replace(target, "kept\n"));
    if (!::CreateSymbolicLinkW(
            reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(link).utf16()),
            reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(target).utf16()), 0))
        QSKIP("this account may not make symbolic links");
    // Nothing is read through the link, and a save never writes the file it leads to: Windows
    // refuses it; Wine, which shows such a link as nothing, puts a file of its own in its place.
    QVERIFY(!FileReplacement::openCurrent(link));
    QString problem;
    if (replace(link, "new\n", &problem))
        QCOMPARE(contentOf(link), QByteArray("new\n"));
    else
        QCOMPARE(problem, u"not a regular file of your own"_s);
    QCOMPARE(contentOf(target), QByteArray("kept\n"));
}

void WindowsFilesTest::oneFileByTwoNamesIsTheSameFile()
{
    const QString first = QDir::toNativeSeparators(folder.filePath(u"一.csv"_s));
    const QString second = QDir::toNativeSeparators(folder.filePath(u"二.csv"_s));
    QVERIFY(replace(first, "rows\n"));
    QVERIFY(::CreateHardLinkW(reinterpret_cast<const wchar_t*>(second.utf16()),
                              reinterpret_cast<const wchar_t*>(first.utf16()), nullptr));
    unsigned long error = 0;
    const int a = openWindowsFile(first, Links::Followed, error);
    const int b = openWindowsFile(second, Links::Followed, error);
    QVERIFY(a >= 0 && b >= 0);
    QCOMPARE(windowsFileKind(a), WindowsFileKind::RegularFile);
    QVERIFY(windowsFileIdentity(a));
    QCOMPARE(windowsFileIdentity(a), windowsFileIdentity(b));
    ::close(a);
    ::close(b);
}

QTEST_GUILESS_MAIN(WindowsFilesTest)
#include "tst_windowsfiles.moc"
