#include "WidgetTest.h"

#include "app/TerminationSignals.h"

#include <QScopeGuard>

#include <csignal>

// The program's answer to the desktop's termination signals, in this process: raise() runs the
// signal handler before it returns, so each signal below reaches the handler one by one.
class TerminationSignalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void burstIsAnsweredOnce_data();
    void burstIsAnsweredOnce();
    void signalIgnoredAtStartStaysIgnored_data();
    void signalIgnoredAtStartStaysIgnored();

private:
    void addSignalRows();
};

namespace {

// Puts the signal back as it was when the test ends.
auto restoredAfterwards(int signalNumber)
{
    struct sigaction saved = {};
    ::sigaction(signalNumber, nullptr, &saved);
    return qScopeGuard([signalNumber, saved] { ::sigaction(signalNumber, &saved, nullptr); });
}

} // namespace

void TerminationSignalsTest::addSignalRows()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TerminationSignalsTest::burstIsAnsweredOnce_data()
{
    addSignalRows();
}

void TerminationSignalsTest::burstIsAnsweredOnce()
{
    QFETCH(int, signalNumber);
    const auto restore = restoredAfterwards(signalNumber);
    QObject context;
    int calls = 0;
    onTerminationSignal(&context, [&calls] { ++calls; });

    // Far more than the wake-up channel holds: a handler that blocked there would never return.
    for (int sent = 0; sent < 5000; ++sent)
        QCOMPARE(::raise(signalNumber), 0);
    QTRY_COMPARE(calls, 1);
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);

    // The channel was emptied: the next signal is answered again.
    QCOMPARE(::raise(signalNumber), 0);
    QTRY_COMPARE(calls, 2);
}

void TerminationSignalsTest::signalIgnoredAtStartStaysIgnored_data()
{
    addSignalRows();
}

void TerminationSignalsTest::signalIgnoredAtStartStaysIgnored()
{
    QFETCH(int, signalNumber);
    const auto restore = restoredAfterwards(signalNumber);
    std::signal(signalNumber, SIG_IGN);
    QObject context;
    int calls = 0;
    onTerminationSignal(&context, [&calls] { ++calls; });

    struct sigaction now = {};
    QCOMPARE(::sigaction(signalNumber, nullptr, &now), 0);
    QVERIFY(now.sa_handler == SIG_IGN);
    QCOMPARE(::raise(signalNumber), 0);
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
}

CLCR_TEST_MAIN(TerminationSignalsTest)
#include "tst_terminationsignals.moc"
