#include "WidgetTest.h"

#include "main_window/CLcrwindow.h"
#include "windows/Menu.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <memory>

using namespace Qt::StringLiterals;

// The main window on a real X display whose clipboard belongs to a program that never answers
// (clipboard-owner): typing must not wait for that program, and nothing but the Edit menu may ask
// it anything, and then only which formats it offers, never the data.
class ClipboardOwnerTest : public QObject {
    Q_OBJECT

private:
    QProcess owner;
    std::unique_ptr<CLcrwindow> window;
    // The requests the owner has received so far, by the format each asked for.
    QStringList requests();

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void typingNeverAsksTheClipboard();
    void editMenuAsksOnlyWhichFormatsAreOffered();
};

QStringList ClipboardOwnerTest::requests()
{
    owner.waitForReadyRead(0);
    QStringList asked;
    while (owner.canReadLine()) {
        const QString line = QString::fromLatin1(owner.readLine()).trimmed();
        if (line.startsWith(u"request "_s))
            asked.append(line.mid(8));
    }
    return asked;
}

void ClipboardOwnerTest::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("needs an X display: run under xvfb-run with QT_QPA_PLATFORM=xcb");
    owner.start(QString::fromUtf8(CLCR_CLIPBOARD_OWNER), {});
    QVERIFY(owner.waitForStarted());
    QVERIFY(owner.waitForReadyRead(10000));
    QCOMPARE(owner.readLine().trimmed(), QByteArray("owner"));

    window = std::make_unique<CLcrwindow>();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void ClipboardOwnerTest::cleanupTestCase()
{
    window.reset();
    owner.kill();
    owner.waitForFinished();
}

void ClipboardOwnerTest::typingNeverAsksTheClipboard()
{
    auto* age = RuntimeControlReference<QLineEdit>(*window, u"YEARcg"_s);
    age->setFocus();
    QCOMPARE(QApplication::focusWidget(), age);
    requests();

    // Typed on the X server's keyboard, as a user types: each key reaches the program as an event.
    QElapsedTimer typing;
    typing.start();
    QProcess keyboard;
    keyboard.start(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"20"_s, u"1234567890"_s});
    QVERIFY(keyboard.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(keyboard.state() == QProcess::NotRunning, 60000);
    QCOMPARE(keyboard.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(age->text(), u"1234567890"_s, 600000);
    qInfo("ten digits typed and shown in %lld ms", typing.elapsed());

    QCOMPARE(requests(), QStringList());
    // Moving the focus does not ask either.
    RuntimeControlReference<QLineEdit>(*window, u"BWcg"_s)->setFocus();
    age->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(requests(), QStringList());
}

void ClipboardOwnerTest::editMenuAsksOnlyWhichFormatsAreOffered()
{
    auto* age = RuntimeControlReference<QLineEdit>(*window, u"YEARcg"_s);
    age->setFocus();
    requests();
    QAction* paste = Menu::instance()->item(u"EditPaste"_s);
    auto* edit = qobject_cast<QMenu*>(paste->parent());
    QVERIFY(edit);

    // The owner does not answer, so the clipboard offers nothing the menu can count on.
    edit->popup(window->mapToGlobal(QPoint(20, 20)));
    QTRY_VERIFY(edit->isVisible());
    QVERIFY(!paste->isEnabled());
    edit->close();

    const QStringList asked = requests();
    QVERIFY(!asked.isEmpty());
    for (const QString& target : asked)
        QCOMPARE(target, u"TARGETS"_s);
}

CLCR_TEST_MAIN(ClipboardOwnerTest)
#include "tst_clipboardowner.moc"
