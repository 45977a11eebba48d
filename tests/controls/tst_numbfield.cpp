#include "TestEnvironment.h"

#include "controls/NumbField.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A shown window with two numeric fields; it records the keys that the fields leave to it.
class FieldWindow : public QWidget {
public:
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

    NumbField* field;
    NumbField* next;
    QList<int> keysReachingWindow;

protected:
    void keyPressEvent(QKeyEvent* event) override { keysReachingWindow.append(event->key()); }
};

enum class Entry { Paste, InputMethod, Assignment };

} // namespace

Q_DECLARE_METATYPE(Entry)

class TestNumbField : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startsWithTheFlagsOff();
    void openGivesTheWorkingSettings();

    void typing_data();
    void typing();
    void editingKeys_data();
    void editingKeys();
    void keyDownSeesTheTextBeforeTheKey_data();
    void keyDownSeesTheTextBeforeTheKey();
    void tabPassesWithoutKeyDownAndMovesFocus();
    void doubledSignIsReducedByTheNextFilteredChange();

    void otherEntry_data();
    void otherEntry();
    void filteredPasteKeepsTheCursorBehindIt();
    void keyThatChangesNothingLeavesTheFlagForTheNextChange_data();
    void keyThatChangesNothingLeavesTheFlagForTheNextChange();
    void labelStaysUntilAFilteredChange();
    void checkcharLooksAtTheFieldsText_data();
    void checkcharLooksAtTheFieldsText();

private:
    // Puts start into the field (it must be clean, so that the filter keeps it) and selects
    // length characters from selectionStart, or places the cursor there.
    void place(const QString& start, int selectionStart, int length = 0);
    void enter(Entry how, const QString& text);

    FieldWindow* window = nullptr;
    NumbField* field = nullptr;
};

void TestNumbField::init()
{
    window = new FieldWindow;
    field = window->field;
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);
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
    field->setText(start);
    QCOMPARE(field->text(), start);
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
    case Entry::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
        break;
    }
    case Entry::Assignment:
        field->setText(text);
        break;
    }
}

void TestNumbField::startsWithTheFlagsOff()
{
    const NumbField fresh;
    QCOMPARE(fresh.property("blocktextchange").toBool(), false);
    QCOMPARE(fresh.property("IntegersOnly").toBool(), false);
    QCOMPARE(fresh.property("PlusMinusAllowed").toBool(), false);
}

void TestNumbField::openGivesTheWorkingSettings()
{
    NumbField opened;
    opened.setIntegersOnly(true);
    opened.setBlocktextchange(true);
    QList<bool> seenByOpenEvent;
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
    QTest::addColumn<int>("keyDownEvents");

    QTest::newRow("one point five")
        << QString() << 0 << 0 << false << true << u"1.5"_s << u"1.5"_s << 3;
    QTest::newRow("second point") << u"1.5"_s << 3 << 0 << false << true << u"."_s << u"1.5"_s << 0;
    QTest::newRow("point over the selected point")
        << u"1.5"_s << 1 << 1 << false << true << u"."_s << u"1.5"_s << 0;
    QTest::newRow("digit over the selected point")
        << u"1.5"_s << 1 << 1 << false << true << u"2"_s << u"125"_s << 1;
    QTest::newRow("minus at the start")
        << u"5"_s << 0 << 0 << false << true << u"-"_s << u"-5"_s << 1;
    QTest::newRow("plus at the start")
        << u"5"_s << 0 << 0 << false << true << u"+"_s << u"+5"_s << 1;
    QTest::newRow("minus after the start")
        << u"5"_s << 1 << 0 << false << true << u"-"_s << u"5"_s << 0;
    QTest::newRow("minus over a selection from the start")
        << u"12"_s << 0 << 2 << false << true << u"-"_s << u"-"_s << 1;
    QTest::newRow("minus before a negative number")
        << u"-5"_s << 0 << 0 << false << true << u"-"_s << u"--5"_s << 1;
    QTest::newRow("space") << u"1"_s << 1 << 0 << false << true << u" 2"_s << u"1 2"_s << 2;
    QTest::newRow("letters and symbols")
        << u"1"_s << 1 << 0 << false << true << u"a,e*/"_s << u"1"_s << 0;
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
    QSignalSpy keyDowns(field, &NumbField::KeyDownEvent);
    QSignalSpy textChanges(field, &NumbField::TextChangeEvent);

    QTest::keyClicks(field, typed);

    QCOMPARE(field->text(), result);
    QCOMPARE(keyDowns.count(), keyDownEvents);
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
    QTest::newRow("return") << int(Qt::Key_Return) << 2 << u"12"_s << 2 << false << true;
    QTest::newRow("enter") << int(Qt::Key_Enter) << 2 << u"12"_s << 2 << false << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 2 << u"12"_s << 2 << false << true;
    QTest::newRow("home, a key without text")
        << int(Qt::Key_Home) << 2 << u"12"_s << 2 << false << true;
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
    QSignalSpy returns(field, &QLineEdit::returnPressed);

    QTest::keyClick(field, Qt::Key(key));

    QCOMPARE(field->text(), result);
    QCOMPARE(field->cursorPosition(), resultCursor);
    QCOMPARE(keyDowns.count(), keyDownEvent ? 1 : 0);
    QCOMPARE(window->keysReachingWindow.contains(key), reachesWindow);
    QCOMPARE(returns.count(), 0);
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
    QTest::newRow("left arrow") << int(Qt::Key_Left) << QString() << u"\x1c"_s << u"12"_s;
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
    connect(field, &QLineEdit::cursorPositionChanged, this,
            [&] { seenBySelectionChange = field->text(); });

    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, keyText);
    QApplication::sendEvent(field, &press);

    QCOMPARE(keysSeen, QStringList{keyString});
    QCOMPARE(seenByKeyDown, QStringList{u"12"_s});
    QCOMPARE(field->text(), after);
    QCOMPARE(seenBySelectionChange, after);
}

void TestNumbField::tabPassesWithoutKeyDownAndMovesFocus()
{
    place(u"12"_s, 0);
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(field->blocktextchange());
    QSignalSpy keyDowns(field, &NumbField::KeyDownEvent);

    QTest::keyClick(field, Qt::Key_Tab);

    QCOMPARE(QApplication::focusWidget(), window->next);
    QCOMPARE(keyDowns.count(), 0);
    QCOMPARE(field->text(), u"12"_s);
    // Every key clears the flag first, the tab too.
    QVERIFY(!field->blocktextchange());

    QTest::keyClick(window->next, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), field);
}

void TestNumbField::doubledSignIsReducedByTheNextFilteredChange()
{
    place(u"-5"_s, 0);
    QSignalSpy textChanges(field, &NumbField::TextChangeEvent);
    QTest::keyClick(field, '-');
    QCOMPARE(field->text(), u"--5"_s);
    QCOMPARE(textChanges.count(), 0);

    // A space passes without the flag, so the change it makes runs the text filter.
    field->end(false);
    QTest::keyClick(field, ' ');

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
    QTest::addColumn<int>("textChangeEvents");

    struct Case {
        const char* name;
        QString start;
        int cursor;
        QString entered;
        QString result;
        int textChangeEvents;
    };
    const Case intoEmpty[] = {
        {"letter, second point, inner sign", {}, 0, u"a1.2.3-4"_s, u"1.234"_s, 1},
        {"full-width number", {}, 0, u"\uFF16\uFF10\uFF0E\uFF15"_s, u"60.5"_s, 1},
        {"full-width minus", {}, 0, u"\uFF0D\uFF15"_s, u"-5"_s, 1},
        {"clean number", {}, 0, u"-12.5"_s, u"-12.5"_s, 0},
        {"space stays", {}, 0, u"1 2"_s, u"1 2"_s, 0},
        {"label word", {}, 0, u"年齢"_s, {}, 1},
    };
    // setText replaces the text, so it has no place among these.
    const Case intoText[] = {
        {"point after the point", u"1.5"_s, 3, u".2"_s, u"1.52"_s, 1},
        {"point before the point", u"1.5"_s, 1, u".2"_s, u"1.25"_s, 1},
        {"sign inside", u"12"_s, 1, u"-"_s, u"12"_s, 1},
        {"sign at the start", u"12"_s, 0, u"-"_s, u"-12"_s, 0},
    };
    const auto addRow = [](const char* way, Entry how, const Case& c) {
        QTest::addRow("%s: %s", way, c.name)
            << how << c.start << c.cursor << c.entered << c.result << c.textChangeEvents;
    };
    for (const Case& c : intoEmpty) {
        addRow("paste", Entry::Paste, c);
        addRow("input method", Entry::InputMethod, c);
        addRow("setText", Entry::Assignment, c);
    }
    for (const Case& c : intoText) {
        addRow("paste", Entry::Paste, c);
        addRow("input method", Entry::InputMethod, c);
    }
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
    QSignalSpy textChanges(field, &NumbField::TextChangeEvent);

    enter(how, entered);

    QCOMPARE(field->text(), result);
    QCOMPARE(textChanges.count(), textChangeEvents);
}

void TestNumbField::filteredPasteKeepsTheCursorBehindIt()
{
    place(u"12"_s, 1);
    enter(Entry::Paste, u"a3b"_s);
    QCOMPARE(field->text(), u"132"_s);
    QCOMPARE(field->cursorPosition(), 2);
}

void TestNumbField::keyThatChangesNothingLeavesTheFlagForTheNextChange_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<Entry>("how");

    QTest::newRow("backspace at the start, then paste")
        << int(Qt::Key_Backspace) << 0 << Entry::Paste;
    QTest::newRow("delete at the end, then input method")
        << int(Qt::Key_Delete) << 2 << Entry::InputMethod;
}

void TestNumbField::keyThatChangesNothingLeavesTheFlagForTheNextChange()
{
    QFETCH(int, key);
    QFETCH(int, cursor);
    QFETCH(Entry, how);
    place(u"12"_s, cursor);
    QTest::keyClick(field, Qt::Key(key));
    QCOMPARE(field->text(), u"12"_s);
    QVERIFY(field->blocktextchange());

    field->end(false);
    enter(how, u"a3"_s);
    QCOMPARE(field->text(), u"12a3"_s);
    QVERIFY(!field->blocktextchange());

    enter(how, u"b"_s);
    QCOMPARE(field->text(), u"123"_s);
}

void TestNumbField::labelStaysUntilAFilteredChange()
{
    // A label put in while the flag is set, as a keystroke that changed nothing leaves it.
    field->setBlocktextchange(true);
    field->setText(u"年齢"_s);
    QCOMPARE(field->text(), u"年齢"_s);

    field->end(false);
    QTest::keyClick(field, '5');
    QCOMPARE(field->text(), u"年齢5"_s);

    enter(Entry::Paste, u"1"_s);
    QCOMPARE(field->text(), u"51"_s);
}

void TestNumbField::checkcharLooksAtTheFieldsText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("removed");

    // In the unfiltered text "\uFF0D1\uFF0E2.3-", whose first point is full-width.
    QTest::newRow("full-width sign first") << u"\uFF0D"_s << 1 << false;
    QTest::newRow("full-width digit") << u"\uFF11"_s << 2 << false;
    QTest::newRow("full-width point first") << u"\uFF0E"_s << 3 << false;
    QTest::newRow("point after the full-width point") << u"."_s << 5 << true;
    QTest::newRow("sign not first") << u"-"_s << 7 << true;
    QTest::newRow("letter") << u"x"_s << 1 << true;
}

void TestNumbField::checkcharLooksAtTheFieldsText()
{
    QFETCH(QString, key);
    QFETCH(int, position);
    QFETCH(bool, removed);
    field->setBlocktextchange(true);
    field->setText(u"\uFF0D1\uFF0E2.3-"_s);
    QCOMPARE(field->checkchar(key, position), removed);
}

CLCR_TEST_MAIN(TestNumbField)
#include "tst_numbfield.moc"
