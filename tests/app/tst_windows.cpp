/*
 * Drives the main window together with its preference file, the mini window, the About windows and
 * the four calculation windows, largely through menu items, keys and mouse presses. Tests that
 * need the main window build it with openWindow(); cleanup() destroys it, then the About windows
 * left over, then the file. The menu, the clipboard, the beep count and the preference file are
 * shared by the whole process, so beeps are compared as differences. Keys and the copy command
 * follow the active window, so tests wait for activation before they rely on it.
 */
#include "BeepCount.h"
#include "EventLoop.h"
#include "PositionFile.h"
#include "WidgetTest.h"

#include "app/App.h"
#include "controls/BevelButton.h"
#include "controls/Canvas.h"
#include "controls/PictureResource.h"
#include "controls/StaticText.h"
#include "core/PreferencesFolder.h"
#include "main_window/CLcrwindow.h"
#include "windows/AboutDialog.h"
#include "windows/EgfrControlNames.h"
#include "windows/EgfrTrendControlNames.h"
#include "windows/EgfrTrendWindow.h"
#include "windows/EgfrWindow.h"
#include "windows/MeasuredClearanceControlNames.h"
#include "windows/MeasuredClearanceWindow.h"
#include "windows/Menu.h"
#include "windows/Mini.h"
#include "windows/PaediatricEgfrControlNames.h"
#include "windows/PaediatricEgfrWindow.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using clcr::test::positionFile;
using clcr::test::runEventLoopUntilExit;

void writePreferenceFile(const QByteArray& bytes)
{
    // The folder may not exist yet, and opening a file for writing does not create it.
    QDir().mkpath(getPreferencesFolder());
    QFile file(preferenceFileItem());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write or an error, reported as -1, fails here instead of leaving a file that means
    // something else to the test.
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readPreferenceFile()
{
    // A file that is missing or cannot be opened gives an empty array, so QTRY_COMPARE can keep
    // polling before the first save has happened.
    QFile file(preferenceFileItem());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The top left of the window's own area, inside any frame: the point the preference file keeps.
QPoint placeOf(const QWidget& window)
{
    // pos() would give the corner of the frame instead, which differs wherever the window manager
    // adds a title bar.
    return window.geometry().topLeft();
}

void placeAt(QWidget& window, QPoint position)
{
    // The counterpart of placeOf(). move() would place the frame: under a title bar 30 pixels
    // high, moving to 120, 45 would put the window's own area at y = 75.
    window.setGeometry(QRect(position, window.size()));
}

// The About windows on show.
QList<AboutDialog*> aboutWindows()
{
    // Qt's list also holds hidden windows. An About window that was put away but is not yet
    // deleted is thus left out.
    QList<AboutDialog*> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<AboutDialog*>(top); dialog && dialog->isVisible())
            shown << dialog;
    return shown;
}

enum class SmallWindow { Mini, About };

} // namespace

// Lets the enum be the type of a test data column. The macro specialises a Qt template, so it
// stands outside the unnamed namespace and after the enum.
Q_DECLARE_METATYPE(SmallWindow)

// The main window's opening and closing with the preference file, the mini window and the About
// window.
class WindowsTest : public QObject {
    Q_OBJECT

private:
    // Null between tests, and throughout those that do without a main window.
    std::unique_ptr<CLcrwindow> window;
    // With false the window is built but not shown; its place can be read all the same.
    void openWindow(bool shown = true);
    // Shows the About window from its menu item; the window, active.
    AboutDialog* openAboutWindow();

private Q_SLOTS:
    void init();
    void cleanup();

    void firstRunOpensAt100And100AndClosingSavesSixteenBytes();
    void positionRoundTrips_data();
    void positionRoundTrips();
    void badFilesStillShowTheWindow_data();
    void badFilesStillShowTheWindow();
    void openingPlacesTheWindowWhollyOnTheScreen_data();
    void openingPlacesTheWindowWhollyOnTheScreen();
    void settledMoveIsSavedWhileTheWindowIsOpen();
    void saveThatCannotBeMadeBeepsOnceAndKeepsTheOldFile();
    void miniButtonSwapsInTheMiniWindow();
    void endOfRunWhileMiniIsShownSavesTheMainWindowsPosition();
    void closingTheMiniWindowEndsTheRun();
    void quitShortcutWorksInTheSmallWindows_data();
    void quitShortcutWorksInTheSmallWindows();
    void aboutItemOpensANewAboutWindowEachTime();
    void aboutWindowShowsItsTexts();
    void aboutWindowAnswersTheKeyboard_data();
    void aboutWindowAnswersTheKeyboard();
    void aboutEquationListKeepsItsSize();
    void picturesAreReadOnce();
    void windowIconHasEverySizeWithoutAnIconTheme();
    void calculationItemOpensOneWindowAndRaisesIt_data();
    void calculationItemOpensOneWindowAndRaisesIt();
    void calculationWindowTakesTheMenuShortcuts_data();
    void calculationWindowTakesTheMenuShortcuts();
    void copyResultFollowsTheActiveWindow();
    void copyResultFollowsThePaediatricEgfrWindow();
    void calculationWindowLeavesThePreferenceFileAsItWas_data();
    void calculationWindowLeavesThePreferenceFileAsItWas();
    void egfrCockcroftGaultRowsMatchTheMainPage_data();
    void egfrCockcroftGaultRowsMatchTheMainPage();
};

void WindowsTest::init()
{
    // A position left behind would replace the first-run place of 100, 100 that several tests
    // expect.
    QFile::remove(preferenceFileItem());
}

void WindowsTest::cleanup()
{
    // Destroyed first, so that only windows it does not own are left for the loop below.
    window.reset();
    // About windows still open belong to no window that would delete them.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // topLevelWidgets() returns its own list, so deleting a window does not disturb the loop.
        // Hidden About windows go too, unlike in aboutWindows().
        if (qobject_cast<AboutDialog*>(top))
            delete top;
    }
    // This takes away a plain file and not a folder; tests that put a folder in its place remove
    // it themselves.
    QFile::remove(preferenceFileItem());
}

void WindowsTest::openWindow(bool shown)
{
    // The window takes its stored place while it is being built: positionRoundTrips() reads the
    // place without showing it.
    window = std::make_unique<CLcrwindow>();
    if (!shown)
        return;
    window->show();
    // Showing is asynchronous with a real window system; tests should not measure or click a
    // window that is not yet on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void WindowsTest::firstRunOpensAt100And100AndClosingSavesSixteenBytes()
{
    openWindow();
    // init() removed the file, so this is the place used when there is nothing to read.
    QCOMPARE(placeOf(*window), QPoint(100, 100));
    QVERIFY(window->isVisible());
    placeAt(*window, {120, 45});
    window->close();
    // Read straight after close() without running the event loop: the save must be finished when
    // close() returns.
    QCOMPARE(readPreferenceFile(), positionFile(120.0, 45.0));
}

void WindowsTest::positionRoundTrips_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::newRow("on screen") << QPoint(120, 45);
    // Zero is a position like others and must not be taken for a missing one.
    QTest::newRow("origin") << QPoint(0, 0);
}

void WindowsTest::positionRoundTrips()
{
    QFETCH(QPoint, position);
    writePreferenceFile(positionFile(position.x(), position.y()));
    // Unshown, so that the offscreen test platform cannot nudge a window partly off the screen.
    openWindow(false);
    QCOMPARE(placeOf(*window), position);
    window->close();
    // Building and closing without a move must give back the very bytes that were read.
    QCOMPARE(readPreferenceFile(), positionFile(position.x(), position.y()));
}

void WindowsTest::badFilesStillShowTheWindow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QPoint>("position");

    // A file shorter than a position is no position.
    QTest::newRow("empty") << QByteArray() << false << QPoint(100, 100);
    // Eight bytes are half a position; the half that is there must not be used with a default for
    // the rest.
    QTest::newRow("8 bytes") << positionFile(120, 45).left(8) << false << QPoint(100, 100);
    QTest::newRow("15 bytes") << positionFile(120, 45).left(15) << false << QPoint(100, 100);
    // Cut towards zero: 99.9 becomes 99 and 45.7 becomes 45, where rounding would give 100 and 46.
    // The 99 also differs from the default of 100.
    QTest::newRow("fractions truncate") << positionFile(99.9, 45.7) << false << QPoint(99, 45);
    // 1e12 is far beyond the range of int, so the row expects the first-run place and not whatever
    // a conversion would yield.
    QTest::newRow("off every screen") << positionFile(1e12, -1e12) << false << QPoint(100, 100);
    // Comparisons with a NaN are false, so a range check has to be written in a way that refuses
    // it.
    QTest::newRow("not numbers") << positionFile(std::nan(""), std::nan("")) << false
                                 << QPoint(100, 100);
    // The length is given because the bytes are raw. At 37 bytes the file is longer than a
    // position, so this is not the too-short case again.
    QTest::newRow("garbage") << QByteArray("\xff\xfe garbage that is no position at all", 37)
                             << false << QPoint(100, 100);
    // Here the name exists but cannot be opened as a file.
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
    QCOMPARE(placeOf(*window), position);
    // Removed by hand while the folder is still in place; the folder follows, since cleanup()
    // would leave it behind.
    window.reset();
    if (directory)
        QVERIFY(QDir(preferenceFileItem()).removeRecursively());
}

void WindowsTest::openingPlacesTheWindowWhollyOnTheScreen_data()
{
    QTest::addColumn<QPoint>("stored");
    // The screen's edges that the window is moved to; along the other axis it is not moved.
    QTest::addColumn<QStringList>("edges");
    QTest::addColumn<bool>("firstRunPlace");

    // The rows are computed from the real screen, so they hold for whatever size the test platform
    // gives it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is the last column inside: 799 for a screen 800 wide that starts at 0. The
    // same goes for bottom().
    const int right = screen.right();
    const int bottom = screen.bottom();
    QTest::newRow("inside") << QPoint(120, 45) << QStringList() << false;
    // On such a screen the window would start at 699 with 101 columns visible, so it has to move
    // left while y stays at 45.
    QTest::newRow("across the right edge")
        << QPoint(right - 100, 45) << QStringList{u"right"_s} << false;
    QTest::newRow("across the bottom edge")
        << QPoint(120, bottom - 100) << QStringList{u"bottom"_s} << false;
    QTest::newRow("across the left edge") << QPoint(-50, 30) << QStringList{u"left"_s} << false;
    QTest::newRow("across the top edge") << QPoint(120, -30) << QStringList{u"top"_s} << false;
    // Right and bottom are still inside the screen, so the stored place counts as usable and is
    // moved along both axes.
    QTest::newRow("one pixel on the screen")
        << QPoint(right, bottom) << QStringList{u"right"_s, u"bottom"_s} << false;
    // No part of the window would be on the screen, so the stored place is dropped instead of
    // being moved to an edge.
    QTest::newRow("far away") << QPoint(right + 5000, bottom + 5000) << QStringList() << true;
}

void WindowsTest::openingPlacesTheWindowWhollyOnTheScreen()
{
    QFETCH(QPoint, stored);
    QFETCH(QStringList, edges);
    QFETCH(bool, firstRunPlace);
    writePreferenceFile(positionFile(stored.x(), stored.y()));
    openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Placed again with its frame once the window is first on the screen.
    const QRect screen = window->screen()->availableGeometry();
    // Polled, because the frame's size is known only after the window is shown and the correction
    // arrives with later events. The message gives the last frame in case it never fits.
    QTRY_VERIFY2(screen.contains(window->frameGeometry()),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())));
    // Two measures are needed: the frame is what must touch the screen's edge, while the stored
    // position speaks of the area inside it.
    const QRect framed = window->frameGeometry();
    const QPoint placed = placeOf(*window);
    if (firstRunPlace) {
        QCOMPARE(placed, QPoint(100, 100));
    } else {
        // An axis without a named edge must keep its stored coordinate exactly; moving one axis
        // may not shift the other.
        const bool horizontal = edges.contains(u"left"_s) || edges.contains(u"right"_s);
        const bool vertical = edges.contains(u"top"_s) || edges.contains(u"bottom"_s);
        if (!horizontal)
            QCOMPARE(placed.x(), stored.x());
        if (!vertical)
            QCOMPARE(placed.y(), stored.y());
        if (edges.contains(u"left"_s))
            QCOMPARE(framed.left(), screen.left());
        if (edges.contains(u"right"_s))
            QCOMPARE(framed.right(), screen.right());
        if (edges.contains(u"top"_s))
            QCOMPARE(framed.top(), screen.top());
        if (edges.contains(u"bottom"_s))
            QCOMPARE(framed.bottom(), screen.bottom());
    }
    // The place it was given is the one kept.
    window->close();
    // The corrected place is written, not the one read: after "across the left edge" the file no
    // longer holds -50.
    QCOMPARE(readPreferenceFile(), positionFile(placed.x(), placed.y()));
}

void WindowsTest::settledMoveIsSavedWhileTheWindowIsOpen()
{
    openWindow();
    // Opening may or may not have saved already; if it has, it must be the first-run place.
    QVERIFY(!QFile::exists(preferenceFileItem()) || readPreferenceFile() == positionFile(100, 100));
    // The second move shows that saving goes on after the first save and is not done just once per
    // run.
    for (const QPoint moved : {QPoint(200, 150), QPoint(220, 160)}) {
        placeAt(*window, moved);
        // Saved without quitting: a run ended by SIGKILL or a lost display keeps it.
        QTRY_COMPARE(readPreferenceFile(), positionFile(moved.x(), moved.y()));
        QVERIFY(window->isVisible());
    }
}

void WindowsTest::saveThatCannotBeMadeBeepsOnceAndKeepsTheOldFile()
{
    // A folder stands where the file would be written: the save cannot replace it.
    QVERIFY(QDir().mkpath(preferenceFileItem() + u"/kept"_s));
    openWindow();
    // Taken after the window is open, so that the difference covers closing alone.
    const int beeps = clcr::test::beepCount();
    window->close();
    QCOMPARE(clcr::test::beepCount() - beeps, 1);
    // The inner folder still being there shows that the failed save did not clear away what stood
    // in its place.
    QVERIFY(QFileInfo(preferenceFileItem() + u"/kept"_s).isDir());
    QVERIFY(QDir(preferenceFileItem()).removeRecursively());
}

void WindowsTest::miniButtonSwapsInTheMiniWindow()
{
    openWindow();
    placeAt(*window, {150, 60});
    // The pointer is used again after the swap, so it also shows that the main window was hidden
    // and not rebuilt.
    auto* age = RuntimeControlReference<QLineEdit>(*window, u"YEARcg"_s);
    age->setText(u"60"_s);
    Mini* mini = window->mini();
    QVERIFY(!mini->isVisible());

    QTest::mouseClick(RuntimeControlReference<BevelButton>(*window, u"MiniButton"_s),
                      Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(mini->isVisible());
    // The mini window has its own place, whatever the main window's, here 150, 60.
    QCOMPARE(mini->pos(), QPoint(100, 100));
    QCOMPARE(mini->content()->size(), QSize(64, 64));
    QVERIFY(mini->windowFlags() & Qt::FramelessWindowHint);

    // A press on the picture brings the main window back as it was.
    QTest::mouseClick(mini->findControl(u"Canvas1"_s), Qt::LeftButton, {}, QPoint(30, 30));
    QVERIFY(!mini->isVisible());
    QVERIFY(window->isVisible());
    QCOMPARE(placeOf(*window), QPoint(150, 60));
    QCOMPARE(age->text(), u"60"_s);
    // One mini window serves the whole life of the main window; the pointer from before the swap
    // is still the right one.
    QCOMPARE(window->mini(), mini);
}

void WindowsTest::endOfRunWhileMiniIsShownSavesTheMainWindowsPosition()
{
    openWindow();
    placeAt(*window, {130, 70});
    window->MiniButton_Action();
    QVERIFY(!window->isVisible());
    // What quitting and the desktop's end-of-run signals do.
    window->finishRun();
    // The hidden main window's 130, 70 is written, not the 100, 100 at which the mini window
    // stands.
    QCOMPARE(readPreferenceFile(), positionFile(130.0, 70.0));
    // Once per run: closing afterwards saves nothing more.
    QFile::remove(preferenceFileItem());
    // With the file removed, a second save would show as a new file.
    window->close();
    QVERIFY(!QFile::exists(preferenceFileItem()));
}

void WindowsTest::closingTheMiniWindowEndsTheRun()
{
    openWindow();
    window->MiniButton_Action();
    // A QPointer turns null if its window is deleted, so the checks after the run can tell a
    // hidden window from a destroyed one.
    QPointer<Mini> mini = window->mini();
    QVERIFY(mini->isVisible());
    // What the window manager's close button or Alt+F4 does: without the main window on show,
    // nothing else could end the run.
    QCOMPARE(runEventLoopUntilExit([mini] { mini->close(); }), 0);
    // Closing hides the mini window; the main window still holds it.
    QVERIFY(mini);
    QVERIFY(!mini->isVisible());
}

AboutDialog* WindowsTest::openAboutWindow()
{
    Menu::instance()->item(u"aboutMenu"_s)->trigger();
    // Null unless exactly one About window is on show, so callers have to check the result before
    // using it.
    if (aboutWindows().size() != 1)
        return nullptr;
    // The window takes the focus by itself, also where no window manager hands it out.
    AboutDialog* about = aboutWindows().first();
    // Null also when activation does not come in time; the keys of the calling tests would go to
    // another window.
    return QTest::qWaitForWindowActive(about) ? about : nullptr;
}

void WindowsTest::quitShortcutWorksInTheSmallWindows_data()
{
    QTest::addColumn<SmallWindow>("shown");
    QTest::newRow("mini window") << SmallWindow::Mini;
    QTest::newRow("About window") << SmallWindow::About;
}

void WindowsTest::quitShortcutWorksInTheSmallWindows()
{
    QFETCH(SmallWindow, shown);
    openWindow();
    // The window that is to receive the shortcut, and which must be the active one by then.
    QWidget* focused = nullptr;
    if (shown == SmallWindow::Mini) {
        window->MiniButton_Action();
        focused = window->mini();
        // The mini button leaves the mini window active, so that its keys work at once.
        QVERIFY(QTest::qWaitForWindowActive(focused));
    } else {
        focused = openAboutWindow();
        QVERIFY(focused);
    }
    QCOMPARE(QApplication::activeWindow(), focused);
    // The keys are pressed from inside the running loop, because quitting ends a loop only once it
    // runs. The expected 0 is the loop's exit code.
    QCOMPARE(runEventLoopUntilExit(
                 [focused] { QTest::keyClick(focused, Qt::Key_Q, Qt::ControlModifier); }),
             0);
}

void WindowsTest::aboutItemOpensANewAboutWindowEachTime()
{
    openWindow();
    QAction* about = Menu::instance()->item(u"aboutMenu"_s);
    // Brings the items' enabled state up to date before it is read.
    window->EnableMenuItems();
    QVERIFY(about->isEnabled());

    about->trigger();
    QCOMPARE(aboutWindows().size(), 1);
    AboutDialog* first = aboutWindows().first();
    about->trigger();
    // The second trigger does not bring the first window back; it adds another, and each is put
    // away separately.
    QCOMPARE(aboutWindows().size(), 2);

    // A press on its background puts it away; the main window is unchanged.
    QTest::mouseClick(first->content(), Qt::LeftButton, {}, QPoint(300, 5));
    QCOMPARE(aboutWindows().size(), 1);
    // It must be the pressed window that went, not the one opened last.
    QVERIFY(!aboutWindows().contains(first));
    QVERIFY(window->isVisible());
    // The first press was at 300, 5, just inside the upper right corner of the 309 x 177 content;
    // this one is near the middle.
    QTest::mouseClick(aboutWindows().first()->content(), Qt::LeftButton, {}, QPoint(150, 100));
    QVERIFY(aboutWindows().isEmpty());
}

void WindowsTest::aboutWindowShowsItsTexts()
{
    // Built directly and not shown: the texts, colours and sizes must be in place after
    // construction, without a main window.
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
    // Compared letter by letter with its final line break, on which
    // aboutEquationListKeepsItsSize() relies.
    QCOMPARE(text("StaticText3")->text(),
             u"Cockcroft & Gault Equation\nJelliffe Equation\nSanaka Equation\nPediartic "
             u"Equation\n"_s);
    QVERIFY(!text("StaticText4")->text().isEmpty());
    QVERIFY(text("StaticText5")->text().contains(u'@'));
    // The picture number that picturesAreReadOnce() also asks for.
    QCOMPARE(RuntimeControlReference<Canvas>(about, u"Canvas1"_s)->backdrop(), 170);
}

void WindowsTest::aboutWindowAnswersTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("putsAway");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    // Keys without a meaning here must leave the window open, so not just any key press puts it
    // away.
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
}

void WindowsTest::aboutWindowAnswersTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(bool, putsAway);
    openWindow();
    // Watches for deletion: the pointer turns null when the window is destroyed, and using it
    // afterwards is harmless.
    QPointer<AboutDialog> about = openAboutWindow();
    QVERIFY(about);

    // Where the keyboard sends it: to the active window.
    QCOMPARE(QApplication::activeWindow(), about.data());
    QTest::keyClick(QApplication::activeWindow(), Qt::Key(key));

    // Hidden as soon as the key press returns; the deletion is checked separately because it
    // follows later, from the event loop.
    QCOMPARE(aboutWindows().isEmpty(), putsAway);
    if (putsAway)
        QTRY_VERIFY(!about); // as after a click, it goes for good
    QVERIFY(window->isVisible());
    if (about)
        about->close();
}

void WindowsTest::aboutEquationListKeepsItsSize()
{
    openWindow();
    AboutDialog* about = openAboutWindow();
    QVERIFY(about);
    auto* list = RuntimeControlReference<StaticText>(*about, u"StaticText3"_s);
    // Four lines and a line break after the last: the empty line after it takes no room.
    QVERIFY(list->text().endsWith(u'\n'));
    // Checked along with the fit, since a smaller font would let the lines fit as well.
    QCOMPARE(list->font().pixelSize(), 12);
    QVERIFY(list->linesFit());
    about->close();
}

void WindowsTest::picturesAreReadOnce()
{
    openWindow();
    // The pictures are made when first painted; every round after the first paints them again,
    // from the very pictures made first.
    const QPixmap* title = nullptr;
    const QPixmap* emblem = nullptr;
    for (int round = 0; round < 4; ++round) {
        // Round 0 has painted everything once, so the pointers taken here are compared with what
        // three more rounds leave.
        if (round == 1) {
            title = PictureResource::get(168);
            emblem = PictureResource::get(170);
        }
        // Each round opens one more About window; the four of them stay until cleanup() deletes
        // them.
        Menu::instance()->item(u"aboutMenu"_s)->trigger();
        window->MiniButton_Action();
        // Without exposure no paint event comes, and the round would test nothing.
        QVERIFY(QTest::qWaitForWindowExposed(window->mini()));
        QCoreApplication::processEvents();
        // A press on the mini window brings the main window back, so that the next round can swap
        // again.
        window->mini()->MouseDown(1, 1);
        QCoreApplication::processEvents();
    }
    QVERIFY(title && emblem);
    QCOMPARE(PictureResource::get(168), title);
    QCOMPARE(PictureResource::get(170), emblem);
}

void WindowsTest::windowIconHasEverySizeWithoutAnIconTheme()
{
    // A desktop whose icon themes lack the installed icon, or a run from the build folder.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    // Set just while the icon is made and put back before the first check, which could leave the
    // function.
    QIcon::setThemeSearchPaths({});
    const QIcon icon = App::programIcon();
    QIcon::setThemeSearchPaths(searchPaths);

    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    // The message names the side that is missing, as the check alone would not say which one
    // failed.
    for (const int side : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
}

namespace {

// The calculation windows of the class given that are open, shown or hidden.
QList<QWidget*> windowsOfClass(const QString& className)
{
    QList<QWidget*> found;
    // Matched by the exact class name, so a derived class would not count. Hidden windows do,
    // which lets a second window that was never shown be noticed.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (className == QString::fromLatin1(top->metaObject()->className()))
            found << top;
    return found;
}

QLineEdit* egfrField(EgfrWindow& egfr, QStringView name)
{
    return RuntimeControlReference<QLineEdit>(egfr, name);
}

// The calculation window that the 計算 menu's item opens, once it has.
FormWindow* calculationWindow(const CLcrwindow& window, const QString& item)
{
    // Null until the item has been used for the first time. A name not listed falls through to the
    // paediatric window, so a new item needs a branch of its own.
    if (item == u"egfrMenu")
        return window.egfr();
    if (item == u"measuredClearanceMenu")
        return window.measuredClearance();
    if (item == u"egfrTrendMenu")
        return window.egfrTrend();
    return window.paediatricEgfr();
}

// The 計算 menu's items: the item, the keys pressed with Ctrl, the window's class, its title, its
// first field and its alert line.
void calculationItems()
{
    // Shared by three tests; a test may leave columns unfetched. It has to be called from a
    // _data() function, because it adds columns and rows to the current table.
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<QString>("alert");
    QTest::newRow("推算GFR, Ctrl+E")
        << u"egfrMenu"_s << int(Qt::Key_E) << false << u"EgfrWindow"_s << u"推算GFR（日本人）"_s
        << egfrControl::YEARegfr.toString() << egfrControl::EgfrAlart.toString();
    QTest::newRow("小児eGFR, Ctrl+Shift+E")
        << u"paediatricEgfrMenu"_s << int(Qt::Key_E) << true << u"PaediatricEgfrWindow"_s
        << u"小児eGFR（日本人）"_s << paediatricEgfrControl::YEARkegfr.toString()
        << paediatricEgfrControl::KegfrAlart.toString();
    QTest::newRow("実測CCr, Ctrl+Shift+M")
        << u"measuredClearanceMenu"_s << int(Qt::Key_M) << true << u"MeasuredClearanceWindow"_s
        << u"実測CCr（蓄尿）"_s << measuredClearanceControl::UCRccr.toString()
        << measuredClearanceControl::CcrAlart.toString();
    QTest::newRow("eGFRの推移, Ctrl+Shift+T")
        << u"egfrTrendMenu"_s << int(Qt::Key_T) << true << u"EgfrTrendWindow"_s << u"eGFRの推移"_s
        << egfrTrendControl::BIRTHtrend.toString() << egfrTrendControl::TrendAlart.toString();
}

void pressItemKeys(bool shift, int key)
{
    // Sent to the focused field, as typed keys are, so the shortcut must work from there. A window
    // of the program has to be active beforehand, or there is no such field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                    shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
}

} // namespace

void WindowsTest::calculationItemOpensOneWindowAndRaisesIt_data()
{
    calculationItems();
}

void WindowsTest::calculationItemOpensOneWindowAndRaisesIt()
{
    QFETCH(QString, item);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QString, className);
    QFETCH(QString, title);
    QFETCH(QString, firstField);

    openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The calculation windows are made on first use, not along with the main window.
    QVERIFY(!calculationWindow(*window, item));

    pressItemKeys(shift, key);
    FormWindow* opened = calculationWindow(*window, item);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowActive(opened));
    QCOMPARE(opened->windowTitle(), title);
    // The first field has the focus at once, so that typing can begin without a click.
    QCOMPARE(QApplication::focusWidget(), RuntimeControlReference<QLineEdit>(*opened, firstField));
    // Leaves something in the field for closing to forget.
    QTest::keyClicks(QApplication::focusWidget(), u"6"_s);

    // Closed, it is hidden and forgets the patient; the item brings back the same window, for a
    // new patient.
    QVERIFY(opened->close());
    QVERIFY(opened->isHidden());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Menu::instance()->item(item)->trigger();
    // The same object as before, so pointers to it outlive closing.
    QCOMPARE(calculationWindow(*window, item), opened);
    QVERIFY(QTest::qWaitForWindowActive(opened));
    QCOMPARE(RuntimeControlReference<QLineEdit>(*opened, firstField)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), RuntimeControlReference<QLineEdit>(*opened, firstField));

    // Open already: it comes to the front, and stays the only one.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    pressItemKeys(shift, key);
    QVERIFY(QTest::qWaitForWindowActive(opened));
    // The list must hold this one window and no other, hidden ones included.
    QCOMPARE(windowsOfClass(className), QList<QWidget*>{opened});
    // The main window is as it was.
    QVERIFY(window->isVisible());
    // Opening a calculation window must not turn the main window's page.
    QCOMPARE(window->shownPage(), Page::CockcroftGault);
}

void WindowsTest::calculationWindowTakesTheMenuShortcuts_data()
{
    calculationItems();
}

void WindowsTest::calculationWindowTakesTheMenuShortcuts()
{
    QFETCH(QString, item);
    QFETCH(int, key);
    QFETCH(bool, shift);

    openWindow();
    // A result on the main window's page, so that its record could be copied.
    RuntimeControlReference<QLineEdit>(*window, u"YEARcg"_s)->setText(u"60"_s);
    RuntimeControlReference<QLineEdit>(*window, u"BWcg"_s)->setText(u"50"_s);
    RuntimeControlReference<QLineEdit>(*window, u"SCcg"_s)->setText(u"0.8"_s);
    RuntimeControlReference<QPushButton>(*window, u"CGCalcButton"_s)->click();
    QVERIFY(!window->shownRecord().isEmpty());
    Menu::instance()->item(item)->trigger();
    FormWindow* opened = calculationWindow(*window, item);
    QVERIFY(QTest::qWaitForWindowActive(opened));
    // The spies watch the shared menu actions themselves, so they count a shortcut whichever
    // window had the focus when it was pressed.
    QSignalSpy quit(Menu::instance()->item(u"FileQuit"_s), &QAction::triggered);
    QSignalSpy reopen(Menu::instance()->item(item), &QAction::triggered);
    pressItemKeys(shift, key);
    // The window is open already, yet the keys still have to reach the item exactly once.
    QCOMPARE(reopen.size(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(quit.size(), 1);
    // The main window's page record is not what this window shows: with no result of its own,
    // there is nothing to copy here, and this window's alert line says so.
    QVERIFY(window->shownRecord().isEmpty());
    // A known text, so that an unwanted copy shows as a change of the clipboard.
    QGuiApplication::clipboard()->setText(u"before"_s);
    const int beeps = clcr::test::beepCount();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
    // One beep for the refused copy, counted from just before the keys.
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    QFETCH(QString, alert);
    QCOMPARE(RuntimeControlReference<StaticText>(*opened, alert)->text(),
             u"コピーする計算結果がありません"_s);
    // The message belongs to the window in which the keys were pressed; the main window's alert
    // line stays empty.
    QCOMPARE(RuntimeControlReference<StaticText>(*window, u"cgAlart"_s)->text(), QString());
}

void WindowsTest::copyResultFollowsTheActiveWindow()
{
    openWindow();
    // Gives the main window a record of its own, so that copying from the wrong window would show
    // in the text.
    RuntimeControlReference<QLineEdit>(*window, u"YEARcg"_s)->setText(u"60"_s);
    RuntimeControlReference<QLineEdit>(*window, u"BWcg"_s)->setText(u"50"_s);
    RuntimeControlReference<QLineEdit>(*window, u"SCcg"_s)->setText(u"0.8"_s);
    RuntimeControlReference<QPushButton>(*window, u"CGCalcButton"_s)->click();
    window->egfrMenu_Action();
    EgfrWindow* egfr = window->egfr();
    QVERIFY(QTest::qWaitForWindowActive(egfr));
    egfrField(*egfr, egfrControl::YEARegfr)->setText(u"30"_s);
    RuntimeControlReference<QRadioButton>(*egfr, egfrControl::FemaleButtonEgfr)->click();
    egfrField(*egfr, egfrControl::SCegfr)->setText(u"0.70"_s);
    egfrField(*egfr, egfrControl::HTegfr)->setText(u"145"_s);
    egfrField(*egfr, egfrControl::BWegfr)->setText(u"39"_s);
    // Return in a field computes, as the window's button does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!window->shownRecord().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    // One line of the record per entry; value() gives an empty string for a missing line, so a
    // short record fails the comparison instead of reading past the end.
    const QStringList record = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(record.value(0), u"推算GFR（日本人）"_s);
    QCOMPARE(record.value(1),
             u"年齢 30 歳、性別 女性、血清Cr値 (酵素法) 0.70 mg/dL、身長 145 cm、体重 39 kg"_s);
    QVERIFY(record.contains(u"eGFRcreat 79.8 mL/min/1.73 m²"_s));
    // The two rounded values would give 79.8 x 1.26 / 1.73 = 58.1; the expected 58.0 needs the
    // body surface area before rounding.
    QVERIFY(record.contains(u"eGFRcreat (体表面積未補正) 58.0 mL/min"_s));
    QVERIFY(record.contains(u"体表面積 1.26 m²"_s));
    // 79.8 lies within 60 to 89, the range of G2. The uncorrected 58.0 would fall into G3a, so it
    // is the value per 1.73 m² that decides.
    QVERIFY(record.contains(u"GFR区分 G2（eGFRcreatによる）"_s));
    // No cystatin C was given: no line of it.
    QVERIFY(!record.join(u'\n').contains(u"eGFRcys"_s));

    // Back in the main window, the item copies the page's record again.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Menu::instance()->item(u"EditCopyResult"_s)->trigger();
    // Both windows still hold results; which one is copied depends on the active window alone.
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(u"Cockcroft & Gault式\n"_s));
}

void WindowsTest::copyResultFollowsThePaediatricEgfrWindow()
{
    namespace k = paediatricEgfrControl;
    openWindow();
    window->egfrMenu_Action();
    EgfrWindow* egfr = window->egfr();
    QVERIFY(QTest::qWaitForWindowActive(egfr));
    // Height and weight stay empty here: age, sex and creatinine are enough for a record that can
    // be copied later.
    egfrField(*egfr, egfrControl::YEARegfr)->setText(u"60"_s);
    RuntimeControlReference<QRadioButton>(*egfr, egfrControl::MaleButtonEgfr)->click();
    egfrField(*egfr, egfrControl::SCegfr)->setText(u"0.8"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // Opened with its keys from the adults' window, the paediatric window computes the worked
    // boy of 10 years and copies its own record while it is the active window.
    pressItemKeys(true, Qt::Key_E);
    PaediatricEgfrWindow* paediatric = window->paediatricEgfr();
    QVERIFY(paediatric);
    QVERIFY(QTest::qWaitForWindowActive(paediatric));
    // The adults' window has a result, but the active paediatric window has none yet, and its
    // state is what counts.
    QVERIFY(window->shownRecord().isEmpty());
    RuntimeControlReference<QRadioButton>(*paediatric, k::BoyButtonKegfr)->click();
    for (const auto& [name, text] : {std::pair{k::YEARkegfr, u"10"_s},
                                     {k::HTkegfr, u"140"_s},
                                     {k::SCkegfr, u"0.50"_s},
                                     {k::BWkegfr, u"33"_s}}) {
        QLineEdit* field = RuntimeControlReference<QLineEdit>(*paediatric, name);
        // The last field filled keeps the focus, and the Return below goes to it.
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!window->shownRecord().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList record = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(record.value(0), u"小児eGFR（日本人）"_s);
    // The test types the years alone, and the record states 0 months for them.
    QCOMPARE(
        record.value(1),
        u"年齢 10 歳 0 か月、性別 男児、身長 140 cm、血清Cr値 (酵素法) 0.50 mg/dL、体重 33 kg"_s);
    QVERIFY(record.contains(u"eGFRcreat 102.8 mL/min/1.73 m²"_s));
    QVERIFY(record.contains(u"体表面積 1.14 m²"_s));
    // As in the adults' window, the area goes in unrounded: 102.8 x 1.14 / 1.73 would give 67.7.
    QVERIFY(record.contains(u"eGFRcreat (体表面積未補正) 67.9 mL/min"_s));

    // The adults' window, active again, copies its own.
    egfr->present();
    QVERIFY(QTest::qWaitForWindowActive(egfr));
    Menu::instance()->item(u"EditCopyResult"_s)->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(u"推算GFR（日本人）\n"_s));

    // An edit in the paediatric window takes its record away.
    paediatric->present();
    QVERIFY(QTest::qWaitForWindowActive(paediatric));
    // One more digit in the weight and the result no longer belongs to the input, so it must not
    // be copied.
    QTest::keyClick(RuntimeControlReference<QLineEdit>(*paediatric, k::BWkegfr), Qt::Key_5);
    QVERIFY(window->shownRecord().isEmpty());
}

void WindowsTest::calculationWindowLeavesThePreferenceFileAsItWas_data()
{
    calculationItems();
}

void WindowsTest::calculationWindowLeavesThePreferenceFileAsItWas()
{
    QFETCH(QString, item);
    openWindow();
    placeAt(*window, {120, 45});
    Menu::instance()->item(item)->trigger();
    // A place unlike the main window's, so that saving the wrong window would show in the file.
    calculationWindow(*window, item)->move(400, 300);
    calculationWindow(*window, item)->close();
    // Opened again, so the main window is closed while a calculation window is on show as well as
    // after one was closed.
    Menu::instance()->item(item)->trigger();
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

    // The raised value is the creatinine plus 0.2 in every row: 0.8 gives 1.0, 0.70 gives 0.9 and
    // 1.13 gives 1.33. A new row has to keep to this.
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
    // Computes on the main page and returns the text shown. A man's rows click nothing and rely on
    // the choice a new window starts with, which holds because each row opens its own.
    const auto mainPage = [this, female, &age, &weight](const QString& scr) {
        if (female)
            RuntimeControlReference<QRadioButton>(*window, u"FemaleButtonCG"_s)->click();
        RuntimeControlReference<QLineEdit>(*window, u"YEARcg"_s)->setText(age);
        RuntimeControlReference<QLineEdit>(*window, u"BWcg"_s)->setText(weight);
        RuntimeControlReference<QLineEdit>(*window, u"SCcg"_s)->setText(scr);
        RuntimeControlReference<QPushButton>(*window, u"CGCalcButton"_s)->click();
        return RuntimeControlReference<QLineEdit>(*window, u"CCrCG"_s)->text();
    };
    // By the Cockcroft-Gault formula the first row gives (140 - 60) x 50 / (72 x 0.8), about 69.4,
    // and about 55.6 with the raised 1.0.
    const QString enzymatic = mainPage(creatinine);
    const QString jaffe = mainPage(raised);

    window->egfrMenu_Action();
    EgfrWindow& egfr = *window->egfr();
    RuntimeControlReference<QRadioButton>(egfr, female ? egfrControl::FemaleButtonEgfr
                                                       : egfrControl::MaleButtonEgfr)
        ->click();
    egfrField(egfr, egfrControl::YEARegfr)->setText(age);
    egfrField(egfr, egfrControl::SCegfr)->setText(creatinine);
    // The main page's calculation is given no height; this window gets one for its other results,
    // and it must not affect the rows compared here.
    egfrField(egfr, egfrControl::HTegfr)->setText(u"160"_s);
    egfrField(egfr, egfrControl::BWegfr)->setText(weight);
    RuntimeControlReference<QPushButton>(egfr, egfrControl::EgfrCalcButton)->click();
    // Two empty fields would compare equal, so a calculation that gave nothing has to fail here.
    QVERIFY(!enzymatic.isEmpty());
    // Compared as text, so both windows must also round and format alike.
    QCOMPARE(egfrField(egfr, egfrControl::CCrEgfr)->text(), enzymatic);
    QCOMPARE(egfrField(egfr, egfrControl::CCrJaffeEgfr)->text(), jaffe);
}

CLCR_TEST_MAIN(WindowsTest)
#include "tst_windows.moc"
