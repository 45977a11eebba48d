#include "PositionFile.h"
#include "WidgetTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString preferenceName = u"Varnel15初期設定"_s;

using clcr::test::positionFile;

// Long enough for a slow machine to end the program; reached only when it hangs.
constexpr int endDeadline = 10000;

} // namespace

// The program as its users start and end it: a process of its own, on a private preferences
// folder, ended by the desktop.
class ProgramTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home;
    QString preferenceFile() const { return home.filePath(preferenceName); }
    QByteArray savedBytes() const;
    // The environment of a run: the offscreen platform and the private preferences folder.
    QProcessEnvironment environment() const;
    // Starts the program and waits until it runs its event loop; inChild runs in the new
    // process before the program is loaded. False when it did not start or ended by itself.
    bool start(QProcess& program, const QProcessEnvironment& environment,
               const std::function<void()>& inChild = {}, const QStringList& arguments = {});
    // Waits for the program to end: its exit status, or a negative number when it hung or was
    // killed by a signal.
    static int exitStatus(QProcess& program, QString* errors = nullptr);
    // Starts the program, lets it open its window, ends it with the signal; the exit status.
    int runUntil(int signalNumber, QString* errors = nullptr);

private Q_SLOTS:
    void endedByTheDesktopSavesThePosition_data();
    void endedByTheDesktopSavesThePosition();
    void burstOfSignalsEndsTheProgramOnce();
    void signalIgnoredAtStartStaysIgnored_data();
    void signalIgnoredAtStartStaysIgnored();
    void closedStandardDescriptorsAreOpenedOnDevNull_data();
    void closedStandardDescriptorsAreOpenedOnDevNull();
    void withoutADisplay_data();
    void withoutADisplay();
    void outsideADesktopSessionNothingIsPrinted_data();
    void outsideADesktopSessionNothingIsPrinted();
    void storedPositionComesBackInTheNextRun();
    void badPreferenceFilesNeverStopTheProgram_data();
    void badPreferenceFilesNeverStopTheProgram();
};

QByteArray ProgramTest::savedBytes() const
{
    QFile file(preferenceFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

QProcessEnvironment ProgramTest::environment() const
{
    QProcessEnvironment result = QProcessEnvironment::systemEnvironment();
    result.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    result.insert(u"XDG_CONFIG_HOME"_s, home.path());
    return result;
}

bool ProgramTest::start(QProcess& program, const QProcessEnvironment& environment,
                        const std::function<void()>& inChild, const QStringList& arguments)
{
    program.setProcessEnvironment(environment);
    if (inChild)
        program.setChildProcessModifier(inChild);
    program.start(QString::fromUtf8(CLCR_PROGRAM), arguments);
    if (!program.waitForStarted())
        return false;
    // The program runs its event loop until it is told to end.
    return !program.waitForFinished(1500);
}

int ProgramTest::exitStatus(QProcess& program, QString* errors)
{
    if (program.state() != QProcess::NotRunning && !program.waitForFinished(endDeadline))
        return -3;
    if (errors)
        *errors = QString::fromLocal8Bit(program.readAllStandardError());
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -4;
}

int ProgramTest::runUntil(int signalNumber, QString* errors)
{
    QProcess program;
    if (!start(program, environment()))
        return -1;
    ::kill(pid_t(program.processId()), signalNumber);
    return exitStatus(program, errors);
}

void ProgramTest::endedByTheDesktopSavesThePosition_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void ProgramTest::endedByTheDesktopSavesThePosition()
{
    QFETCH(int, signalNumber);
    QFile::remove(preferenceFile());
    QCOMPARE(runUntil(signalNumber), 0);
    QFile file(preferenceFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), positionFile(100, 100));
}

void ProgramTest::burstOfSignalsEndsTheProgramOnce()
{
    QFile::remove(preferenceFile());
    QProcess program;
    QVERIFY(start(program, environment()));
    // Far more than the wake-up channel holds.
    for (int sent = 0; sent < 5000; ++sent)
        ::kill(pid_t(program.processId()), SIGTERM);
    QString errors;
    QCOMPARE(exitStatus(program, &errors), 0);
    QVERIFY2(!errors.contains(u"internal error"_s), qPrintable(errors));
    QCOMPARE(savedBytes(), positionFile(100, 100));
}

void ProgramTest::signalIgnoredAtStartStaysIgnored_data()
{
    QTest::addColumn<int>("signalNumber");
    // nohup ignores SIGHUP; a shell ignores SIGINT in what it starts in the background.
    QTest::newRow("SIGHUP, started by nohup") << SIGHUP;
    QTest::newRow("SIGINT, started in the background") << SIGINT;
}

void ProgramTest::signalIgnoredAtStartStaysIgnored()
{
    QFETCH(int, signalNumber);
    QFile::remove(preferenceFile());
    QProcess program;
    QVERIFY(start(program, environment(), [signalNumber] { ::signal(signalNumber, SIG_IGN); }));
    ::kill(pid_t(program.processId()), signalNumber);
    QVERIFY2(!program.waitForFinished(1500), "the program ended on a signal it was told to ignore");

    ::kill(pid_t(program.processId()), SIGTERM);
    QCOMPARE(exitStatus(program), 0);
    QCOMPARE(savedBytes(), positionFile(100, 100));
}

void ProgramTest::closedStandardDescriptorsAreOpenedOnDevNull_data()
{
    QTest::addColumn<QList<int>>("closed");
    QTest::newRow("standard input") << QList<int>{0};
    QTest::newRow("standard output") << QList<int>{1};
    QTest::newRow("standard error") << QList<int>{2};
    QTest::newRow("all three") << QList<int>{0, 1, 2};
}

void ProgramTest::closedStandardDescriptorsAreOpenedOnDevNull()
{
#ifdef Q_OS_LINUX
    QFETCH(QList<int>, closed);
    QFile::remove(preferenceFile());
    QProcess program;
    QVERIFY(start(program, environment(), [closed] {
        for (const int descriptor : closed)
            ::close(descriptor);
    }));
    // Had a file the program opened later taken the free number, writing to standard error
    // would write into it.
    const QString descriptors = u"/proc/%1/fd/"_s.arg(program.processId());
    for (const int descriptor : closed)
        QCOMPARE(QFileInfo(descriptors + QString::number(descriptor)).symLinkTarget(),
                 u"/dev/null"_s);
    ::kill(pid_t(program.processId()), SIGTERM);
    QCOMPARE(exitStatus(program), 0);
    QCOMPARE(savedBytes(), positionFile(100, 100));
#else
    QSKIP("the descriptors of another process are read through /proc");
#endif
}

void ProgramTest::withoutADisplay_data()
{
    // An empty platform stands for QT_QPA_PLATFORM not set.
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("starts");
    QTest::newRow("no platform named") << QString() << QStringList() << false;
    QTest::newRow("the X display named") << u"xcb"_s << QStringList() << false;
    QTest::newRow("offscreen") << u"offscreen"_s << QStringList() << true;
    QTest::newRow("offscreen on the command line")
        << QString() << QStringList{u"-platform"_s, u"offscreen"_s} << true;
}

void ProgramTest::withoutADisplay()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(bool, starts);
    QFile::remove(preferenceFile());
    QProcessEnvironment noDisplay = environment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        noDisplay.remove(name);
    if (!platform.isEmpty())
        noDisplay.insert(u"QT_QPA_PLATFORM"_s, platform);

    QProcess program;
    const bool running = start(program, noDisplay, {}, arguments);
    QCOMPARE(running, starts);
    if (starts) {
        ::kill(pid_t(program.processId()), SIGTERM);
        QCOMPARE(exitStatus(program), 0);
        QCOMPARE(savedBytes(), positionFile(100, 100));
        return;
    }
    QString errors;
    QCOMPARE(exitStatus(program, &errors), 1);
    const QStringList lines = errors.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(u"display"_s) && lines.first().contains(u"DISPLAY"_s),
             qPrintable(lines.first()));
    QVERIFY(!QFileInfo::exists(preferenceFile()));
}

void ProgramTest::outsideADesktopSessionNothingIsPrinted_data()
{
    // XDG_RUNTIME_DIR not set, or set to nothing.
    QTest::addColumn<bool>("setToNothing");
    QTest::newRow("not set") << false;
    QTest::newRow("set to nothing") << true;
}

// A console, SSH or su gives no runtime folder; the program says nothing it was not asked for.
void ProgramTest::outsideADesktopSessionNothingIsPrinted()
{
    QFETCH(bool, setToNothing);
    QProcessEnvironment console = environment();
    console.remove(u"XDG_RUNTIME_DIR"_s);
    if (setToNothing)
        console.insert(u"XDG_RUNTIME_DIR"_s, QString());
    // Where Qt makes the folder it takes instead.
    const QTemporaryDir temporary;
    console.insert(u"TMPDIR"_s, temporary.path());

    QProcess program;
    QVERIFY(start(program, console));
    ::kill(pid_t(program.processId()), SIGTERM);
    QString errors;
    QCOMPARE(exitStatus(program, &errors), 0);
    QCOMPARE(errors, QString());
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

void ProgramTest::storedPositionComesBackInTheNextRun()
{
    QFile file(preferenceFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(positionFile(120, 45));
    file.close();
    QCOMPARE(runUntil(SIGTERM), 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), positionFile(120, 45));
}

void ProgramTest::badPreferenceFilesNeverStopTheProgram_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QByteArray>("savedAfterwards");

    // A file shorter than a position is no position: the window opens at its first-run place.
    QTest::newRow("empty") << QByteArray() << false << positionFile(100, 100);
    QTest::newRow("8 bytes") << positionFile(120, 45).left(8) << false << positionFile(100, 100);
    QTest::newRow("15 bytes") << positionFile(120, 45).left(15) << false << positionFile(100, 100);
    QTest::newRow("garbage") << QByteArray(64, '\xff') << false << positionFile(100, 100);
    QTest::newRow("a directory of that name") << QByteArray() << true << QByteArray();
}

void ProgramTest::badPreferenceFilesNeverStopTheProgram()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, directory);
    QFETCH(QByteArray, savedAfterwards);

    QFile::remove(preferenceFile());
    if (directory) {
        QVERIFY(QDir().mkpath(preferenceFile()));
    } else {
        QFile file(preferenceFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString errors;
    QCOMPARE(runUntil(SIGTERM, &errors), 0);
    QVERIFY2(!errors.contains(u"internal error"_s), qPrintable(errors));
    if (directory) {
        // The save could not be made; what stood there is left as it was.
        QVERIFY(QFileInfo(preferenceFile()).isDir());
        QVERIFY(QDir(preferenceFile()).removeRecursively());
    } else {
        QFile file(preferenceFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), savedAfterwards);
    }
}

CLCR_TEST_MAIN(ProgramTest)
#include "tst_program.moc"
