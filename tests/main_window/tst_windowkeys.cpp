#include "WidgetTest.h"

#include "MainWindowFixture.h"
#include "TextsFit.h"
#include "main_window/ControlNames.h"
#include "windows/DoseWindow.h"
#include "windows/EgfrControlNames.h"
#include "windows/EgfrTrendControlNames.h"
#include "windows/EgfrTrendWindow.h"
#include "windows/EgfrWindow.h"
#include "windows/MeasuredClearanceControlNames.h"
#include "windows/MeasuredClearanceWindow.h"
#include "windows/Menu.h"
#include "windows/PaediatricEgfrControlNames.h"
#include "windows/PaediatricEgfrWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// A calculation window as the user opens it from the main window, and an entry closing forgets
// (none where closing keeps what the window shows).
struct CalculationWindow {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers alsoHeld;
    FormWindow* (*of)(const CLcrwindow& main);
    QStringView entry;
};

const std::array<CalculationWindow, 5> calculationWindows{{
    {"推算GFR（日本人）", Qt::Key_E, Qt::NoModifier,
     [](const CLcrwindow& main) -> FormWindow* { return main.egfr(); }, egfrControl::YEARegfr},
    {"小児eGFR（日本人）", Qt::Key_E, Qt::ShiftModifier,
     [](const CLcrwindow& main) -> FormWindow* { return main.paediatricEgfr(); },
     paediatricEgfrControl::YEARkegfr},
    {"実測CCr（蓄尿）", Qt::Key_M, Qt::ShiftModifier,
     [](const CLcrwindow& main) -> FormWindow* { return main.measuredClearance(); },
     measuredClearanceControl::UCRccr},
    {"eGFRの推移", Qt::Key_T, Qt::ShiftModifier,
     [](const CLcrwindow& main) -> FormWindow* { return main.egfrTrend(); },
     egfrTrendControl::YEARtrend},
    {"腎機能別投与量",
     Qt::Key_D,
     Qt::ShiftModifier,
     [](const CLcrwindow& main) -> FormWindow* { return main.dose(); },
     {}},
}};

} // namespace

// Every calculation window as the user opens it from the main window: Ctrl+W closes the one in
// front, as its close button does, which a screen without a window manager does not draw; nothing
// else closes it from the keyboard. And its labels are whole in each Japanese font.
class WindowKeysTest : public QObject, clcr::test::MainWindowFixture {
    Q_OBJECT

private:
    // Opens the window by its key, pressed in the window in front.
    FormWindow* open(const CalculationWindow& calculation)
    {
        QTest::keyClick(QApplication::focusWidget(), calculation.key,
                        Qt::ControlModifier | calculation.alsoHeld);
        FormWindow* opened = calculation.of(*window);
        if (!opened || !QTest::qWaitForWindowActive(opened))
            return nullptr;
        return opened;
    }

private Q_SLOTS:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }
    void cleanupTestCase() { delete Menu::instance(); }

    void closeKeyClosesTheWindowInFront_data();
    void closeKeyClosesTheWindowInFront();
    void closeKeyLeavesTheMainWindow();
    void everyTextFitsItsBox_data() { closeKeyClosesTheWindowInFront_data(); }
    void everyTextFitsItsBox();
};

void WindowKeysTest::closeKeyClosesTheWindowInFront_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < calculationWindows.size(); ++i)
        QTest::newRow(calculationWindows[i].name) << int(i);
}

void WindowKeysTest::closeKeyClosesTheWindowInFront()
{
    QFETCH(int, index);
    const CalculationWindow& calculation = calculationWindows[std::size_t(index)];
    FormWindow* opened = open(calculation);
    QVERIFY(opened);
    QLineEdit* entry = nullptr;
    if (!calculation.entry.isEmpty()) {
        entry = RuntimeControlReference<QLineEdit>(*opened, calculation.entry);
        entry->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(entry, u"12"_s);
    }

    // A stray Escape loses nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(opened->isVisible());
    if (entry)
        QCOMPARE(entry->text(), u"12"_s);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!opened->isVisible());
    QVERIFY(window->isVisible());

    // Closed as by its close button: opened again, it is a new patient's.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(open(calculation), opened);
    if (entry)
        QCOMPARE(entry->text(), QString());
}

void WindowKeysTest::closeKeyLeavesTheMainWindow()
{
    QLineEdit* age = field(control::YEARcg.toString());
    age->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(age, u"60"_s);
    QTest::keyClick(age, Qt::Key_W, Qt::ControlModifier);
    QTest::keyClick(age, Qt::Key_Escape);
    QTest::qWait(50);
    QVERIFY(window->isVisible());
    QCOMPARE(age->text(), u"60"_s);
}

// Opened as the user opens it, each window's labels are whole in each Japanese font.
void WindowKeysTest::everyTextFitsItsBox()
{
    QFETCH(int, index);
    FormWindow* opened = open(calculationWindows[std::size_t(index)]);
    QVERIFY(opened);
    const QStringList unfit = clcr::test::unfitTexts(*opened->content());
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(u'\n')));
}

CLCR_TEST_MAIN(WindowKeysTest)
#include "tst_windowkeys.moc"
