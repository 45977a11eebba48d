/*
 * Checks runGuarded from outside and from inside the process. One test starts this same executable
 * again with failingChild, which makes main throw in a guarded handler instead of running the
 * tests, and then reads the child's exit code and error output. The other runs a handler that
 * succeeds in place.
 */
#include "TestEnvironment.h"

#include "controls/Guard.h"
#include "core/NilObjectException.h"

#include <QProcess>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {
constexpr const char* failingChild = "--fail-in-a-handler";
}

// A failure that escapes a handler ends the program with a clear report, never silently.
class GuardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void missingObjectEndsTheProgramWithAReport();
    void handlerThatSucceedsRunsNormally();
};

void GuardTest::missingObjectEndsTheProgramWithAReport()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(failingChild)});
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 70);
    const QString report = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(report.contains(u"internal error"_s), qPrintable(report));
    QVERIFY2(report.contains(u"NoSuchControl"_s), qPrintable(report));
    // After the throwing call main would print a line to standard output, so empty output shows
    // that runGuarded did not return.
    QVERIFY(child.readAllStandardOutput().isEmpty());
}

void GuardTest::handlerThatSucceedsRunsNormally()
{
    bool ran = false;
    runGuarded([&ran] { ran = true; });
    QVERIFY(ran);
}

int main(int argc, char** argv)
{
    clcr::test::prepareEnvironment();
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], failingChild) == 0) {
        runGuarded([] { throw NilObjectException("no control named \"NoSuchControl\""); });
        std::puts("the program went on after the failure");
        return 0;
    }
    GuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guard.moc"
