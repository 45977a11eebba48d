#include "PositionFile.h"
#include "TestEnvironment.h"

#include "app/App.h"
#include "controls/BevelButton.h"
#include "controls/Canvas.h"
#include "controls/PictureResource.h"
#include "controls/StaticText.h"
#include "core/EgfrControlNames.h"
#include "core/PreferencesFolder.h"
#include "core/RuntimeBeep.h"
#include "main_window/CLcrwindow.h"
#include "windows/AboutDialog.h"
#include "windows/EgfrWindow.h"
#include "windows/Menu.h"
#include "windows/Mini.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using clcr::test::positionFile;

void writePreferenceFile(const QByteArray& bytes)
{
    QDir().mkpath(getPreferencesFolder());
    QFile file(preferenceFileItem());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readPreferenceFile()
{
    QFile file(preferenceFileItem());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The main window's opening and closing with the preference file, the mini window and the About
// window.
class WindowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CLcrwindow> window;
    void openWindow(bool shown = true);

private Q_SLOTS:
    void init();
    void cleanup();

    void firstRunOpensAt100And100AndClosingSavesSixteenBytes();
    void positionRoundTrips_data();
    void positionRoundTrips();
    void badFilesStillShowTheWindow_data();
    void badFilesStillShowTheWindow();
    void saveThatCannotBeMadeBeepsOnceAndKeepsTheOldFile();
    void miniButtonSwapsInTheMiniWindow();
    void endOfRunWhileMiniIsShownSavesTheMainWindowsPosition();
    void aboutItemOpensANewAboutWindowEachTime();
    void aboutWindowShowsItsTexts();
    void picturesAreReadOnce();
    void windowIconHasEverySizeWithoutAnIconTheme();
    void egfrItemOpensOneWindowAndRaisesIt();
    void egfrWindowTakesTheMenuShortcuts();
    void egfrWindowLeavesThePreferenceFileAsItWas();
    void egfrCockcroftGaultRowsMatchTheMainPage_data();
    void egfrCockcroftGaultRowsMatchTheMainPage();
};

void WindowsTest::init()
{
    QFile::remove(preferenceFileItem());
}

void WindowsTest::cleanup()
{
    window.reset();
    // About windows still open belong to no window that would delete them.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<AboutDialog*>(top))
            delete top;
    }
    QFile::remove(preferenceFileItem());
}

void WindowsTest::openWindow(bool shown)
{
    window = std::make_unique<CLcrwindow>();
    if (!shown)
        return;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void WindowsTest::firstRunOpensAt100And100AndClosingSavesSixteenBytes()
{
    openWindow();
    QCOMPARE(window->pos(), QPoint(100, 100));
    QVERIFY(window->isVisible());
    window->move(120, 45);
    window->close();
    QCOMPARE(readPreferenceFile(), positionFile(120.0, 45.0));
}

void WindowsTest::positionRoundTrips_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::newRow("on screen") << QPoint(120, 45);
    QTest::newRow("partly off the left") << QPoint(-50, 30);
    QTest::newRow("origin") << QPoint(0, 0);
}

void WindowsTest::positionRoundTrips()
{
    QFETCH(QPoint, position);
    writePreferenceFile(positionFile(position.x(), position.y()));
    // Unshown, so that the offscreen test platform cannot nudge a window partly off the screen.
    openWindow(false);
    QCOMPARE(window->pos(), position);
    window->close();
    QCOMPARE(readPreferenceFile(), positionFile(position.x(), position.y()));
}

void WindowsTest::badFilesStillShowTheWindow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("empty") << QByteArray() << false << QPoint(0, 0);
    QTest::newRow("8 bytes") << positionFile(120, 45).left(8) << false << QPoint(120, 0);
    QTest::newRow("15 bytes") << positionFile(120, 45).left(15) << false << QPoint(120, 0);
    QTest::newRow("fractions truncate") << positionFile(99.9, 45.7) << false << QPoint(99, 45);
    QTest::newRow("off every screen") << positionFile(1e12, -1e12) << false << QPoint(100, 100);
    QTest::newRow("not numbers") << positionFile(std::nan(""), std::nan("")) << false
                                 << QPoint(100, 100);
    QTest::newRow("garbage") << QByteArray("\xff\xfe garbage that is no position at all", 37)
                             << false << QPoint(100, 100);
    QTest::newRow("a directory of that name") << QByteArray() << true << QPoint(100, 100);
}

void WindowsTest::badFilesStillShowTheWindow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, directory);
    QFETCH(QPoint, position);
    if (directory)
        QVERIFY(QDir().mkpath(preferenceFileItem()));
    else
        writePreferenceFile(bytes);
    openWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), position);
    window.reset();
    if (directory)
        QVERIFY(QDir(preferenceFileItem()).removeRecursively());
}

void WindowsTest::saveThatCannotBeMadeBeepsOnceAndKeepsTheOldFile()
{
    // A folder stands where the file would be written: the save cannot replace it.
    QVERIFY(QDir().mkpath(preferenceFileItem() + u"/kept"_s));
    openWindow();
    const int beeps = RuntimeBeepCount();
    window->close();
    QCOMPARE(RuntimeBeepCount() - beeps, 1);
    QVERIFY(QFileInfo(preferenceFileItem() + u"/kept"_s).isDir());
    QVERIFY(QDir(preferenceFileItem()).removeRecursively());
}

void WindowsTest::miniButtonSwapsInTheMiniWindow()
{
    openWindow();
    window->move(150, 60);
    auto* age = RuntimeControlReference<QLineEdit>(*window, u"YEARcg"_s);
    age->setText(u"60"_s);
    Mini* mini = window->mini();
    QVERIFY(!mini->isVisible());

    QTest::mouseClick(RuntimeControlReference<BevelButton>(*window, u"MiniButton"_s),
                      Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(mini->isVisible());
    QCOMPARE(mini->pos(), QPoint(100, 100));
    QCOMPARE(mini->content()->size(), QSize(64, 64));
    QVERIFY(mini->windowFlags() & Qt::FramelessWindowHint);

    // A press on the picture brings the main window back as it was.
    QTest::mouseClick(mini->findControl(u"Canvas1"_s), Qt::LeftButton, {}, QPoint(30, 30));
    QVERIFY(!mini->isVisible());
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), QPoint(150, 60));
    QCOMPARE(age->text(), u"60"_s);
    QCOMPARE(window->mini(), mini);
}

void WindowsTest::endOfRunWhileMiniIsShownSavesTheMainWindowsPosition()
{
    openWindow();
    window->move(130, 70);
    window->MiniButton_Action();
    QVERIFY(!window->isVisible());
    // What quitting and the desktop's end-of-run signals do.
    window->finishRun();
    QCOMPARE(readPreferenceFile(), positionFile(130.0, 70.0));
    // Once per run: closing afterwards saves nothing more.
    QFile::remove(preferenceFileItem());
    window->close();
    QVERIFY(!QFile::exists(preferenceFileItem()));
}

void WindowsTest::aboutItemOpensANewAboutWindowEachTime()
{
    openWindow();
    QAction* about = Menu::instance()->item(u"aboutMenu"_s);
    window->EnableMenuItems();
    QVERIFY(about->isEnabled());

    const auto aboutWindows = [] {
        QList<AboutDialog*> shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<AboutDialog*>(top); dialog && dialog->isVisible())
                shown << dialog;
        return shown;
    };
    about->trigger();
    QCOMPARE(aboutWindows().size(), 1);
    AboutDialog* first = aboutWindows().first();
    about->trigger();
    QCOMPARE(aboutWindows().size(), 2);

    // A press on its background puts it away; the main window is unchanged.
    QTest::mouseClick(first->content(), Qt::LeftButton, {}, QPoint(300, 5));
    QCOMPARE(aboutWindows().size(), 1);
    QVERIFY(!aboutWindows().contains(first));
    QVERIFY(window->isVisible());
    QTest::mouseClick(aboutWindows().first()->content(), Qt::LeftButton, {}, QPoint(150, 100));
    QVERIFY(aboutWindows().isEmpty());
}

void WindowsTest::aboutWindowShowsItsTexts()
{
    AboutDialog about;
    QCOMPARE(about.windowTitle(), u"About CLcr"_s);
    QCOMPARE(about.content()->size(), QSize(309, 177));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(0x04, 0x00, 0x7A));
    const auto text = [&](const char* name) {
        return RuntimeControlReference<StaticText>(about, QString::fromLatin1(name));
    };
    QCOMPARE(text("StaticText1")->text(), u"Ver. 1.5"_s);
    QVERIFY(text("StaticText1")->font().bold());
    QCOMPARE(text("StaticText1")->palette().color(QPalette::WindowText), QColor(0xFF, 0xBD, 0x45));
    // The full-width middle dot, unlike the main window's title.
    QCOMPARE(text("StaticText2")->text(), u"クレアチニン\u30FBクリアランス推定"_s);
    QCOMPARE(text("StaticText3")->text(),
             u"Cockcroft & Gault Equation\nJelliffe Equation\nSanaka Equation\nPediartic "
             u"Equation\n"_s);
    QVERIFY(!text("StaticText4")->text().isEmpty());
    QVERIFY(text("StaticText5")->text().contains(u'@'));
    QCOMPARE(RuntimeControlReference<Canvas>(about, u"Canvas1"_s)->backdrop(), 170);
}

void WindowsTest::picturesAreReadOnce()
{
    openWindow();
    // The pictures are decoded when first painted; every round after the first paints them again.
    int decodes = 0;
    for (int round = 0; round < 4; ++round) {
        if (round == 1)
            decodes = PictureResource::decodeCount();
        Menu::instance()->item(u"aboutMenu"_s)->trigger();
        window->MiniButton_Action();
        QVERIFY(QTest::qWaitForWindowExposed(window->mini()));
        QCoreApplication::processEvents();
        window->mini()->MouseDown(1, 1);
        QCoreApplication::processEvents();
    }
    QCOMPARE(PictureResource::decodeCount(), decodes);
    QVERIFY(PictureResource::get(170));
}

void WindowsTest::windowIconHasEverySizeWithoutAnIconTheme()
{
    // A desktop whose icon themes lack the installed icon, or a run from the build folder.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({});
    const QIcon icon = App::programIcon();
    QIcon::setThemeSearchPaths(searchPaths);

    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
}

namespace {

QList<EgfrWindow*> egfrWindows()
{
    QList<EgfrWindow*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* egfr = qobject_cast<EgfrWindow*>(top))
            found << egfr;
    return found;
}

QLineEdit* egfrField(EgfrWindow& egfr, QStringView name)
{
    return RuntimeControlReference<QLineEdit>(egfr, name);
}

} // namespace

void WindowsTest::egfrItemOpensOneWindowAndRaisesIt()
{
    openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(!window->egfr());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    EgfrWindow* egfr = window->egfr();
    QVERIFY(egfr);
    QVERIFY(QTest::qWaitForWindowActive(egfr));
    QCOMPARE(egfr->windowTitle(), u"推算GFR（日本人）"_s);
    QCOMPARE(QApplication::focusWidget(), egfrField(*egfr, egfrControl::YEARegfr));
    QTest::keyClicks(QApplication::focusWidget(), u"60"_s);

    // Closed, it is only hidden; the item brings back the same window with what was typed.
    QVERIFY(egfr->close());
    QVERIFY(egfr->isHidden());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Menu::instance()->item(u"egfrMenu"_s)->trigger();
    QCOMPARE(window->egfr(), egfr);
    QVERIFY(QTest::qWaitForWindowActive(egfr));
    QCOMPARE(egfrField(*egfr, egfrControl::YEARegfr)->text(), u"60"_s);

    // Open already: it comes to the front, and stays the only one.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(egfr));
    QCOMPARE(egfrWindows(), QList<EgfrWindow*>{egfr});
    // The main window is as it was.
    QVERIFY(window->isVisible());
    QCOMPARE(window->shownPage(), 0);
}

void WindowsTest::egfrWindowTakesTheMenuShortcuts()
{
    openWindow();
    // A result on the main window's page, so that its record could be copied.
    RuntimeControlReference<QLineEdit>(*window, u"YEARcg"_s)->setText(u"60"_s);
    RuntimeControlReference<QLineEdit>(*window, u"BWcg"_s)->setText(u"50"_s);
    RuntimeControlReference<QLineEdit>(*window, u"SCcg"_s)->setText(u"0.8"_s);
    RuntimeControlReference<QPushButton>(*window, u"CGCalcButton"_s)->click();
    QVERIFY(Menu::instance()->item(u"EditCopyResult"_s)->isEnabled());
    window->egfrMenu_Action();
    EgfrWindow* egfr = window->egfr();
    QVERIFY(QTest::qWaitForWindowActive(egfr));
    QSignalSpy quit(Menu::instance()->item(u"FileQuit"_s), &QAction::triggered);
    QSignalSpy reopen(Menu::instance()->item(u"egfrMenu"_s), &QAction::triggered);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(reopen.size(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(quit.size(), 1);
    // The main window's page record is not what this window shows.
    QSignalSpy copyResult(Menu::instance()->item(u"EditCopyResult"_s), &QAction::triggered);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(copyResult.size(), 0);
}

void WindowsTest::egfrWindowLeavesThePreferenceFileAsItWas()
{
    openWindow();
    window->move(120, 45);
    window->egfrMenu_Action();
    window->egfr()->move(400, 300);
    window->egfr()->close();
    window->egfrMenu_Action();
    window->close();
    QCOMPARE(readPreferenceFile(), positionFile(120.0, 45.0));
}

void WindowsTest::egfrCockcroftGaultRowsMatchTheMainPage_data()
{
    QTest::addColumn<bool>("female");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("creatinine");
    // The creatinine typed into the main page for the eGFR window's second row.
    QTest::addColumn<QString>("raised");

    QTest::newRow("man 60 y, 50 kg, 0.8") << false << u"60"_s << u"50"_s << u"0.8"_s << u"1.0"_s;
    QTest::newRow("woman 60 y, 50 kg, 0.8") << true << u"60"_s << u"50"_s << u"0.8"_s << u"1.0"_s;
    QTest::newRow("woman 30 y, 39 kg, 0.70") << true << u"30"_s << u"39"_s << u"0.70"_s << u"0.9"_s;
    QTest::newRow("man 84 y, 47.5 kg, 1.13")
        << false << u"84"_s << u"47.5"_s << u"1.13"_s << u"1.33"_s;
}

void WindowsTest::egfrCockcroftGaultRowsMatchTheMainPage()
{
    QFETCH(bool, female);
    QFETCH(QString, age);
    QFETCH(QString, weight);
    QFETCH(QString, creatinine);
    QFETCH(QString, raised);

    openWindow();
    const auto mainPage = [this, female, &age, &weight](const QString& scr) {
        if (female)
            RuntimeControlReference<QRadioButton>(*window, u"FemaleButtonCG"_s)->click();
        RuntimeControlReference<QLineEdit>(*window, u"YEARcg"_s)->setText(age);
        RuntimeControlReference<QLineEdit>(*window, u"BWcg"_s)->setText(weight);
        RuntimeControlReference<QLineEdit>(*window, u"SCcg"_s)->setText(scr);
        RuntimeControlReference<QPushButton>(*window, u"CGCalcButton"_s)->click();
        return RuntimeControlReference<QLineEdit>(*window, u"CCrCG"_s)->text();
    };
    const QString enzymatic = mainPage(creatinine);
    const QString jaffe = mainPage(raised);

    window->egfrMenu_Action();
    EgfrWindow& egfr = *window->egfr();
    if (female)
        RuntimeControlReference<QRadioButton>(egfr, egfrControl::FemaleButtonEgfr)->click();
    egfrField(egfr, egfrControl::YEARegfr)->setText(age);
    egfrField(egfr, egfrControl::SCegfr)->setText(creatinine);
    egfrField(egfr, egfrControl::HTegfr)->setText(u"160"_s);
    egfrField(egfr, egfrControl::BWegfr)->setText(weight);
    RuntimeControlReference<QPushButton>(egfr, egfrControl::EgfrCalcButton)->click();
    QVERIFY(!enzymatic.isEmpty());
    QCOMPARE(egfrField(egfr, egfrControl::CCrEgfr)->text(), enzymatic);
    QCOMPARE(egfrField(egfr, egfrControl::CCrJaffeEgfr)->text(), jaffe);
}

CLCR_TEST_MAIN(WindowsTest)
#include "tst_windows.moc"
