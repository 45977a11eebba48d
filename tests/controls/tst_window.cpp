#include "WidgetTest.h"

#include "controls/Window.h"

#include <QAccessible>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

// The window every other one is made of: its content of a fixed size below its menu bar, and a
// window to assistive technology.
class TestWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuBarStandsAboveTheContent();
    void isAWindowToAssistiveTechnology();
};

namespace {

// A window of its own kind, as the program's windows are.
class FormLikeWindow : public Window {
public:
    FormLikeWindow()
    {
        setWindowTitle(u"推算GFR"_s);
        setContentSize(120, 80);
    }
};

} // namespace

void TestWindow::menuBarStandsAboveTheContent()
{
    Window window;
    auto* bar = new QMenuBar;
    bar->setNativeMenuBar(false);
    bar->addMenu(u"ファイル"_s);
    window.setMenuBar(bar);
    window.setContentSize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.menuBar(), bar);
    QCOMPARE(bar->parentWidget(), &window);
    QVERIFY(bar->height() > 0);
    QCOMPARE(bar->geometry(), QRect(0, 0, 200, bar->height()));
    QCOMPARE(window.content()->geometry(), QRect(0, bar->height(), 200, 100));
    // Exactly the content and the menu bar, and not to be resized.
    QCOMPARE(window.size(), QSize(200, 100 + bar->height()));
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

void TestWindow::isAWindowToAssistiveTechnology()
{
    FormLikeWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), u"推算GFR"_s);
    QCOMPARE(accessible->childCount(), 1);
    QCOMPARE(accessible->child(0)->object(), window.content());
}

CLCR_TEST_MAIN(TestWindow)
#include "tst_window.moc"
