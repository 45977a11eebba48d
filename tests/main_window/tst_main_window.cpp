/*
 * Runs the real main window through Qt Test and compares it with the tables it is built from. A
 * new window is opened before each test function and data row and closed after it, so no test sees
 * another's entries or page. Controls are looked up by name through the fixture, and a few tests
 * build a window of their own to see it before its later pages exist. Pages are numbered from 0 in
 * the order of the page buttons, and the same number picks a row's page, its calculate button and
 * its Control key.
 */
#include "MainWindowFixture.h"
#include "PageTables.h"
#include "TabChain.h"
#include "TextsFit.h"
#include "WidgetTest.h"

#include "controls/BevelButton.h"
#include "controls/NumbField.h"
#include "controls/PagePanel.h"
#include "controls/StaticText.h"
#include "main_window/CLcrwindow.h"
#include "main_window/ControlTable.h"
#include "main_window/EventBindings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// How the user comes into a field.
enum class Entry { Click, Tab };

} // namespace

// Qt Test keeps the cells of a data row as QVariant, which needs this declaration before Entry can
// be a column and be read back with QFETCH. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Entry)

// The main window as it is built from its tables, its page buttons and its keys.
class MainWindowTest : public QObject, clcr::test::MainWindowFixture {
    Q_OBJECT

private:
    QStringList pressedPageButtons();

private Q_SLOTS:
    // Qt Test calls this before each test function, and again before each row of a function that
    // has a _data partner.
    void init();
    void cleanup();

    // Qt Test runs these slots in the order they are declared. A slot ending in _data is not a
    // test: it fills the rows for the slot of the same name without the ending, which then runs
    // once per row.
    void everyControlIsBuiltWhereItsTableSays();
    void controlsOfAPageLiveOnThatPage();
    void aControlOfAPageNotMadeYetIsMadeWhenAskedFor();
    void controlKeyRightAfterTheFirstPaintShowsTheWholePage_data();
    void controlKeyRightAfterTheFirstPaintShowsTheWholePage();
    void theOtherPagesAreMadeAfterTheFirstPaint();
    void everyBindingFindsItsControl();
    void missingControlIsAReportedFailure();
    void windowSettings();
    void initialState();
    void texts();
    void pressingPageButtons_data();
    void pressingPageButtons();
    void switchingKeepsEveryPage();
    void returnAndEnterPressTheShownCalculateButton_data();
    void returnAndEnterPressTheShownCalculateButton();
    void returnOnTheOpenFactorListPicksTheItemOnly();
    void showingAPageFocusesItsFirstFieldInReadingOrder_data();
    void showingAPageFocusesItsFirstFieldInReadingOrder();
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void controlKeysShowThePages();
    void everyTextFitsItsBox_data();
    void everyTextFitsItsBox();
    void fieldsHaveAccessibleNames();
    void alertLabelIsReadAsItsMessage();
    void aFieldsOwnWordIsSelectedOnEntry_data();
    void aFieldsOwnWordIsSelectedOnEntry();
};

void MainWindowTest::init()
{
    // When this check fails, Qt Test does not run the test function, so the tests can use the
    // window without checking it again.
    QVERIFY(openWindow());
}

void MainWindowTest::cleanup()
{
    closeWindow();
}

// Gathers the names of the pressed buttons in the order of the table. A list is returned so that
// comparing it with a single name fails both when no button is pressed and when two are.
QStringList MainWindowTest::pressedPageButtons()
{
    QStringList pressed;
    for (const QStringView name : pageButtons)
        if (control<BevelButton>(name.toString())->value())
            pressed << name.toString();
    return pressed;
}

// Walks the table once and checks the numbering, the names and the built widgets together. Asking
// for a control by name may make its page first, so this test does not depend on which pages exist
// yet.
void MainWindowTest::everyControlIsBuiltWhereItsTableSays()
{
    const auto controls = mainWindowControls();
    // The exact count makes a row added to the table or lost from it show up here; a deliberate
    // change to the table needs this number changed with it. Both sides are std::size_t because
    // QCOMPARE wants equal types.
    QCOMPARE(controls.size(), std::size_t(131));
    QSet<QString> names;
    int expectedNumber = 1;
    for (const ControlRow& row : controls) {
        // Numbers run from 1 without gaps in table order, so with 131 rows the last one has to be
        // 131.
        QCOMPARE(row.number, expectedNumber++);
        const QString name = row.name.toString();
        // Controls are found by name alone, so a name used twice would leave one of the two out of
        // reach.
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);

        QWidget* built = window->findControl(name);
        QVERIFY2(built, qPrintable(name));
        // A line has only to exist: neither its class nor its rectangle is compared.
        if (row.kind == ControlKind::Line)
            continue;
        // A numeric field filters what is typed, which a plain line edit would not do, so the
        // class itself is checked and not just that something was built.
        if (row.kind == ControlKind::NumbField)
            QVERIFY2(qobject_cast<NumbField*>(built), qPrintable(name));
        // Rectangles are measured in the window's content, whatever the control sits on.
        const QRect placed(built->mapTo(window->content(), QPoint(0, 0)), built->size());
        // Position and size must match to the pixel. For example, a control at (5, 5) in a
        // container that stands at (10, 20) has to have (15, 25) in its row.
        QVERIFY2(placed == row.rect, qPrintable(name));
    }
}

namespace {

// The controls of the page made so far (the widgets Qt makes inside them aside).
int madeOn(const CLcrwindow& window, int page)
{
    // Counts by looking through the widgets that exist. Asking for the controls by name would make
    // the page, and the count could then never show that a page is still empty.
    auto* panel = RuntimeControlReference<PagePanel>(window, u"CLcrPanel"_s);
    const auto rows = mainWindowControls();
    int made = 0;
    for (const QWidget* widget : panel->page(page)->findChildren<QWidget*>()) {
        // Each widget whose name and page match a row adds 1, as true converts to 1. A control
        // made twice would count twice and push the total past rowsOn.
        made += std::any_of(rows.begin(), rows.end(), [&](const ControlRow& row) {
            return row.page == page && row.name == widget->objectName();
        });
    }
    return made;
}

// The total madeOn has to reach once a page is complete. The two are compared for equality, so a
// page made in part fails as well.
int rowsOn(int page)
{
    const auto rows = mainWindowControls();
    return int(std::count_if(rows.begin(), rows.end(),
                             [page](const ControlRow& row) { return row.page == page; }));
}

} // namespace

void MainWindowTest::aControlOfAPageNotMadeYetIsMadeWhenAskedFor()
{
    // A window not shown yet has made only what its first paint needs.
    CLcrwindow unshown;
    // The first page is complete before the window is shown, while the other three hold none of
    // their controls.
    QCOMPARE(madeOn(unshown, 0), rowsOn(0));
    for (const int page : {1, 2, 3})
        QCOMPARE(madeOn(unshown, page), 0);
    // One lookup by name makes the whole page the control belongs to: page 3 goes from no controls
    // to its full count, and page 2 stays empty until a control of its own is asked for below.
    auto* reference = RuntimeControlReference<StaticText>(unshown, u"KidRef"_s);
    QVERIFY(reference->text().startsWith(u"Traub"_s));
    QCOMPARE(madeOn(unshown, 3), rowsOn(3));
    QCOMPARE(madeOn(unshown, 2), 0);
    // Made as the window would have made it: the female row of Sanaka is off with male chosen.
    QVERIFY(!RuntimeControlReference<QLineEdit>(unshown, u"BWSnkF"_s)->isEnabled());
    // The male row is checked too, since a page with both rows off would pass the check on the
    // female row alone.
    QVERIFY(RuntimeControlReference<QLineEdit>(unshown, u"BWSnkM"_s)->isEnabled());
    // Making controls on request does not change the answer for a name in no table: the lookup
    // still throws.
    QVERIFY_THROWS_EXCEPTION(NilObjectException,
                             RuntimeControlReference<QWidget>(unshown, u"NoSuchControl"_s));
}

void MainWindowTest::controlKeyRightAfterTheFirstPaintShowsTheWholePage_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("Jelliffe") << 1;
    QTest::newRow("Sanaka") << 2;
    QTest::newRow("paediatric") << 3;
}

// Presses the page key in the short time between the first paint and the making of the later
// pages. The page has to be made at once and completely, not be shown empty and filled afterwards.
void MainWindowTest::controlKeyRightAfterTheFirstPaintShowsTheWholePage()
{
    QFETCH(int, page);
    // The fixture's window goes first, so the new one is the only main window here. The cleanup
    // after the test calls closeWindow again, so that function has to accept a second call.
    closeWindow();
    CLcrwindow fresh;
    fresh.show();
    // repaint() paints at once, without a turn of the event loop. Work that waits for the loop
    // therefore has not run when the count is taken below.
    fresh.repaint();
    // Qt reports a focus widget only for the active window, and the focus checks at the end rely
    // on it.
    QApplication::setActiveWindow(&fresh);
    // Nothing has run since the first paint: the other pages are not made yet.
    QCOMPARE(madeOn(fresh, page), 0);
    // The keys count from 1 and the pages from 0: page 1 is reached with Control and 2, page 3
    // with Control and 4.
    QTest::keyClick(&fresh, Qt::Key(Qt::Key_1 + page), Qt::ControlModifier);
    QCOMPARE(panelPage(fresh.shownPage()), page);
    QCOMPARE(madeOn(fresh, page), rowsOn(page));
    for (const ControlRow& row : mainWindowControls()) {
        if (row.page != page)
            continue;
        QWidget* made = fresh.findControl(row.name);
        QVERIFY2(made->isVisible(), qPrintable(row.name.toString()));
        // The rectangles are compared again because this page was made by another route than the
        // pages the event loop fills. Lines are left out here too.
        if (row.kind != ControlKind::Line)
            QCOMPARE(QRect(made->mapTo(fresh.content(), QPoint(0, 0)), made->size()), row.rect);
    }
    // The first field of the page has the focus, as with every page shown.
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    // The focus has to be in this window's content; a line edit of another window would satisfy
    // the check above.
    QVERIFY(fresh.content()->isAncestorOf(QApplication::focusWidget()));
}

void MainWindowTest::theOtherPagesAreMadeAfterTheFirstPaint()
{
    // The fixture's window has been shown and painted.
    QTRY_COMPARE(madeOn(*window, 3), rowsOn(3));
    // Only page 3 is waited for, for as long as QTRY_COMPARE allows while it runs the event loop.
    // Pages 1 and 2 get no wait of their own, so the test holds only if they are complete by the
    // time page 3 is.
    for (const int page : {1, 2})
        QCOMPARE(madeOn(*window, page), rowsOn(page));
    // mini() has to return something by the same moment, also without a further wait.
    QVERIFY(window->mini());
}

void MainWindowTest::controlsOfAPageLiveOnThatPage()
{
    auto* panel = control<PagePanel>(u"CLcrPanel"_s);
    QCOMPARE(panel->count(), 4);
    for (const ControlRow& row : mainWindowControls()) {
        QWidget* built = window->findControl(row.name.toString());
        // Rows outside the panel include no page to look into, so the control must not be below
        // the panel. The panel is compared first because Qt counts a widget as its own ancestor.
        if (row.page == outsidePanel) {
            QVERIFY(built == panel || !panel->isAncestorOf(built));
            continue;
        }
        QVERIFY2(panel->page(row.page)->isAncestorOf(built), qPrintable(row.name.toString()));
        // A row that names a container must be a direct child of it. Without a container the
        // control need only be somewhere below its page.
        if (!row.container.isNull())
            QCOMPARE(built->parentWidget(), window->findControl(row.container.toString()));
        // Only page 0 is on show at first.
        QCOMPARE(built->isVisible(), row.page == 0);
    }
}

void MainWindowTest::everyBindingFindsItsControl()
{
    // The count makes a binding that is added or dropped show up here, as the loop below can only
    // check the bindings that are present.
    QCOMPARE(mainWindowBindings().size(), std::size_t(19));
    for (const EventBinding& binding : mainWindowBindings()) {
        QWidget* built = window->findControl(binding.control.toString());
        QVERIFY2(built, qPrintable(binding.control.toString()));
        // Each kind of event needs a widget class that can send it and the matching handler:
        // KeyDown uses keyHandler, the other two use handler. A new kind of event needs a case of
        // its own here to have its class and handler checked.
        switch (binding.event) {
        case ControlEvent::Action:
            QVERIFY(qobject_cast<QAbstractButton*>(built));
            QVERIFY(binding.handler);
            break;
        case ControlEvent::SelChange:
            QVERIFY(qobject_cast<QLineEdit*>(built));
            QVERIFY(binding.handler);
            break;
        case ControlEvent::KeyDown:
            QVERIFY(qobject_cast<NumbField*>(built));
            QVERIFY(binding.keyHandler);
            break;
        }
    }
}

void MainWindowTest::missingControlIsAReportedFailure()
{
    QVERIFY_THROWS_EXCEPTION(NilObjectException,
                             RuntimeControlReference<QLineEdit>(*window, u"NoSuchField"_s));
    // A control of another kind than the one asked for is missing too.
    QVERIFY_THROWS_EXCEPTION(NilObjectException,
                             RuntimeControlReference<QLineEdit>(*window, u"cgAlart"_s));

    // What the catch-all reports of it (tst_guard) names the control.
    QString report;
    // If nothing is thrown, the report stays empty and the check after the block fails, so the
    // test needs no separate failure for that.
    try {
        RuntimeControlReference<QLineEdit>(*window, u"NoSuchField"_s);
    } catch (const NilObjectException& failure) {
        report = QString::fromUtf8(failure.what());
    }
    QVERIFY2(report.contains(u"NoSuchField"_s), qPrintable(report));
}

void MainWindowTest::windowSettings()
{
    // The title holds the half-width middle dot U+FF65, written as an escape because it is easily
    // confused with the full-width dot that the accessible names use.
    QCOMPARE(window->windowTitle(), u"クレアチニン\uFF65クリアランス推定"_s);
    // The content is measured and not the window, so the height of a menu bar does not enter into
    // it.
    QCOMPARE(window->content()->size(), QSize(339, 375));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::white));
    // A menu bar drawn by the system is not a visible widget of the window, so either form is
    // accepted.
    QVERIFY(window->menuBar()->isVisible() || window->menuBar()->isNativeMenuBar());
}

void MainWindowTest::initialState()
{
    QCOMPARE(pressedPageButtons(), QStringList{u"CGButton"_s});
    QCOMPARE(window->shownPage(), Page::CockcroftGault);
    // Only three pages are named because the paediatric page has no sex buttons.
    for (const char* name : {"MaleButtonCG", "MaleButtonJF", "MaleButtonSnk"})
        QVERIFY(control<QRadioButton>(QString::fromLatin1(name))->isChecked());
    for (const char* name : {"FemaleButtonCG", "FemaleButtonJF", "FemaleButtonSnk"})
        QVERIFY(!control<QRadioButton>(QString::fromLatin1(name))->isChecked());

    // Sorts the rows into numeric fields, read-only result fields and alert labels, by kind, look
    // and name ending. Rows that fit none of these are not checked in the loop. Ht is left out
    // because it is read-only but starts with a word in it.
    for (const ControlRow& row : mainWindowControls()) {
        const QString name = row.name.toString();
        if (row.kind == ControlKind::NumbField) {
            // The word went through the numeric filter; it stays as the hint of what to type.
            QVERIFY2(control<QLineEdit>(name)->text().isEmpty(), qPrintable(name));
            QCOMPARE(control<QLineEdit>(name)->placeholderText(), row.text.toString());
        } else if (row.kind == ControlKind::EditField && row.look.testFlag(Look::ReadOnly) &&
                   name != u"Ht") {
            QVERIFY(control<QLineEdit>(name)->text().isEmpty());
            QVERIFY(control<QLineEdit>(name)->isReadOnly());
        } else if (name.endsWith(u"Alart")) {
            QVERIFY(control<StaticText>(name)->text().isEmpty());
        }
    }
    // This field has no numeric filter, so its word stays as real text and not as a hint. A
    // calculation would read it as the entry.
    QCOMPARE(control<QLineEdit>(u"SCcg"_s)->text(), u"SrCr"_s);
    QCOMPARE(control<QLineEdit>(u"Ht"_s)->text(), u"身長"_s);
    // The body-surface-area line's height only mirrors the one typed above it.
    QVERIFY(control<QLineEdit>(u"Ht"_s)->isReadOnly());
    // The five fields of the first page stand right-aligned.
    QVERIFY(control<QLineEdit>(u"YEARcg"_s)->alignment() & Qt::AlignRight);
    QVERIFY(control<QLineEdit>(u"CCrLhrCG"_s)->alignment() & Qt::AlignRight);
    // A field of the second page is checked for the other side, which shows that the right
    // alignment is not applied to every field.
    QVERIFY(control<QLineEdit>(u"YEARjf"_s)->alignment() & Qt::AlignLeft);

    auto* factor = control<QComboBox>(u"FemaleFctCG"_s);
    // The order of the items matters: 0.85 comes first and is the factor in force until another is
    // picked.
    QCOMPARE(factor->count(), 2);
    QCOMPARE(factor->itemText(0), u"0.85"_s);
    QCOMPARE(factor->itemText(1), u"0.80"_s);
    QVERIFY(!factor->isEnabled());
    for (const char* name : {"BWSnkM", "AlbSnkM", "ScSnkM"})
        QVERIFY(control<QLineEdit>(QString::fromLatin1(name))->isEnabled());
    for (const char* name : {"BWSnkF", "AlbSnkF", "ScSnkF"})
        QVERIFY(!control<QLineEdit>(QString::fromLatin1(name))->isEnabled());
    // The focus starts in the first field.
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(u"YEARcg"_s));
}

void MainWindowTest::texts()
{
    QCOMPARE(control<StaticText>(u"GCTitle"_s)->text(), u"Cockcroft & Gault Equation"_s);
    // The comparison is exact, so the line break and the four blanks after it belong to the text.
    QCOMPARE(control<StaticText>(u"StaticText21"_s)->text(), u"CLcr = \n    "_s);
    QCOMPARE(control<BevelButton>(u"KidButton"_s)->text(), u"小\u3000児"_s);
    QCOMPARE(control<StaticText>(u"cgAlart"_s)->palette().color(QPalette::WindowText),
             QColor(0xFF, 0x07, 0x0F));
    QCOMPARE(control<StaticText>(u"SnkLmtUse"_s)->palette().color(QPalette::WindowText),
             QColor(0x14, 0x1C, 0xFF));
    // pixelSize() gives -1 for a font sized in points, so this also checks that the size was set
    // in pixels.
    QCOMPARE(control<StaticText>(u"StaticText43"_s)->font().pixelSize(), 9);
    QVERIFY(control<BevelButton>(u"MiniButton"_s)->font().bold());
    QVERIFY(control<BevelButton>(u"MiniButton"_s)->font().italic());
    QVERIFY(control<QPushButton>(u"CGCalcButton"_s)->isDefault());
}

// Each list is a series of presses on one window. Repeats are included because a second press on a
// pressed button must leave it pressed and its page on show, as in 3, 0, 3, 2, 2, 1.
void MainWindowTest::pressingPageButtons_data()
{
    QTest::addColumn<QList<int>>("presses");
    QTest::newRow("Jelliffe") << QList<int>{1};
    QTest::newRow("Jelliffe twice") << QList<int>{1, 1};
    QTest::newRow("each in turn") << QList<int>{0, 1, 2, 3};
    QTest::newRow("back and forth") << QList<int>{3, 0, 3, 2, 2, 1};
    QTest::newRow("the pressed one again") << QList<int>{0};
}

void MainWindowTest::pressingPageButtons()
{
    QFETCH(QList<int>, presses);
    for (const int page : presses) {
        QTest::mouseClick(control<BevelButton>(pageButtons[page].toString()), Qt::LeftButton);
        QCOMPARE(panelPage(window->shownPage()), page);
        // Comparing the whole list checks two things at once: the button pressed last is down and
        // the one before it has come up.
        QCOMPARE(pressedPageButtons(), QStringList{pageButtons[page].toString()});
        QVERIFY(control<QPushButton>(calculateButtons[page].toString())->isVisible());
    }
    // This is a BevelButton as well but not a page button, so pressedPageButtons would not report
    // it if it stayed down.
    QVERIFY(!control<BevelButton>(u"MiniButton"_s)->value());
}

// Makes two round trips to the paediatric page and back: the first with a result on show, the
// second with a message. Entries, result and message must all be there on return.
void MainWindowTest::switchingKeepsEveryPage()
{
    control<QPushButton>(u"SnkButton"_s)->click();
    control<QLineEdit>(u"BWSnkM"_s)->setText(u"50"_s);
    control<QLineEdit>(u"AlbSnkM"_s)->setText(u"4"_s);
    control<QLineEdit>(u"ScSnkM"_s)->setText(u"0.8"_s);
    control<QPushButton>(u"SnkCalcButton"_s)->click();
    control<QPushButton>(u"KidButton"_s)->click();
    control<QPushButton>(u"SnkButton"_s)->click();
    QCOMPARE(control<QLineEdit>(u"CCrSnk"_s)->text(), u"67.5"_s);

    // An empty creatinine makes the next calculation fail, which puts a message on the page for
    // the second trip.
    control<QLineEdit>(u"ScSnkM"_s)->clear();
    control<QPushButton>(u"SnkCalcButton"_s)->click();
    // The message is remembered from the screen, not written out, so its wording can change
    // without touching this test.
    const QString message = control<StaticText>(u"SnkAlart"_s)->text();
    QVERIFY(!message.isEmpty());
    control<QPushButton>(u"KidButton"_s)->click();
    // The label was not hidden itself: isVisible() is false because the page around it is.
    QVERIFY(!control<StaticText>(u"SnkAlart"_s)->isVisible());
    control<QPushButton>(u"SnkButton"_s)->click();
    QCOMPARE(control<QLineEdit>(u"BWSnkM"_s)->text(), u"50"_s);
    QCOMPARE(control<StaticText>(u"SnkAlart"_s)->text(), message);
    QVERIFY(control<StaticText>(u"SnkAlart"_s)->isVisible());
}

void MainWindowTest::returnAndEnterPressTheShownCalculateButton_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");

    // The expected figure follows from the equation: (140 - 60) * 50 / (72 * 0.8) = 4000 / 57.6 =
    // 69.4.
    QTest::newRow("return on the first page")
        << 0 << QStringList{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s} << int(Qt::Key_Return)
        << u"CCrCG"_s << u"69.4"_s;
    // Key_Enter is the key of the number pad, which Qt reports apart from Key_Return.
    QTest::newRow("enter on the first page")
        << 0 << QStringList{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s} << int(Qt::Key_Enter)
        << u"CCrCG"_s << u"69.4"_s;
    // On another page the key has to press that page's calculate button and not the first page's,
    // which is the default button when the window opens.
    QTest::newRow("return on the paediatric page")
        << 3 << QStringList{u"HtKid=100"_s, u"BwKid=16"_s, u"ScKid=0.4"_s} << int(Qt::Key_Return)
        << u"CCrKid"_s << u"45.6"_s;
}

void MainWindowTest::returnAndEnterPressTheShownCalculateButton()
{
    QFETCH(int, page);
    QFETCH(QStringList, typed);
    QFETCH(int, key);
    QFETCH(QString, result);
    QFETCH(QString, expected);

    control<QPushButton>(pageButtons[page].toString())->click();
    // Ends up as the field typed into last, which receives the key below, so each row needs at
    // least one entry.
    QLineEdit* last = nullptr;
    for (const QString& entry : typed) {
        last = control<QLineEdit>(entry.section(u'=', 0, 0));
        last->setFocus();
        // Selecting first makes the typed text replace what the field holds. SCcg starts with the
        // word SrCr, and typing behind it would give SrCr0.8.
        last->selectAll();
        QTest::keyClicks(last, entry.section(u'=', 1));
        QCOMPARE(last->text(), entry.section(u'=', 1));
    }
    // The key goes to the field and not to the button, so the window has to pass the press on from
    // wherever the user was typing.
    QTest::keyClick(last, Qt::Key(key));
    QCOMPARE(control<QLineEdit>(result)->text(), expected);
}

void MainWindowTest::returnOnTheOpenFactorListPicksTheItemOnly()
{
    // The list of factors is on only for women, so the female button comes first.
    control<QRadioButton>(u"FemaleButtonCG"_s)->click();
    for (const QString& entry : {u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s})
        control<QLineEdit>(entry.section(u'=', 0, 0))->setText(entry.section(u'=', 1));
    control<QPushButton>(u"CGCalcButton"_s)->click();
    const QString before = control<QLineEdit>(u"CCrCG"_s)->text();
    // 69.44 times the first factor, 0.85, is 59.0.
    QCOMPARE(before, u"59.0"_s);
    int presses = 0;
    // Connected after the first calculation, so that press is not counted.
    connect(control<QPushButton>(u"CGCalcButton"_s), &QPushButton::clicked, this,
            [&presses] { ++presses; });

    auto* factor = control<QComboBox>(u"FemaleFctCG"_s);
    factor->setFocus();
    factor->showPopup();
    // The list may take a turn of the event loop to open and to close, so both states are waited
    // for.
    QTRY_VERIFY(factor->view()->isVisible());
    // Down moves from 0.85 to 0.80, and Return then belongs to the open list: it picks the item
    // and must not reach the calculate button as well.
    QTest::keyClick(factor->view(), Qt::Key_Down);
    QTest::keyClick(factor->view(), Qt::Key_Return);
    QTRY_VERIFY(!factor->view()->isVisible());
    QCOMPARE(factor->currentText(), u"0.80"_s);
    QCOMPARE(presses, 0);
    // The factor picked is not the one the result was computed with: the result went with it.
    QCOMPARE(control<QLineEdit>(u"CCrCG"_s)->text(), QString());

    // With the list closed, Return calculates again, now with the item picked.
    QTest::keyClick(factor, Qt::Key_Return);
    QCOMPARE(presses, 1);
    // 69.44 * 0.80 = 55.6, so the new factor was used.
    QCOMPARE(control<QLineEdit>(u"CCrCG"_s)->text(), u"55.6"_s);
}

void MainWindowTest::showingAPageFocusesItsFirstFieldInReadingOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("female");
    QTest::addColumn<QString>("first");
    QTest::newRow("Cockcroft & Gault") << 0 << false << u"YEARcg"_s;
    QTest::newRow("Jelliffe") << 1 << false << u"YEARjf"_s;
    // Weight stands left of albumin on the row of each sex.
    QTest::newRow("Sanaka, male row") << 2 << false << u"BWSnkM"_s;
    QTest::newRow("Sanaka, female row") << 2 << true << u"BWSnkF"_s;
    // The height of the clearance line stands above the creatinine.
    QTest::newRow("paediatric") << 3 << false << u"HtKid"_s;
}

void MainWindowTest::showingAPageFocusesItsFirstFieldInReadingOrder()
{
    QFETCH(int, page);
    QFETCH(bool, female);
    QFETCH(QString, first);
    // The female button can be pressed only with its page on show. Going back to page 0 afterwards
    // makes the press below a real change of page, which is what sets the focus.
    if (female) {
        control<QPushButton>(pageButtons[page].toString())->click();
        control<QRadioButton>(u"FemaleButtonSnk"_s)->click();
        control<QPushButton>(pageButtons[0].toString())->click();
    }
    control<QPushButton>(pageButtons[page].toString())->click();
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(first));
}

void MainWindowTest::tabFollowsReadingOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("female");
    // Where Tab stops, from the page's first field round to it again.
    QTest::addColumn<QStringList>("stops");

    // These stand outside the pages, so every chain ends with the same five stops before it comes
    // round to the first field.
    const QStringList pageButtonsAndMini{u"CGButton"_s, u"JFButton"_s, u"SnkButton"_s,
                                         u"KidButton"_s, u"MiniButton"_s};
    // The sex buttons are one stop, the chosen one; the arrows switch. The list of factors is a
    // stop while it is on, for women.
    QTest::newRow("Cockcroft & Gault, man")
        << 0 << false
        << QStringList{u"YEARcg"_s,       u"BWcg"_s,         u"SCcg"_s,
                       u"MaleButtonCG"_s, u"CGCalcButton"_s, u"CGClearButton"_s} +
               pageButtonsAndMini;
    QTest::newRow("Cockcroft & Gault, woman")
        << 0 << true
        << QStringList{u"YEARcg"_s,       u"BWcg"_s,        u"SCcg"_s,         u"FemaleButtonCG"_s,
                       u"CGCalcButton"_s, u"FemaleFctCG"_s, u"CGClearButton"_s} +
               pageButtonsAndMini;
    // Reading order, not the order of the form's checks, decides the chain: creatinine and sex
    // come before the weight here.
    QTest::newRow("Jelliffe") << 1 << false
                              << QStringList{u"YEARjf"_s, u"SCjf"_s,         u"MaleButtonJF"_s,
                                             u"BWjf"_s,   u"JFCalcButton"_s, u"JFClearButton"_s} +
                                     pageButtonsAndMini;
    // Only the chosen row's fields are on.
    QTest::newRow("Sanaka, man") << 2 << false
                                 << QStringList{u"MaleButtonSnk"_s, u"BWSnkM"_s,
                                                u"AlbSnkM"_s,       u"ScSnkM"_s,
                                                u"SnkCalcButton"_s, u"SnkClearButton"_s} +
                                        pageButtonsAndMini;
    QTest::newRow("Sanaka, woman")
        << 2 << true
        << QStringList{u"FemaleButtonSnk"_s, u"BWSnkF"_s,        u"AlbSnkF"_s,
                       u"ScSnkF"_s,          u"SnkCalcButton"_s, u"SnkClearButton"_s} +
               pageButtonsAndMini;
    // The height again in the surface-area line takes no typing, and no stop.
    QTest::newRow("paediatric") << 3 << false
                                << QStringList{u"HtKid"_s, u"ScKid"_s, u"BwKid"_s,
                                               u"KidCalcButton"_s, u"KidClearButton"_s} +
                                       pageButtonsAndMini;
}

void MainWindowTest::tabFollowsReadingOrder()
{
    QFETCH(int, page);
    QFETCH(bool, female);
    QFETCH(QStringList, stops);

    QTest::mouseClick(control<QPushButton>(pageButtons[page].toString()), Qt::LeftButton);
    if (female) {
        // Rows for women exist only for pages 0 and 2, so two names are enough. A row for another
        // page would need its own button here.
        const QString button = page == 0 ? u"FemaleButtonCG"_s : u"FemaleButtonSnk"_s;
        QTest::mouseClick(control<QRadioButton>(button), Qt::LeftButton);
    }
    // The chain starts from its first stop, which is not always where showing the page puts the
    // focus: on the Sanaka page that is the weight, but the chain starts with the sex button.
    control<QWidget>(stops.first())->setFocus(Qt::TabFocusReason);
    clcr::test::compareTabChain(stops);
}

void MainWindowTest::controlKeysShowThePages()
{
    // The window opens on page 0, so with this order each key press changes the page, including
    // the last one back to 0.
    for (const int page : {3, 1, 2, 0}) {
        QTest::keyClick(window.get(), Qt::Key(Qt::Key_1 + page), Qt::ControlModifier);
        QCOMPARE(panelPage(window->shownPage()), page);
        QCOMPARE(pressedPageButtons(), QStringList{pageButtons[page].toString()});
    }
}

void MainWindowTest::everyTextFitsItsBox_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < 4; ++page)
        QTest::newRow(qPrintable(u"page %1"_s.arg(page + 1))) << page;
}

// In each Japanese font a machine may draw the page in, every label is whole.
void MainWindowTest::everyTextFitsItsBox()
{
    QFETCH(int, page);
    // With no Japanese font there would be nothing to measure, and an empty list of misfits would
    // look like success.
    QVERIFY(!clcr::test::japaneseFamiliesInstalled().isEmpty());
    // Sent to the widget that has the focus, as a user's key would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_1 + page), Qt::ControlModifier);
    const QStringList unfit = clcr::test::unfitTexts(*window->content());
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(u'\n')));
}

void MainWindowTest::fieldsHaveAccessibleNames()
{
    for (const ControlRow& row : mainWindowControls()) {
        // Covers the result fields too, since they are edit fields that take no typing.
        if (row.kind != ControlKind::EditField && row.kind != ControlKind::NumbField)
            continue;
        QWidget* built = window->findControl(row.name.toString());
        QVERIFY2(!built->accessibleName().isEmpty(), qPrintable(row.name.toString()));
        QVERIFY2(!built->accessibleDescription().isEmpty(), qPrintable(row.name.toString()));
    }
    QCOMPARE(control<QLineEdit>(u"SCcg"_s)->accessibleName(), u"血清クレアチニン値"_s);
    QCOMPARE(control<QLineEdit>(u"CCrCG"_s)->accessibleName(),
             u"推定クレアチニン・クリアランス値 (mL/min)"_s);
}

void MainWindowTest::alertLabelIsReadAsItsMessage()
{
    // Nothing was entered, so the check for the age, the first one made, is the one that fails.
    control<QPushButton>(u"CGCalcButton"_s)->click();
    auto* alert = control<StaticText>(u"cgAlart"_s);
    // The label keeps no fixed name, so a screen reader reads the message itself.
    QVERIFY(alert->accessibleName().isEmpty());
    QCOMPARE(alert->text(), quantity::age.emptyMessage.toString());
    QCOMPARE(alert->accessibleDescription(), u"警告メッセージ"_s);
}

void MainWindowTest::aFieldsOwnWordIsSelectedOnEntry_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    // The text the field holds before it is entered; empty leaves the word it was made with.
    QTest::addColumn<QString>("before");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    QTest::newRow("a click into SrCr: typing replaces it")
        << 0 << u"SCcg"_s << QString() << Entry::Click << u"SrCr"_s << u"0.8"_s << u"0.8"_s;
    QTest::newRow("Tab into SrCr: typing replaces it")
        << 0 << u"SCcg"_s << QString() << Entry::Tab << u"SrCr"_s << u"0.8"_s << u"0.8"_s;
    // The word is selected only while it is still there: once a value stands in its place, a click
    // must not mark it for replacement. Nothing is typed in this row, so the value has to stay as
    // it was.
    QTest::newRow("a click into a value typed over SrCr places the cursor only")
        << 0 << u"SCcg"_s << u"1.2"_s << Entry::Click << QString() << QString() << u"1.2"_s;
    // The body-surface-area line's copy of the height takes the focus from a click (Tab passes
    // it by) but no typing.
    QTest::newRow("a click into the height's copy 身長, which stays read-only")
        << 3 << u"Ht"_s << QString() << Entry::Click << u"身長"_s << u"1"_s << u"身長"_s;
}

void MainWindowTest::aFieldsOwnWordIsSelectedOnEntry()
{
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(Entry, entry);
    QFETCH(QString, selected);
    QFETCH(QString, typed);
    QFETCH(QString, after);

    control<QPushButton>(clcr::test::pageTables()[page].pageButton)->click();
    QLineEdit* entered = field(name);
    // If the field already had the focus, the click or the Tab below would not count as coming
    // into it.
    QVERIFY(QApplication::focusWidget() != entered);
    if (!before.isEmpty())
        entered->setText(before);
    if (entry == Entry::Click) {
        QTest::mouseClick(entered, Qt::LeftButton, {}, entered->rect().center());
    } else {
        // The limit of 20 ends the loop when the field is never reached, and the focus check below
        // then fails. In the SrCr row two steps are enough: YEARcg, BWcg, SCcg.
        for (int step = 0; step < 20 && QApplication::focusWidget() != entered; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), entered);
    QCOMPARE(entered->selectedText(), selected);
    // Typing replaces the selection, so 0.8 comes out as 0.8 and not as SrCr0.8. An empty text
    // sends no keys.
    QTest::keyClicks(entered, typed);
    QCOMPARE(entered->text(), after);
}

CLCR_TEST_MAIN(MainWindowTest)
#include "core/Quantity.h"
#include "tst_main_window.moc"
