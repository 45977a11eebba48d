#include "PositionFile.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

const QString preferenceName = u"Varnel15初期設定"_s;

using clcr::test::positionFile;

} // namespace

// The program as its users start and end it: a process of its own, on a private preferences
// folder, ended by the desktop.
class ProgramTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home;
    QString preferenceFile() const { return home.filePath(preferenceName); }
    // Starts the program, lets it open its window, ends it with the signal; the exit status.
    int runUntil(int signalNumber, QString* errors = nullptr);

private Q_SLOTS:
    void endedByTheDesktopSavesThePosition_data();
    void endedByTheDesktopSavesThePosition();
    void storedPositionComesBackInTheNextRun();
    void badPreferenceFilesNeverStopTheProgram_data();
    void badPreferenceFilesNeverStopTheProgram();
};

int ProgramTest::runUntil(int signalNumber, QString* errors)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, home.path());
    program.setProcessEnvironment(environment);
    program.start(QString::fromUtf8(CLCR_PROGRAM), {});
    if (!program.waitForStarted())
        return -1;
    // The program runs its event loop until it is told to end.
    if (program.waitForFinished(1500))
        return -2;
    ::kill(pid_t(program.processId()), signalNumber);
    if (!program.waitForFinished(10000))
        return -3;
    if (errors)
        *errors = QString::fromLocal8Bit(program.readAllStandardError());
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -4;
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
