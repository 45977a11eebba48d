#include "PageTables.h"
#include "TestEnvironment.h"

#include "app/App.h"
#include "controls/Window.h"
#include "main_window/CLcrwindow.h"
#include "windows/EgfrControlNames.h"
#include "windows/EgfrWindow.h"
#include "windows/PaediatricEgfrControlNames.h"
#include "windows/PaediatricEgfrWindow.h"

#include <QRadioButton>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// The program started as "clcr -reverse", which asks Qt for a right-to-left layout: the windows
// stay as printed, left to right.
class LayoutDirectionTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CLcrwindow> window;
    // The window named, its pages and the calculation windows made.
    const Window& windowNamed(const QString& name) const;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void sexButtonsShowTheirDotBeforeTheirText_data();
    void sexButtonsShowTheirDotBeforeTheirText();
    void everyControlIsLeftToRight_data();
    void everyControlIsLeftToRight();
};

void LayoutDirectionTest::initTestCase()
{
    window = std::make_unique<CLcrwindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->egfrMenu_Action();
    QVERIFY(window->egfr());
    window->paediatricEgfrMenu_Action();
    QVERIFY(window->paediatricEgfr());
    // Every page made: the paediatric page has no sex buttons to ask for.
    for (const clcr::test::PageTable& page : clcr::test::pageTables())
        RuntimeControlReference<QWidget>(*window, page.inputs.first());
}

void LayoutDirectionTest::cleanupTestCase()
{
    window.reset();
}

const Window& LayoutDirectionTest::windowNamed(const QString& name) const
{
    if (name == u"eGFR")
        return *window->egfr();
    if (name == u"paediatric eGFR")
        return *window->paediatricEgfr();
    return *window;
}

void LayoutDirectionTest::sexButtonsShowTheirDotBeforeTheirText_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("button");

    for (const clcr::test::PageTable& page : clcr::test::pageTables()) {
        for (const QString& button : {page.male, page.female}) {
            if (!button.isEmpty())
                QTest::newRow(qPrintable(button)) << u"main"_s << button;
        }
    }
    for (const QStringView button : {egfrControl::MaleButtonEgfr, egfrControl::FemaleButtonEgfr})
        QTest::newRow(qPrintable(button.toString())) << u"eGFR"_s << button.toString();
    for (const QStringView button :
         {paediatricEgfrControl::BoyButtonKegfr, paediatricEgfrControl::GirlButtonKegfr})
        QTest::newRow(qPrintable(button.toString())) << u"paediatric eGFR"_s << button.toString();
}

void LayoutDirectionTest::sexButtonsShowTheirDotBeforeTheirText()
{
    QFETCH(QString, windowName);
    QFETCH(QString, button);

    auto* shown = RuntimeControlReference<QRadioButton>(windowNamed(windowName), button);
    // The same button laid out left to right by its own setting, beside it on the same parent.
    QRadioButton reference(shown->text(), shown->parentWidget());
    reference.setLayoutDirection(Qt::LeftToRight);
    reference.setFont(shown->font());
    // Checked on its own, so that it takes the check from no button of the page.
    reference.setAutoExclusive(false);
    reference.setChecked(shown->isChecked());
    reference.setGeometry(shown->geometry());
    QCOMPARE(shown->grab().toImage(), reference.grab().toImage());
}

void LayoutDirectionTest::everyControlIsLeftToRight_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::newRow("main window") << u"main"_s;
    QTest::newRow("eGFR window") << u"eGFR"_s;
    QTest::newRow("paediatric eGFR window") << u"paediatric eGFR"_s;
}

void LayoutDirectionTest::everyControlIsLeftToRight()
{
    QFETCH(QString, windowName);

    const Window& shown = windowNamed(windowName);
    QVERIFY(shown.isLeftToRight());
    const QList<QWidget*> controls = shown.findChildren<QWidget*>();
    QVERIFY(controls.size() > 20);
    for (const QWidget* control : controls)
        QVERIFY2(control->isLeftToRight(), qPrintable(control->objectName()));
}

int main(int argc, char** argv)
{
    clcr::test::prepareEnvironment();
    // As a user would start it; Qt takes the option out of the arguments.
    std::vector<char*> arguments(argv, argv + argc);
    char reverse[] = "-reverse";
    arguments.insert(arguments.begin() + 1, reverse);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    App app(count, arguments.data());
    LayoutDirectionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, count, arguments.data());
}

#include "tst_layoutdirection.moc"
