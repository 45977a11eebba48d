/*
 * Drives a numeric field in a shown window by keys, pastes, drops, input method commits and
 * assignments, and compares its text, cursor, signals and beeps. For each data row init() builds a
 * new window, place() sets a clean start and enter() brings text in by one of the ways. Three
 * behaviours are told apart: a key is accepted or refused before it edits, a commit or an
 * assignment is filtered after it, and a paste or a drop is taken or refused whole. The flag
 * blocktextchange links the first two: while it is set, a change passes unfiltered.
 * TextChangeEvent counts the changes in which the filter had to alter something.
 */
#include "BeepCount.h"
#include "WidgetTest.h"

#include "controls/NumbField.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A shown window with two numeric fields; it records the keys that the fields leave to it.
class FieldWindow : public QWidget {
public:
    // Both fields are opened, because the tests rely on the settings that Open() gives: signs
    // allowed, decimals allowed, filter on. The second field is there for the focus to move to.
    FieldWindow()
        : field(new NumbField(this))
        , next(new NumbField(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(next);
        field->Open();
        next->Open();
    }

    // The window owns both fields as their parent, so they are gone once it is deleted.
    NumbField* field;
    NumbField* next;
    // Qt passes a key event that a widget ignores on to its parent. A key listed here was
    // therefore left alone by the field, and a key that is absent was consumed by it.
    QList<int> keysReachingWindow;

protected:
    void keyPressEvent(QKeyEvent* event) override { keysReachingWindow.append(event->key()); }
};

// Paste is Ctrl+V with the text on the clipboard, ShiftInsert the other paste key, PasteCall
// paste() from the program, ContextMenu the paste item of the field's own menu, MiddleButton the
// selection pasted with the middle button (where the system has one).
enum class Entry {
    Paste,
    ShiftInsert,
    PasteCall,
    ContextMenu,
    MiddleButton,
    // An input method's commit and a drop are sent as events straight to the field. Assignment is
    // setText() from the program.
    InputMethod,
    Drop,
    Assignment
};

} // namespace

// Lets the data tables carry an Entry in a column. The macro has to stand outside the namespaces.
Q_DECLARE_METATYPE(Entry)

class TestNumbField : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after every test function and every data row, so
    // no text, flag or undo step passes from one row to the next.
    void init();
    void cleanup();

    void startsWithTheFlagsOff();
    void openGivesTheWorkingSettings();

    void typing_data();
    void typing();
    void editingKeys_data();
    void editingKeys();
    void commaKeys_data();
    void commaKeys();
    void movingAndSelecting_data();
    void movingAndSelecting();
    void keyDownSeesTheTextBeforeTheKey_data();
    void keyDownSeesTheTextBeforeTheKey();
    void tabPassesWithoutKeyDownAndMovesFocus();
    void doubledSignIsReducedByTheNextFilteredChange();

    void otherEntry_data();
    void otherEntry();
    void pasteIsTakenWhole_data();
    void pasteIsTakenWhole();
    void acceptedPasteIsUndoneAtOnce();
    void reorderingTextIsRefusedWithABeep_data();
    void reorderingTextIsRefusedWithABeep();
    void filteredCommitKeepsTheCursorBehindIt();
    void keyThatChangesNothingLeavesTheFilterOn_data();
    void keyThatChangesNothingLeavesTheFilterOn();
    void labelStaysUntilAFilteredChange();
    void checkcharLooksAtTheFieldsText_data();
    void checkcharLooksAtTheFieldsText();

private:
    // Puts start into the field (it must be clean, so that the filter keeps it) and selects
    // length characters from selectionStart, or places the cursor there.
    void place(const QString& start, int selectionStart, int length = 0);
    // Brings the text into the field at its present cursor or selection, by the way given. The
    // field must have the focus.
    void enter(Entry how, const QString& text);

    // Made by init() and deleted by cleanup(); field points into it and is not owned.
    FieldWindow* window = nullptr;
    NumbField* field = nullptr;
    // The answer to the latest drop. It is not reset between rows, so read it only after entering
    // with Entry::Drop.
    bool dropAccepted = false;
};

void TestNumbField::init()
{
    window = new FieldWindow;
    field = window->field;
    window->show();
    window->activateWindow();
    // The focus check below needs an active window, and windows may become active only some time
    // after show().
    QVERIFY(QTest::qWaitForWindowActive(window));
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);
    // Text left by an earlier row must not be what a later paste finds.
    QGuiApplication::clipboard()->clear();
}

void TestNumbField::cleanup()
{
    delete window;
    window = nullptr;
    field = nullptr;
}

void TestNumbField::place(const QString& start, int selectionStart, int length)
{
    // The start text passes the filter as well. The comparison stops a start that the filter would
    // change from being taken for the result of the step under test.
    field->setText(start);
    QCOMPARE(field->text(), start);
    // Selecting leaves the cursor at the end of the selection, so a cursor without a selection
    // needs its own call.
    if (length > 0)
        field->setSelection(selectionStart, length);
    else
        field->setCursorPosition(selectionStart);
}

void TestNumbField::enter(Entry how, const QString& text)
{
    switch (how) {
    case Entry::Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Entry::PasteCall:
        QGuiApplication::clipboard()->setText(text);
        field->paste();
        break;
    case Entry::ContextMenu: {
        QGuiApplication::clipboard()->setText(text);
        // A request as the menu key makes it, so no mouse button is involved.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                  field->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(field, &request);
        // The menu is open but does not block, so sendEvent has returned and the menu can be found
        // as the active popup.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* pasteItem = nullptr;
        // The item is matched by the start of its text only, because Qt may add the shortcut
        // behind it.
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(u"&Paste"_s))
                pasteItem = action;
        }
        QVERIFY(pasteItem);
        pasteItem->trigger();
        // An open popup would go on taking the keys and clicks that follow.
        menu->close();
        break;
    }
    case Entry::MiddleButton:
        // This is the selection clipboard, separate from the one that Ctrl+V reads. The calling
        // test skips the row where the platform has none.
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(field, Qt::MiddleButton, {}, QPoint(2, field->height() / 2));
        break;
    case Entry::InputMethod: {
        // There is no preedit text before it: the event carries finished text only, as when an
        // input method confirms a word.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
        break;
    }
    case Entry::Drop: {
        // Dropped where the cursor stands, from another program.
        QMimeData data;
        data.setText(text);
        const QPoint at = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        // A widget decides on a drag when it enters and moves, so a drop alone would not be a real
        // sequence. The three events only point to the data, which has to outlive them.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        dropAccepted = drop.isAccepted();
        break;
    }
    case Entry::Assignment:
        field->setText(text);
        break;
    }
}

void TestNumbField::startsWithTheFlagsOff()
{
    // Open() is not called here, so these are the values of a field as constructed.
    const NumbField fresh;
    QCOMPARE(fresh.property("blocktextchange").toBool(), false);
    QCOMPARE(fresh.property("IntegersOnly").toBool(), false);
    QCOMPARE(fresh.property("PlusMinusAllowed").toBool(), false);
}

void TestNumbField::openGivesTheWorkingSettings()
{
    NumbField opened;
    // Two flags are set against what Open() should leave, so that the test sees it change them and
    // not merely keep them. Signs are off in a new field, so that one differs already.
    opened.setIntegersOnly(true);
    opened.setBlocktextchange(true);
    QList<bool> seenByOpenEvent;
    // The flags are read inside the handler, which shows that Open() sets them before it raises
    // the event. The list stays empty if the event does not come.
    connect(&opened, &NumbField::OpenEvent, this, [&] {
        seenByOpenEvent = {opened.IntegersOnly(), opened.PlusMinusAllowed(),
                           opened.blocktextchange()};
    });
    QSignalSpy openEvents(&opened, &NumbField::OpenEvent);

    opened.Open();

    QCOMPARE(openEvents.count(), 1);
    QCOMPARE(seenByOpenEvent, (QList<bool>{false, true, false}));
}

void TestNumbField::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<bool>("integersOnly");
    QTest::addColumn<bool>("plusMinusAllowed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // Counts the accepted keys only: a refused key raises no KeyDownEvent.
    QTest::addColumn<int>("keyDownEvents");

    QTest::newRow("one point five")
        << QString() << 0 << 0 << false << true << u"1.5"_s << u"1.5"_s << 3;
    QTest::newRow("second point") << u"1.5"_s << 3 << 0 << false << true << u"."_s << u"1.5"_s << 0;
    // The typed point would replace the selected one and leave the text valid, but it is refused
    // all the same: the check looks at the whole text, selection included.
    QTest::newRow("point over the selected point")
        << u"1.5"_s << 1 << 1 << false << true << u"."_s << u"1.5"_s << 0;
    // A digit may replace the point, and "1.5" becomes "125".
    QTest::newRow("digit over the selected point")
        << u"1.5"_s << 1 << 1 << false << true << u"2"_s << u"125"_s << 1;
    QTest::newRow("minus at the start")
        << u"5"_s << 0 << 0 << false << true << u"-"_s << u"-5"_s << 1;
    QTest::newRow("plus at the start")
        << u"5"_s << 0 << 0 << false << true << u"+"_s << u"+5"_s << 1;
    QTest::newRow("minus after the start")
        << u"5"_s << 1 << 0 << false << true << u"-"_s << u"5"_s << 0;
    // The position that counts is the start of the selection, so the sign stands first and
    // replaces both digits.
    QTest::newRow("minus over a selection from the start")
        << u"12"_s << 0 << 2 << false << true << u"-"_s << u"-"_s << 1;
    // Only the position of a sign is checked, not whether one is there already. The filter removes
    // the second sign later, as the doubled sign test shows.
    QTest::newRow("minus before a negative number")
        << u"-5"_s << 0 << 0 << false << true << u"-"_s << u"--5"_s << 1;
    QTest::newRow("space") << u"1"_s << 1 << 0 << false << true << u" 2"_s << u"1 2"_s << 2;
    QTest::newRow("letters and symbols")
        << u"1"_s << 1 << 0 << false << true << u"a;e*/"_s << u"1"_s << 0;
    // A comma goes in as a point and counts as an accepted key: three keys, three events.
    QTest::newRow("decimal comma")
        << QString() << 0 << 0 << false << true << u"0,9"_s << u"0.9"_s << 3;
    // The second comma is refused because the first has become the point. The keys 1, comma, 2 and
    // 3 give the four events.
    QTest::newRow("commas after the first")
        << QString() << 0 << 0 << false << true << u"1,2,3"_s << u"1.23"_s << 4;
    QTest::newRow("comma first") << QString() << 0 << 0 << false << true << u",5"_s << u".5"_s << 2;
    QTest::newRow("comma after a point")
        << u"1.5"_s << 3 << 0 << false << true << u","_s << u"1.5"_s << 0;
    QTest::newRow("comma over the selected point")
        << u"1.5"_s << 1 << 1 << false << true << u","_s << u"1.5"_s << 0;
    // With integers only, the comma is refused and the digit behind it still goes in, hence one
    // event for two keys.
    QTest::newRow("comma with integers only")
        << u"12"_s << 2 << 0 << true << true << u",5"_s << u"125"_s << 1;
    QTest::newRow("point with integers only")
        << u"12"_s << 2 << 0 << true << true << u".5"_s << u"125"_s << 1;
    QTest::newRow("sign without signs")
        << u"5"_s << 0 << 0 << false << false << u"-+"_s << u"5"_s << 0;
}

void TestNumbField::typing()
{
    QFETCH(QString, start);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(bool, integersOnly);
    QFETCH(bool, plusMinusAllowed);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(int, keyDownEvents);
    place(start, selectionStart, selectionLength);
    field->setIntegersOnly(integersOnly);
    field->setPlusMinusAllowed(plusMinusAllowed);
    // The spies start after place(), so they count only what the typing causes.
    QSignalSpy keyDowns(field, &NumbField::KeyDownEvent);
    QSignalSpy textChanges(field, &NumbField::TextChangeEvent);

    QTest::keyClicks(field, typed);

    QCOMPARE(field->text(), result);
    QCOMPARE(keyDowns.count(), keyDownEvents);
    // An accepted key has been checked already, so its edit gives the filter nothing to change.
    QCOMPARE(textChanges.count(), 0);
}

void TestNumbField::editingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("resultCursor");
    QTest::addColumn<bool>("keyDownEvent");
    QTest::addColumn<bool>("reachesWindow");

    // In the field "12".
    QTest::newRow("left arrow") << int(Qt::Key_Left) << 2 << u"12"_s << 1 << true << false;
    QTest::newRow("right arrow") << int(Qt::Key_Right) << 0 << u"12"_s << 1 << true << false;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 2 << u"1"_s << 1 << true << false;
    QTest::newRow("forward delete") << int(Qt::Key_Delete) << 0 << u"2"_s << 0 << true << false;
    // Return, Enter and Escape are left to the window and raise no KeyDownEvent.
    QTest::newRow("return") << int(Qt::Key_Return) << 2 << u"12"_s << 2 << false << true;
    QTest::newRow("enter") << int(Qt::Key_Enter) << 2 << u"12"_s << 2 << false << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 2 << u"12"_s << 2 << false << true;
    QTest::newRow("home") << int(Qt::Key_Home) << 2 << u"12"_s << 0 << true << false;
    QTest::newRow("end") << int(Qt::Key_End) << 0 << u"12"_s << 2 << true << false;
    QTest::newRow("page up, a key without text")
        << int(Qt::Key_PageUp) << 2 << u"12"_s << 2 << false << true;
}

void TestNumbField::editingKeys()
{
    QFETCH(int, key);
    QFETCH(int, cursor);
    QFETCH(QString, result);
    QFETCH(int, resultCursor);
    QFETCH(bool, keyDownEvent);
    QFETCH(bool, reachesWindow);
    place(u"12"_s, cursor);
    QSignalSpy keyDowns(field, &NumbField::KeyDownEvent);
    // The field does not raise returnPressed for Return or Enter; these keys go to the window
    // instead.
    QSignalSpy returns(field, &QLineEdit::returnPressed);

    QTest::keyClick(field, Qt::Key(key));

    QCOMPARE(field->text(), result);
    QCOMPARE(field->cursorPosition(), resultCursor);
    QCOMPARE(keyDowns.count(), keyDownEvent ? 1 : 0);
    QCOMPARE(window->keysReachingWindow.contains(key), reachesWindow);
    QCOMPARE(returns.count(), 0);
}

void TestNumbField::commaKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("comma") << int(Qt::Key_Comma) << u","_s << int(Qt::NoModifier);
    QTest::newRow("keypad comma") << int(Qt::Key_Comma) << u","_s << int(Qt::KeypadModifier);
    // The key code is that of the point but the text is a comma, so the field has to go by the
    // text of the event, not by its key.
    QTest::newRow("keypad decimal key typing a comma")
        << int(Qt::Key_Period) << u","_s << int(Qt::KeypadModifier);
    QTest::newRow("full-width comma") << 0xFF0C << u"\uFF0C"_s << int(Qt::NoModifier);
}

void TestNumbField::commaKeys()
{
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(int, modifiers);
    place(u"12"_s, 1);
    QSignalSpy keyDowns(field, &NumbField::KeyDownEvent);
    QSignalSpy textChanges(field, &NumbField::TextChangeEvent);
    // A key event with key code and text given apart, which keyClick cannot express, since it
    // derives one from the other.
    const auto type = [&] {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(key), keyText,
                            Qt::KeyboardModifiers(modifiers));
    };

    // The cursor stands between the digits of "12", so the comma typed as a point gives "1.2" with
    // the cursor behind the point.
    type();
    QCOMPARE(field->text(), u"1.2"_s);
    QCOMPARE(field->cursorPosition(), 2);
    QCOMPARE(keyDowns.count(), 1);
    QVERIFY(!field->blocktextchange());

    // Once the text holds its point, a second is refused like a typed point.
    type();
    QCOMPARE(field->text(), u"1.2"_s);
    QCOMPARE(keyDowns.count(), 1);
    QCOMPARE(textChanges.count(), 0);

    // The point it typed is undone as one.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    // Had the comma gone in first and been replaced afterwards, one undo could have stopped at a
    // text with a comma in it.
    QCOMPARE(field->text(), u"12"_s);
}

void TestNumbField::movingAndSelecting_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("resultCursor");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("afterPaste");

    // In the field "12.5"; the commit of "x9" replaces the selection and loses its letter.
    const auto row = [](const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers, int cursor,
                        int resultCursor, const QString& selected, const QString& afterPaste) {
        QTest::newRow(name) << int(key) << int(modifiers) << cursor << resultCursor << selected
                            << afterPaste;
    };
    // The cursor at 0 puts the 9 in front, "912.5". The rows without a selection show by this
    // where the cursor really stands.
    row("home", Qt::Key_Home, Qt::NoModifier, 3, 0, QString(), u"912.5"_s);
    row("end", Qt::Key_End, Qt::NoModifier, 1, 4, QString(), u"12.59"_s);
    row("shift left", Qt::Key_Left, Qt::ShiftModifier, 4, 3, u"5"_s, u"12.9"_s);
    row("shift right", Qt::Key_Right, Qt::ShiftModifier, 0, 1, u"1"_s, u"92.5"_s);
    // The selection runs backwards from 3 to 0. The 9 replaces "12." and leaves "95", so the point
    // goes with the selection.
    row("shift home", Qt::Key_Home, Qt::ShiftModifier, 3, 0, u"12."_s, u"95"_s);
    row("shift end", Qt::Key_End, Qt::ShiftModifier, 1, 4, u"2.5"_s, u"19"_s);
    row("ctrl a", Qt::Key_A, Qt::ControlModifier, 2, 4, u"12.5"_s, u"9"_s);
}

void TestNumbField::movingAndSelecting()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, cursor);
    QFETCH(int, resultCursor);
    QFETCH(QString, selected);
    QFETCH(QString, afterPaste);
    place(u"12.5"_s, cursor);

    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(field->text(), u"12.5"_s);
    QCOMPARE(field->cursorPosition(), resultCursor);
    QCOMPARE(field->selectedText(), selected);
    QVERIFY(!window->keysReachingWindow.contains(key));
    // A moving key changes no text, so the flag must not stay set behind it, or the next change
    // would pass unfiltered.
    QVERIFY(!field->blocktextchange());

    // The x proves the filter is on, and the place of the 9 proves that the cursor and selection
    // are real.
    enter(Entry::InputMethod, u"x9"_s);
    QCOMPARE(field->text(), afterPaste);
}

void TestNumbField::keyDownSeesTheTextBeforeTheKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("keyString");
    QTest::addColumn<QString>("after");

    // In the field "12" with the cursor at its end.
    QTest::newRow("digit") << int(Qt::Key_3) << u"3"_s << u"3"_s << u"123"_s;
    QTest::newRow("point") << int(Qt::Key_Period) << u"."_s << u"."_s << u"12."_s;
    QTest::newRow("space") << int(Qt::Key_Space) << u" "_s << u" "_s << u"12 "_s;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << u"\b"_s << u"\b"_s << u"1"_s;
    // The arrow has no text of its own, so the handler gets a control character in its place.
    QTest::newRow("left arrow") << int(Qt::Key_Left) << QString() << u"\x1c"_s << u"12"_s;
    // The handler sees the comma as typed, although a point goes into the text.
    QTest::newRow("comma") << int(Qt::Key_Comma) << u","_s << u","_s << u"12."_s;
}

void TestNumbField::keyDownSeesTheTextBeforeTheKey()
{
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(QString, keyString);
    QFETCH(QString, after);
    place(u"12"_s, 2);
    // As the height mirror of the paediatric page does: KeyDown copies the text before the key,
    // the selection change that follows the edit copies the text after it.
    QStringList seenByKeyDown;
    QStringList keysSeen;
    QString seenBySelectionChange;
    connect(field, &NumbField::KeyDownEvent, this, [&](const QString& seenKey) {
        seenByKeyDown.append(field->text());
        keysSeen.append(seenKey);
    });
    // This signal comes after the edit, so the handler reads the new text, while the KeyDownEvent
    // handler above reads the old one.
    connect(field, &QLineEdit::cursorPositionChanged, this,
            [&] { seenBySelectionChange = field->text(); });

    // Sent as an event of its own, so the text is exactly the one of the row.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, keyText);
    QApplication::sendEvent(field, &press);

    // Comparing whole lists also checks that the event came exactly once.
    QCOMPARE(keysSeen, QStringList{keyString});
    QCOMPARE(seenByKeyDown, QStringList{u"12"_s});
    QCOMPARE(field->text(), after);
    QCOMPARE(seenBySelectionChange, after);
}

void TestNumbField::tabPassesWithoutKeyDownAndMovesFocus()
{
    place(u"12"_s, 0);
    // Set by hand, so that the check at the end can see the tab clear it.
    field->setBlocktextchange(true);
    QSignalSpy keyDowns(field, &NumbField::KeyDownEvent);

    QTest::keyClick(field, Qt::Key_Tab);

    QCOMPARE(QApplication::focusWidget(), window->next);
    QCOMPARE(keyDowns.count(), 0);
    QCOMPARE(field->text(), u"12"_s);
    // Every key clears the flag first, the tab too.
    QVERIFY(!field->blocktextchange());

    // The way back starts from the other field, which now has the focus.
    QTest::keyClick(window->next, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), field);
}

void TestNumbField::doubledSignIsReducedByTheNextFilteredChange()
{
    place(u"-5"_s, 0);
    QSignalSpy textChanges(field, &NumbField::TextChangeEvent);
    // An accepted key passes unfiltered, so both signs stand for now.
    QTest::keyClick(field, '-');
    QCOMPARE(field->text(), u"--5"_s);
    QCOMPARE(textChanges.count(), 0);

    // A space passes without the flag, so the change it makes runs the text filter.
    field->end(false);
    QTest::keyClick(field, ' ');

    // The filter goes over the whole text and not just the new space: the second sign is no longer
    // at the start and falls away, while the space stays.
    QCOMPARE(field->text(), u"-5 "_s);
    QCOMPARE(textChanges.count(), 1);
}

void TestNumbField::otherEntry_data()
{
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("result");
    // 1 where the filter had to alter the text, 0 where the text went in as it was or was refused
    // whole.
    QTest::addColumn<int>("textChangeEvents");

    struct Case {
        const char* name;
        QString start;
        int cursor;
        QString entered;
        QString result;
        int textChangeEvents;
    };
    // In "a1.2.3-4" the letter, the second point and the inner sign go and the rest closes up to
    // "1.234". Full-width characters become plain ones and do not count as rubbish.
    const Case intoEmpty[] = {
        {"letter, second point, inner sign", {}, 0, u"a1.2.3-4"_s, u"1.234"_s, 1},
        {"full-width number", {}, 0, u"\uFF16\uFF10\uFF0E\uFF15"_s, u"60.5"_s, 1},
        {"full-width minus", {}, 0, u"\uFF0D\uFF15"_s, u"-5"_s, 1},
        {"clean number", {}, 0, u"-12.5"_s, u"-12.5"_s, 0},
        {"space stays", {}, 0, u"1 2"_s, u"1 2"_s, 0},
        {"label word", {}, 0, u"年齢"_s, {}, 1},
        {"decimal comma", {}, 0, u"0,9"_s, u"0.9"_s, 1},
        {"commas after the first", {}, 0, u"1,2,3"_s, u"1.23"_s, 1},
        {"leading comma", {}, 0, u",5"_s, u".5"_s, 1},
        {"full-width comma", {}, 0, u"0\uFF0C9"_s, u"0.9"_s, 1},
        {"format characters", {}, 0, u"\u200B-5\u00AD.\uFEFF5\u2060"_s, u"-5.5"_s, 1},
        // Shown in another order than it is read: refused whole.
        {"direction marks and override", {}, 0, u"\u202E\u200F-1\u200E2\u202C"_s, {}, 0},
    };
    // setText replaces the text, so it has no place among these.
    const Case intoText[] = {
        {"point after the point", u"1.5"_s, 3, u".2"_s, u"1.52"_s, 1},
        {"point before the point", u"1.5"_s, 1, u".2"_s, u"1.25"_s, 1},
        {"sign inside", u"12"_s, 1, u"-"_s, u"12"_s, 1},
        {"sign at the start", u"12"_s, 0, u"-"_s, u"-12"_s, 0},
        {"comma after the point", u"1.5"_s, 3, u",2"_s, u"1.52"_s, 1},
        {"comma before the point", u"1.5"_s, 1, u",2"_s, u"1.25"_s, 1},
        {"comma into a whole number", u"12"_s, 1, u","_s, u"1.2"_s, 1},
        {"zero-width space before the sign", u"5"_s, 0, u"\u200B-"_s, u"-5"_s, 1},
        {"override before a number", u"5"_s, 1, u"\u202E8.0"_s, u"5"_s, 0},
        {"isolate around a number", u"5"_s, 1, u"\u20668.0\u2069"_s, u"5"_s, 0},
    };
    // The way is part of the row's name, so the same case can be told apart when it fails for one
    // way only.
    const auto addRow = [](const char* way, Entry how, const Case& c) {
        QTest::addRow("%s: %s", way, c.name)
            << how << c.start << c.cursor << c.entered << c.result << c.textChangeEvents;
    };
    // What an input method commits is typing; a paste or a drop is taken whole (below).
    for (const Case& c : intoEmpty)
        addRow("input method", Entry::InputMethod, c);
    // The filter sees the inserted text together with its surroundings. ".2" put into "1.5" at 1
    // makes "1.2.5"; the first point stays, even though it is the new one, and the result is
    // "1.25".
    for (const Case& c : intoText)
        addRow("input method", Entry::InputMethod, c);
    for (const Case& c : intoEmpty)
        addRow("setText", Entry::Assignment, c);
}

void TestNumbField::otherEntry()
{
    QFETCH(Entry, how);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, entered);
    QFETCH(QString, result);
    QFETCH(int, textChangeEvents);
    place(start, cursor);
    // Watching starts after place(), whose own change must not be counted.
    QSignalSpy textChanges(field, &NumbField::TextChangeEvent);

    enter(how, entered);

    QCOMPARE(field->text(), result);
    QCOMPARE(textChanges.count(), textChangeEvents);
}

void TestNumbField::pasteIsTakenWhole_data()
{
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("pasted");
    // The field's text afterwards; a refused paste leaves it as it was.
    QTest::addColumn<QString>("result");
    // Whether the paste was accepted. It cannot be read off the result alone, since a refused
    // paste leaves the start text as the result.
    QTest::addColumn<bool>("taken");

    struct Case {
        const char* name;
        QString pasted;
        QString number; // empty: refused
    };
    // A paste is accepted when it holds one number, possibly with blanks, a unit or invisible
    // format characters. What the filter would shorten to some other number is refused: "6e1" must
    // not become 61, nor "0.9-1.1" become 0.911.
    const Case cases[] = {
        {"exponent", u"6e1"_s, {}},
        {"comma and exponent", u"1,5e1"_s, {}},
        {"letter, two points and a sign", u"a1.2.3-4"_s, {}},
        {"range", u"0.9-1.1"_s, {}},
        {"two points", u"1.2.3"_s, {}},
        {"two commas", u"1,2,3"_s, {}},
        {"two numbers", u"1 2"_s, {}},
        {"label word", u"年齢"_s, {}},
        {"weight with its unit", u"60 kg"_s, u"60"_s},
        {"full-width with blanks", u" \uFF16\uFF10\uFF0E\uFF15 "_s, u"60.5"_s},
        {"decimal comma", u"0,9"_s, u"0.9"_s},
        {"minus sign", u"\u221260"_s, u"-60"_s},
        {"age in years", u"60歳"_s, u"60"_s},
        {"creatinine with its unit", u"0.8mg/dL"_s, u"0.8"_s},
        {"format characters", u"\u200B-5\u00AD.\uFEFF5\u2060"_s, u"-5.5"_s},
    };
    // The commit of an input method and setText() are not here, because they are filtered and not
    // judged whole.
    const std::pair<const char*, Entry> ways[] = {
        {"ctrl v", Entry::Paste},
        {"shift insert", Entry::ShiftInsert},
        {"paste()", Entry::PasteCall},
        {"context menu", Entry::ContextMenu},
        {"middle button", Entry::MiddleButton},
        {"drop", Entry::Drop},
    };
    for (const auto& [way, how] : ways) {
        // Into an empty field, and over a number: a paste never joins the text already there.
        for (const QString& start : {QString(), u"12"_s}) {
            // Six ways, two start texts and fifteen cases make 180 rows.
            for (const Case& c : cases) {
                const bool taken = !c.number.isEmpty();
                QTest::addRow("%s into %s: %s", way, start.isEmpty() ? "empty" : "12", c.name)
                    << how << start << c.pasted << (taken ? c.number : start) << taken;
            }
        }
    }
}

void TestNumbField::pasteIsTakenWhole()
{
    QFETCH(Entry, how);
    QFETCH(QString, start);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    QFETCH(bool, taken);
    if (how == Entry::MiddleButton && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection to paste with the middle button");
    // The cursor stands inside "12", so a paste that was inserted and not put in place of the text
    // would show: "60" would give "1602".
    place(start, 1);
    QSignalSpy textChanges(field, &NumbField::TextChangeEvent);
    // The count runs on through the whole program, so only the difference belongs to this row.
    const int beeps = clcr::test::beepCount();

    enter(how, pasted);

    QCOMPARE(field->text(), result);
    // A refusal is heard exactly once, and an accepted paste is silent.
    QCOMPARE(clcr::test::beepCount() - beeps, taken ? 0 : 1);
    // The filter finds nothing to take away.
    QCOMPARE(textChanges.count(), 0);
    if (how == Entry::Drop)
        QCOMPARE(dropAccepted, taken);
    // After an accepted paste the cursor stands behind the number, where typing would continue.
    if (taken)
        QCOMPARE(field->cursorPosition(), int(result.size()));
    // Typing goes on as before.
    field->end(false);
    // A digit typed after the paste must go in normally, whether the paste was taken or refused.
    QTest::keyClick(field, Qt::Key_5);
    QCOMPARE(field->text(), result + u'5');
}

void TestNumbField::acceptedPasteIsUndoneAtOnce()
{
    place(u"12"_s, 2);
    enter(Entry::Paste, u"60 kg"_s);
    QCOMPARE(field->text(), u"60"_s);
    // One undo has to bring back "12". Replacing the text in two steps, removing and then
    // inserting, would leave an empty field here.
    QTest::keySequence(field, QKeySequence::Undo);
    QCOMPARE(field->text(), u"12"_s);
    // Redo is Ctrl+Y or Ctrl+Shift+Z, as the platform has it.
    QTest::keySequence(field, QKeySequence(QKeySequence::Redo));
    QCOMPARE(field->text(), u"60"_s);
}

void TestNumbField::reorderingTextIsRefusedWithABeep_data()
{
    QTest::addColumn<Entry>("how");
    // A paste and a drop are refused whole for other reasons too. For an input method this is the
    // exception: its text is otherwise filtered and the rest kept.
    QTest::newRow("paste") << Entry::Paste;
    QTest::newRow("input method") << Entry::InputMethod;
    QTest::newRow("drop") << Entry::Drop;
}

void TestNumbField::reorderingTextIsRefusedWithABeep()
{
    QFETCH(Entry, how);
    place(u"60"_s, 2);
    // Taken before the entry, since beepCount() is a running total.
    const int beeps = clcr::test::beepCount();
    // Displayed, the override turns "8.0" into "0.8".
    enter(how, u"\u202E8.0"_s);
    QCOMPARE(field->text(), u"60"_s);
    QCOMPARE(clcr::test::beepCount() - beeps, 1);
    // What is typed next goes in as usual.
    QTest::keyClick(field, Qt::Key_5);
    // The digit joins the old text, so the refusal has left both the cursor and the flag as they
    // were.
    QCOMPARE(field->text(), u"605"_s);
}

void TestNumbField::filteredCommitKeepsTheCursorBehindIt()
{
    place(u"12"_s, 1);
    enter(Entry::InputMethod, u"a3b"_s);
    QCOMPARE(field->text(), u"132"_s);
    // The commit makes "1a3b2" with the cursor at 4. Two letters before that point fall away, so
    // the cursor belongs at 2, behind the 3.
    QCOMPARE(field->cursorPosition(), 2);
}

void TestNumbField::keyThatChangesNothingLeavesTheFilterOn_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("result");

    QTest::newRow("backspace in an empty field, then input method")
        << int(Qt::Key_Backspace) << QString() << 0 << Entry::InputMethod << u"1,5x"_s << u"1.5"_s;
    // The zero-width space is invisible in the text, so an unfiltered "50" would look right and
    // still not compare equal.
    QTest::newRow("delete in an empty field, then setText")
        << int(Qt::Key_Delete) << QString() << 0 << Entry::Assignment << u"5\u200B0"_s << u"50"_s;
    QTest::newRow("backspace at the start, then input method")
        << int(Qt::Key_Backspace) << u"12"_s << 0 << Entry::InputMethod << u"a3"_s << u"123"_s;
    QTest::newRow("delete at the end, then input method")
        << int(Qt::Key_Delete) << u"12"_s << 2 << Entry::InputMethod << u"a3"_s << u"123"_s;
    // Here the key is refused by the check, while in the other rows it has nothing to delete.
    QTest::newRow("point refused, then input method")
        << int(Qt::Key_Period) << u"1.5"_s << 3 << Entry::InputMethod << u"a3"_s << u"1.53"_s;
}

void TestNumbField::keyThatChangesNothingLeavesTheFilterOn()
{
    QFETCH(int, key);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(Entry, how);
    QFETCH(QString, entered);
    QFETCH(QString, result);
    place(start, cursor);
    QTest::keyClick(field, Qt::Key(key));
    QCOMPARE(field->text(), start);
    // A flag left set would let the next entry through as it is, with its letters and commas.
    QVERIFY(!field->blocktextchange());
    QSignalSpy textChanges(field, &NumbField::TextChangeEvent);

    field->end(false);
    enter(how, entered);

    QCOMPARE(field->text(), result);
    // One event shows that the filter itself cleaned the entry.
    QCOMPARE(textChanges.count(), 1);
}

void TestNumbField::labelStaysUntilAFilteredChange()
{
    // A label put in while the flag is set, as a keystroke that changed nothing leaves it.
    field->setBlocktextchange(true);
    // With the flag set the filter does not run, so text that is no number can stand in the field.
    field->setText(u"年齢"_s);
    QCOMPARE(field->text(), u"年齢"_s);

    field->end(false);
    QTest::keyClick(field, '5');
    // The accepted digit joins the label, because its edit is not filtered either.
    QCOMPARE(field->text(), u"年齢5"_s);

    enter(Entry::InputMethod, u"1"_s);
    // The commit makes "年齢51", and the filter takes the label away from the whole text, leaving
    // both digits.
    QCOMPARE(field->text(), u"51"_s);
}

void TestNumbField::checkcharLooksAtTheFieldsText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("position");
    // True means that the character has to go.
    QTest::addColumn<bool>("removed");

    // In the unfiltered text "\uFF0D1\uFF0E2.3-", whose first point is full-width.
    QTest::newRow("full-width sign first") << u"\uFF0D"_s << 1 << false;
    QTest::newRow("full-width digit") << u"\uFF11"_s << 2 << false;
    // Positions count from 1: the sign is at 1, the full-width point at 3, the plain point at 5
    // and the last sign at 7.
    QTest::newRow("full-width point first") << u"\uFF0E"_s << 3 << false;
    // The full-width point at 3 counts as the first one, so this point is one too many.
    QTest::newRow("point after the full-width point") << u"."_s << 5 << true;
    QTest::newRow("sign not first") << u"-"_s << 7 << true;
    QTest::newRow("letter") << u"x"_s << 1 << true;
    // A comma is judged as a point. At 3 it stands where the first point is, so it may stay; at 5
    // it comes after it.
    QTest::newRow("comma in the full-width point's place") << u","_s << 3 << false;
    QTest::newRow("comma after the full-width point") << u","_s << 5 << true;
    QTest::newRow("full-width comma after it") << u"\uFF0C"_s << 5 << true;
}

void TestNumbField::checkcharLooksAtTheFieldsText()
{
    QFETCH(QString, key);
    QFETCH(int, position);
    QFETCH(bool, removed);
    // Without the flag, setText() would filter the text, and the second point and the last sign
    // would be gone before checkchar() looks.
    field->setBlocktextchange(true);
    field->setText(u"\uFF0D1\uFF0E2.3-"_s);
    QCOMPARE(field->checkchar(key, position), removed);
}

CLCR_TEST_MAIN(TestNumbField)
#include "tst_numbfield.moc"
