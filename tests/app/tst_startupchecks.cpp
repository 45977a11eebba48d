/*
 * Runs the free function displayMissing() over rows of environment variables and command line
 * arguments and compares its answer with the expected one. Each row saves the four variables, arms
 * a guard that puts them back, sets them anew and then builds an argv as main() would get it.
 * XDG_RUNTIME_DIR points to a fresh temporary folder in every row, so a compositor running on the
 * test machine cannot change the result. The expected column holds on Unix other than Darwin;
 * elsewhere the answer must be false for every row.
 */
#include "WidgetTest.h"

#include "app/StartupChecks.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The variables the check reads, each set or removed for one row and put back afterwards.
const char* const displayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                        "XDG_RUNTIME_DIR"};

// An empty value removes the variable.
void setVariable(const char* name, const QByteArray& value)
{
    // qgetenv() gives an empty value for an unset variable, so a saved value can be passed back
    // here and the variable is removed again.
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

// Whether the program finds no display to open its window on, from the environment and the
// command line as Qt reads them, before Qt is asked and aborts.
class StartupChecksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void displayMissing_data();
    void displayMissing();
};

void StartupChecksTest::displayMissing_data()
{
    // An empty value stands for a variable that is not set.
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArrayList>("arguments");
    // Whether a file named wayland-0 lies in the runtime folder.
    QTest::addColumn<bool>("waylandSocket");
    QTest::addColumn<bool>("missing");

    const QByteArrayList none;
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << none << false
                                 << true;
    QTest::newRow("X display") << QByteArray(":0") << QByteArray() << QByteArray() << none << false
                               << false;
    QTest::newRow("Wayland display")
        << QByteArray() << QByteArray("wayland-1") << QByteArray() << none << false << false;
    QTest::newRow("X platform without a display")
        << QByteArray() << QByteArray() << QByteArray("xcb") << none << false << true;
    QTest::newRow("offscreen") << QByteArray() << QByteArray() << QByteArray("offscreen") << none
                               << false << false;
    // The options after the colon are no part of the platform's name.
    QTest::newRow("offscreen with options")
        << QByteArray() << QByteArray() << QByteArray("offscreen:fontengine=freetype") << none
        << false << false;
    QTest::newRow("minimal") << QByteArray() << QByteArray() << QByteArray("minimal") << none
                             << false << false;
    QTest::newRow("VNC server") << QByteArray() << QByteArray() << QByteArray("vnc") << none
                                << false << false;
    QTest::newRow("framebuffer") << QByteArray() << QByteArray() << QByteArray("linuxfb") << none
                                 << false << false;
    // One platform of the list that needs no display is enough.
    QTest::newRow("X, then offscreen as fallback")
        << QByteArray() << QByteArray() << QByteArray("xcb;offscreen") << none << false << false;
    // Both platforms need a display and neither has one, so the list does not help.
    QTest::newRow("Wayland, then X")
        << QByteArray() << QByteArray() << QByteArray("wayland;xcb") << none << false << true;
    QTest::newRow("Wayland on the compositor's default socket")
        << QByteArray() << QByteArray() << QByteArray("wayland") << none << true << false;
    QTest::newRow("X, though a Wayland default socket exists")
        << QByteArray() << QByteArray() << QByteArray("xcb") << none << true << true;
    QTest::newRow("-platform offscreen over the X platform")
        << QByteArray() << QByteArray() << QByteArray("xcb")
        << QByteArrayList{"-platform", "offscreen"} << false << false;
    QTest::newRow("--platform offscreen")
        << QByteArray() << QByteArray() << QByteArray() << QByteArrayList{"--platform", "offscreen"}
        << false << false;
    QTest::newRow("-platform xcb over offscreen")
        << QByteArray() << QByteArray() << QByteArray("offscreen")
        << QByteArrayList{"-platform", "xcb"} << false << true;
    // The earlier offscreen alone would give false; xcb, coming last, needs a display and makes it
    // true.
    QTest::newRow("the last -platform counts")
        << QByteArray() << QByteArray() << QByteArray()
        << QByteArrayList{"-platform", "offscreen", "-platform", "xcb"} << false << true;
    // The option names no platform, so offscreen from the variable stays in force.
    QTest::newRow("-platform without a value")
        << QByteArray() << QByteArray() << QByteArray("offscreen") << QByteArrayList{"-platform"}
        << false << false;
}

void StartupChecksTest::displayMissing()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArrayList, arguments);
    QFETCH(bool, waylandSocket);
    QFETCH(bool, missing);

    std::vector<std::pair<const char*, QByteArray>> saved;
    for (const char* name : displayVariables)
        saved.emplace_back(name, qgetenv(name));
    // Armed before any variable is changed, because a failing check below leaves the function
    // early.
    const auto restore = qScopeGuard([&saved] {
        for (const auto& [name, value] : saved)
            setVariable(name, value);
    });
    QTemporaryDir runtimeFolder;
    if (waylandSocket) {
        // An ordinary empty file stands in for the socket. Nothing listens on it, so the row
        // passes only if no connection is needed.
        QFile socket(runtimeFolder.filePath(u"wayland-0"_s));
        QVERIFY(socket.open(QIODevice::WriteOnly));
    }
    const std::pair<const char*, QByteArray> values[] = {
        {"DISPLAY", display},
        {"WAYLAND_DISPLAY", waylandDisplay},
        {"QT_QPA_PLATFORM", platform},
        {"XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path())}};
    for (const auto& [name, value] : values)
        setVariable(name, value);

    QByteArrayList commandLine = {"clcr"};
    commandLine += arguments;
    // The pointers lead into the byte arrays of commandLine, which must therefore stay unchanged
    // until the call is over.
    std::vector<char*> argv;
    for (QByteArray& argument : commandLine)
        argv.push_back(argument.data());
    // The closing null is not counted: "clcr", "-platform", "xcb" give a count of 3 and four
    // pointers.
    argv.push_back(nullptr);

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The leading colons reach the free function, which the test method of the same name would
    // otherwise hide.
    QCOMPARE(::displayMissing(int(commandLine.size()), argv.data()), missing);
#else
    QVERIFY(!::displayMissing(int(commandLine.size()), argv.data()));
#endif
}

CLCR_TEST_MAIN(StartupChecksTest)
#include "tst_startupchecks.moc"
