/*
 * Tests the menu bar the program's windows share: its titles, items and shortcuts, the lookup of
 * items by name, and the editing commands that act on the focused field. For each test init() puts
 * the menu into a new main window with an editable field, a read-only field holding "12" and a
 * button. Deleting that window in cleanup() deletes the menu too, and the next Menu::instance()
 * builds another. Tests of the editing commands use prepare() to set clipboard, focus, text and
 * selection, in that order, before a command, a key or an opened menu is tried. Items are greyed
 * out only while the edit menu is open.
 */
#include "EventLoop.h"
#include "WidgetTest.h"

#include "controls/NumbField.h"
#include "core/NilObjectException.h"
#include "windows/Menu.h"

#include <QAction>
#include <QClipboard>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// In menu order. enabledEditItems() reports in this order too, so the expected lists have to keep
// it.
const QStringList editItemNames{u"EditUndo"_s, u"EditCut"_s, u"EditCopy"_s, u"EditPaste"_s,
                                u"EditClear"_s};

// Which widget has the focus when the command, key or menu is used.
enum class Target { Field, ReadOnlyField, Button };

// A field as some desktops' key bindings make it: it claims every Ctrl key for itself, as X11's
// Ctrl+E (end of line) is claimed.
class ClaimingField : public QLineEdit {
protected:
    // Qt sends ShortcutOverride to the focused widget before it looks for a shortcut. Accepting it
    // asks for the key as an ordinary key press, and the shortcut does not run. An item that still
    // triggers over this field has therefore overruled that claim.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::ControlModifier)) {
            // testFlag() looks at Ctrl alone, so Ctrl+Shift combinations are claimed too. Other
            // events go on to QLineEdit, which keeps typing as usual.
            event->accept();
            return true;
        }
        return QLineEdit::event(event);
    }
};
// Trigger runs the action directly; ClickInOpenMenu opens the menu and clicks the item, so the
// states worked out at opening and the focus come into play.
enum class Choice { Trigger, ClickInOpenMenu };

} // namespace

// Lets QVariant hold the enums, which the columns of the data tables need.
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Choice)

class TestMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Run around each data row as well as around each plain test, so no text, selection or menu is
    // carried from one row to the next.
    void init();
    void cleanup();

    void menuTitles();
    void items_data();
    void items();
    void oneSharedInstance();
    void rebuiltAfterItsWindowDeletedIt();
    void itemLookup_data();
    void itemLookup();
    void noTwoItemsShareAShortcut();

    void editCommands_data();
    void editCommands();
    void shortcutKeys_data();
    void shortcutKeys();
    void enabledStates_data();
    void enabledStates();
    void stateChangedWithoutSignalIsSeenWhenTheMenuOpens();
    void statesAreWorkedOutOnlyWhenTheMenuOpens();
    void commandsRefusedByAFieldTurnedReadOnly_data();
    void commandsRefusedByAFieldTurnedReadOnly();
    void quitItemEndsTheEventLoop();
    void shortcutsWorkInAWindowTheMenuServes_data();
    void shortcutsWorkInAWindowTheMenuServes();
    void itemShortcutsWinOverAFieldsOwnKeyBindings_data();
    void itemShortcutsWinOverAFieldsOwnKeyBindings();

private:
    // Puts clipboard on the clipboard, focuses target, types typed into it and selects length
    // characters from selectionStart.
    void prepare(QLineEdit* target, const QString& typed, int selectionStart, int length,
                 const QString& clipboard);
    QMenu* editMenu() const;
    void openEditMenu();
    QStringList enabledEditItems() const;

    // Owns the menu, the fields and the button below, so those pointers are valid only until the
    // window is deleted; init() sets them all again.
    QMainWindow* window = nullptr;
    Menu* menu = nullptr;
    NumbField* field = nullptr;
    NumbField* readOnlyField = nullptr;
    QPushButton* button = nullptr;
};

void TestMenu::init()
{
    window = new QMainWindow;
    // Builds the menu if there is none. After rebuiltAfterItsWindowDeletedIt() one is left that
    // belongs to no window, and this takes that one over.
    menu = Menu::instance();
    // The main window becomes the owner of its menu bar, which is why deleting the window also
    // deletes the menu.
    window->setMenuBar(menu);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    field = new NumbField;
    readOnlyField = new NumbField;
    button = new QPushButton(u"計算"_s);
    layout->addWidget(field);
    layout->addWidget(readOnlyField);
    layout->addWidget(button);
    window->setCentralWidget(content);
    field->Open();
    readOnlyField->Open();
    // The rows for the read-only field count on this text; nothing is typed into that field.
    readOnlyField->setText(u"12"_s);
    readOnlyField->setReadOnly(true);
    // The clipboard belongs to the whole application and outlives the window, so what the last
    // test left there is removed.
    QGuiApplication::clipboard()->clear();
    window->show();
    window->activateWindow();
    // A widget gets the keyboard focus only in an active window. Without this wait the focus check
    // below, and the keys sent by the tests, would depend on timing.
    QVERIFY(QTest::qWaitForWindowActive(window));
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);
}

void TestMenu::cleanup()
{
    // The menu goes with its window. The pointer is null when the test has already deleted the
    // window itself, and deleting null does nothing.
    delete window;
}

// The text is typed as keys and not set by program, because setText() would leave QLineEdit
// nothing to undo. The selection comes last, since typing would replace it.
void TestMenu::prepare(QLineEdit* target, const QString& typed, int selectionStart, int length,
                       const QString& clipboard)
{
    // An empty clipboard offers nothing, not an empty text.
    if (clipboard.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(clipboard);
    target->setFocus();
    QTest::keyClicks(target, typed);
    // With length 0 the cursor stays behind the typed text and selectionStart has no effect.
    if (length > 0)
        target->setSelection(selectionStart, length);
}

// The edit menu is the second title; the position is fixed by menuTitles().
QMenu* TestMenu::editMenu() const
{
    return menu->actions().at(1)->menu();
}

void TestMenu::openEditMenu()
{
    // Opens the menu by a click on its title, as a user does, so whatever is worked out at opening
    // takes place. The menu may appear a little later, hence the repeated check.
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().at(1)).center());
    QTRY_VERIFY(editMenu()->isVisible());
}

// Reads the items' present state without opening the menu, so it can also show what holds while
// the menu is closed.
QStringList TestMenu::enabledEditItems() const
{
    QStringList enabled;
    for (const QString& name : editItemNames) {
        if (menu->item(name)->isEnabled())
            enabled.append(name);
    }
    return enabled;
}

void TestMenu::menuTitles()
{
    QStringList titles;
    for (const QAction* title : menu->actions())
        titles.append(title->text());
    QCOMPARE(titles, (QStringList{u"ファイル"_s, u"編集"_s, u"計算"_s}));
    // Separators count as actions: the seven here are five commands and two separators, and the
    // nine of the edit menu are seven commands and two separators.
    QCOMPARE(menu->actions().at(0)->menu()->actions().size(), 7);
    QCOMPARE(editMenu()->actions().size(), 9);
    QCOMPARE(menu->actions().at(2)->menu()->actions().size(), 5);
}

void TestMenu::items_data()
{
    QTest::addColumn<int>("menuIndex");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<int>("role");

    // Builds one row from plain arguments. The role goes into the table as an int, and a row with
    // an empty name stands for a separator.
    const auto row = [](const char* rowName, int menuIndex, int position, const QString& name,
                        const QString& text, const QString& shortcut, QAction::MenuRole role) {
        QTest::newRow(rowName) << menuIndex << position << name << text << shortcut << int(role);
    };
    row("dose table, first of the file menu", 0, 0, u"doseTableMenu"_s, u"投与量表を開く..."_s,
        QString(), QAction::NoRole);
    row("the eGFR course's chart as an image", 0, 1, u"saveChartMenu"_s, u"画像として保存..."_s,
        QString(), QAction::NoRole);
    row("separator before printing", 0, 2, QString(), QString(), QString(), {});
    row("print", 0, 3, u"FilePrint"_s, u"印刷..."_s, u"Ctrl+P"_s, QAction::NoRole);
    row("save as PDF", 0, 4, u"FileSavePdf"_s, u"PDFとして保存..."_s, u"Ctrl+Shift+P"_s,
        QAction::NoRole);
    row("separator before quit", 0, 5, QString(), QString(), QString(), {});
    row("quit", 0, 6, u"FileQuit"_s, u"終了"_s, u"Ctrl+Q"_s, QAction::QuitRole);
    row("undo", 1, 0, u"EditUndo"_s, u"取り消し"_s, u"Ctrl+Z"_s, QAction::NoRole);
    row("first separator", 1, 1, QString(), QString(), QString(), {});
    row("cut", 1, 2, u"EditCut"_s, u"カット"_s, u"Ctrl+X"_s, QAction::NoRole);
    row("copy", 1, 3, u"EditCopy"_s, u"コピー"_s, u"Ctrl+C"_s, QAction::NoRole);
    row("paste", 1, 4, u"EditPaste"_s, u"ペースト"_s, u"Ctrl+V"_s, QAction::NoRole);
    row("clear without shortcut", 1, 5, u"EditClear"_s, u"クリア"_s, QString(), QAction::NoRole);
    row("copy result, after the editing commands", 1, 6, u"EditCopyResult"_s, u"結果をコピー"_s,
        u"Ctrl+Shift+C"_s, QAction::NoRole);
    row("second separator", 1, 7, QString(), QString(), QString(), {});
    row("about, last of the edit menu", 1, 8, u"aboutMenu"_s, u"CLcrについて..."_s, QString(),
        QAction::AboutRole);
    row("eGFR window", 2, 0, u"egfrMenu"_s, u"推算GFR（日本人）..."_s, u"Ctrl+E"_s,
        QAction::NoRole);
    row("paediatric eGFR window, under the adults'", 2, 1, u"paediatricEgfrMenu"_s,
        u"小児eGFR（日本人）..."_s, u"Ctrl+Shift+E"_s, QAction::NoRole);
    row("measured clearance window, under the estimates", 2, 2, u"measuredClearanceMenu"_s,
        u"実測CCr（蓄尿）..."_s, u"Ctrl+Shift+M"_s, QAction::NoRole);
    row("eGFR course window", 2, 3, u"egfrTrendMenu"_s, u"eGFRの推移..."_s, u"Ctrl+Shift+T"_s,
        QAction::NoRole);
    row("dose window, last of the calculations", 2, 4, u"doseMenu"_s, u"腎機能別投与量..."_s,
        u"Ctrl+Shift+D"_s, QAction::NoRole);
}

void TestMenu::items()
{
    QFETCH(int, menuIndex);
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(int, role);
    const QAction* action = menu->actions().at(menuIndex)->menu()->actions().at(position);
    // A separator is expected exactly where the row has no name, so a command without an object
    // name fails here.
    QCOMPARE(action->isSeparator(), name.isEmpty());
    QCOMPARE(action->objectName(), name);
    QCOMPARE(action->text(), text);
    // PortableText writes the keys the same way on each platform, such as "Ctrl+P", where the
    // native text may use symbols or other words.
    QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
    if (!action->isSeparator()) {
        QCOMPARE(int(action->menuRole()), role);
        // The lookup must return this very action and not another one with the same name.
        QCOMPARE(menu->item(name), action);
    }
}

void TestMenu::oneSharedInstance()
{
    // Asking again must give the same object, and the counts that follow show that no titles or
    // items were added a second time.
    QCOMPARE(Menu::instance(), menu);
    QCOMPARE(Menu::instance(), menu);
    QCOMPARE(menu->actions().size(), 3);
    QCOMPARE(editMenu()->actions().size(), 9);
}

void TestMenu::rebuiltAfterItsWindowDeletedIt()
{
    // QPointer becomes null when the object is destroyed, so it shows that deleting the window
    // really deleted the menu. The member menu is left dangling here and is not used again in this
    // test.
    const QPointer<Menu> old = menu;
    delete window;
    // Without this cleanup() would delete the window a second time.
    window = nullptr;
    QVERIFY(old.isNull());

    // The instance must notice that the old menu is gone and build a complete one, not hand out
    // the dead pointer.
    Menu* rebuilt = Menu::instance();
    QVERIFY(rebuilt);
    QCOMPARE(rebuilt->actions().size(), 3);
    QCOMPARE(rebuilt->item(u"EditPaste"_s)->text(), u"ペースト"_s);
    QCOMPARE(Menu::instance(), rebuilt);
}

void TestMenu::itemLookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");

    QTest::newRow("quit") << u"FileQuit"_s << true;
    QTest::newRow("about") << u"aboutMenu"_s << true;
    QTest::newRow("eGFR window") << u"egfrMenu"_s << true;
    QTest::newRow("paediatric eGFR window") << u"paediatricEgfrMenu"_s << true;
    QTest::newRow("measured clearance window") << u"measuredClearanceMenu"_s << true;
    QTest::newRow("dose window") << u"doseMenu"_s << true;
    QTest::newRow("eGFR course window") << u"egfrTrendMenu"_s << true;
    QTest::newRow("chart saved as an image") << u"saveChartMenu"_s << true;
    QTest::newRow("dose table") << u"doseTableMenu"_s << true;
    QTest::newRow("print") << u"FilePrint"_s << true;
    QTest::newRow("save as PDF") << u"FileSavePdf"_s << true;
    // The rows that find nothing fix the rule: the object name must match exactly, including case.
    // An empty name does not find a separator, and the text of a title is not a name.
    QTest::newRow("missing item") << u"EditRedo"_s << false;
    QTest::newRow("name in another case") << u"editpaste"_s << false;
    QTest::newRow("empty name of a separator") << QString() << false;
    QTest::newRow("menu title text") << u"編集"_s << false;
}

void TestMenu::itemLookup()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    // An unknown name throws instead of returning null, so callers may use the result without a
    // check.
    if (found)
        QCOMPARE(menu->item(name)->objectName(), name);
    else
        QVERIFY_THROWS_EXCEPTION(NilObjectException, menu->item(name));
}

// A shortcut two items share runs neither: Qt calls it ambiguous.
void TestMenu::noTwoItemsShareAShortcut()
{
    QHash<QKeySequence, QString> owners;
    for (const QAction* title : menu->actions()) {
        for (const QAction* action : title->menu()->actions()) {
            // shortcuts() lists the alternatives as well as the main key, so a clash with a second
            // key of an item is found too.
            for (const QKeySequence& key : action->shortcuts()) {
                QVERIFY2(!owners.contains(key), qPrintable(key.toString() + u' ' + owners[key] +
                                                           u' ' + action->objectName()));
                owners.insert(key, action->objectName());
            }
        }
    }
    // Shows that the loops really collected keys; with an empty table the check for duplicates
    // would pass without having compared anything.
    QCOMPARE(owners.value(QKeySequence(u"Ctrl+Shift+P"_s)), u"FileSavePdf"_s);
}

void TestMenu::editCommands_data()
{
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("clipboardAfter");

    // Each case becomes two rows, one for each Choice, so the eight cases give sixteen rows that
    // expect the same outcome by either way.
    struct Case {
        const char* name;
        const char16_t* command;
        QString typed;
        int selectionStart;
        int selectionLength;
        QString clipboard;
        QString result;
        QString clipboardAfter;
    };
    // Read a row as typed text, selection, clipboard before, text after, clipboard after. Cutting
    // 2 characters from 0 in "12.5" leaves ".5" and puts "12" on the clipboard. A paste leaves the
    // clipboard as it was: "60 kg" stays there although the field takes only "60".
    const Case cases[] = {
        {"undo typing", u"EditUndo", u"12"_s, 0, 0, {}, {}, {}},
        {"cut", u"EditCut", u"12.5"_s, 0, 2, {}, u".5"_s, u"12"_s},
        {"copy", u"EditCopy", u"12.5"_s, 0, 4, {}, u"12.5"_s, u"12.5"_s},
        {"paste of no number refused", u"EditPaste", u"5"_s, 1, 0, u"a1.2.3-4"_s, u"5"_s,
         u"a1.2.3-4"_s},
        {"paste of a number with its unit",
         u"EditPaste",
         {},
         0,
         0,
         u"60 kg"_s,
         u"60"_s,
         u"60 kg"_s},
        {"paste full-width",
         u"EditPaste",
         {},
         0,
         0,
         u"\uFF16\uFF10\uFF0E\uFF15"_s,
         u"60.5"_s,
         u"\uFF16\uFF10\uFF0E\uFF15"_s},
        // A paste is the field's whole number, never part of another one.
        {"paste over the selection", u"EditPaste", u"12.5"_s, 2, 2, u"7"_s, u"7"_s, u"7"_s},
        {"clear the selection", u"EditClear", u"12.5"_s, 2, 2, u"9"_s, u"12"_s, u"9"_s},
    };
    for (const Case& c : cases) {
        for (const auto& [choice, how] :
             {std::pair{Choice::Trigger, "triggered"}, {Choice::ClickInOpenMenu, "clicked"}}) {
            // Gives names such as "cut, triggered" and "cut, clicked", so a failure tells which
            // way was used.
            QTest::addRow("%s, %s", c.name, how)
                << choice << QString::fromUtf16(c.command) << c.typed << c.selectionStart
                << c.selectionLength << c.clipboard << c.result << c.clipboardAfter;
        }
    }
}

void TestMenu::editCommands()
{
    QFETCH(Choice, choice);
    QFETCH(QString, command);
    QFETCH(QString, typed);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, clipboard);
    QFETCH(QString, result);
    QFETCH(QString, clipboardAfter);
    prepare(field, typed, selectionStart, selectionLength, clipboard);
    QAction* item = menu->item(command);

    if (choice == Choice::Trigger) {
        // trigger() does nothing on a disabled action, so this way relies on the items being
        // enabled while the menu is closed.
        item->trigger();
    } else {
        openEditMenu();
        // The commands act on the focused field, so opening the menu must not take the focus from
        // it.
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(item->isEnabled());
        // actionGeometry() is in the coordinates of the menu itself, which is why the click goes
        // to the menu and not to the window.
        QTest::mouseClick(editMenu(), Qt::LeftButton, {},
                          editMenu()->actionGeometry(item).center());
        // The menu must have closed before the results are read.
        QTRY_VERIFY(!editMenu()->isVisible());
    }

    QCOMPARE(field->text(), result);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
}

void TestMenu::shortcutKeys_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("clipboardAfter");

    QTest::newRow("paste once") << Target::Field << QString() << 0 << 0 << u"12"_s << int(Qt::Key_V)
                                << u"12"_s << u"12"_s;
    QTest::newRow("paste of no number refused")
        << Target::Field << u"5"_s << 1 << 0 << u"a1.2.3-4"_s << int(Qt::Key_V) << u"5"_s
        << u"a1.2.3-4"_s;
    // The selection starts at 0 and covers "12", which moves to the clipboard and leaves ".5".
    QTest::newRow("cut") << Target::Field << u"12.5"_s << 0 << 2 << QString() << int(Qt::Key_X)
                         << u".5"_s << u"12"_s;
    // Characters 2 and 3 of "12.5" are ".5"; the text itself stays.
    QTest::newRow("copy") << Target::Field << u"12.5"_s << 2 << 2 << QString() << int(Qt::Key_C)
                          << u"12.5"_s << u".5"_s;
    QTest::newRow("undo") << Target::Field << u"12"_s << 0 << 0 << QString() << int(Qt::Key_Z)
                          << QString() << QString();
    // The read-only field already holds "12".
    QTest::newRow("no paste into a read-only field")
        << Target::ReadOnlyField << QString() << 0 << 0 << u"3"_s << int(Qt::Key_V) << u"12"_s
        << u"3"_s;
    // A refused cut must also leave the clipboard alone: "3" stays there and is not replaced by
    // the selected "12".
    QTest::newRow("no cut from a read-only field") << Target::ReadOnlyField << QString() << 0 << 2
                                                   << u"3"_s << int(Qt::Key_X) << u"12"_s << u"3"_s;
    // Copying changes nothing in the field, so it works there: the first character of "12"
    // replaces the "3".
    QTest::newRow("copy from a read-only field") << Target::ReadOnlyField << QString() << 0 << 1
                                                 << u"3"_s << int(Qt::Key_C) << u"12"_s << u"1"_s;
}

void TestMenu::shortcutKeys()
{
    QFETCH(Target, target);
    QFETCH(QString, typed);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, clipboard);
    QFETCH(int, key);
    QFETCH(QString, result);
    QFETCH(QString, clipboardAfter);
    // No row here uses Target::Button, so whatever is not Field means the read-only field.
    NumbField* focused = target == Target::Field ? field : readOnlyField;
    prepare(focused, typed, selectionStart, selectionLength, clipboard);

    // One key press with Ctrl. The field may answer it itself or the menu's shortcut may run; only
    // the outcome is compared.
    QTest::keyClick(focused, Qt::Key(key), Qt::ControlModifier);

    QCOMPARE(focused->text(), result);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
}

void TestMenu::enabledStates_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("enabled");

    QTest::newRow("empty field, empty clipboard")
        << Target::Field << QString() << 0 << 0 << QString() << QStringList();
    QTest::newRow("empty field, text on the clipboard")
        << Target::Field << QString() << 0 << 0 << u"5"_s << QStringList{u"EditPaste"_s};
    // Typing can be undone, but without a selection there is nothing to cut, copy or clear, and an
    // empty clipboard offers nothing to paste.
    QTest::newRow("typed text") << Target::Field << u"12"_s << 0 << 0 << QString()
                                << QStringList{u"EditUndo"_s};
    QTest::newRow("typed and selected, text on the clipboard")
        << Target::Field << u"12"_s << 0 << 1 << u"5"_s << editItemNames;
    // Undo, cut, paste and clear would change the field, so copy is the one command left even with
    // a selection and a full clipboard.
    QTest::newRow("read-only field with selection and clipboard")
        << Target::ReadOnlyField << QString() << 0 << 1 << u"5"_s << QStringList{u"EditCopy"_s};
    // A button has no text to edit, so paste stays disabled although the clipboard holds "5".
    QTest::newRow("focus on a button")
        << Target::Button << QString() << 0 << 0 << u"5"_s << QStringList();
}

void TestMenu::enabledStates()
{
    QFETCH(Target, target);
    QFETCH(QString, typed);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, enabled);
    // The menu is opened once beforehand, with the empty field of init() focused and "5" on the
    // clipboard. The second opening must then replace an earlier state instead of finding
    // untouched items.
    QGuiApplication::clipboard()->setText(u"5"_s);
    openEditMenu();
    QCOMPARE(enabledEditItems(), QStringList{u"EditPaste"_s});
    editMenu()->close();

    // prepare() works on a line edit, so for the button the clipboard and the focus are set here.
    if (target == Target::Button) {
        QGuiApplication::clipboard()->setText(clipboard);
        button->setFocus();
    } else {
        prepare(target == Target::Field ? field : readOnlyField, typed, selectionStart,
                selectionLength, clipboard);
    }
    // Worked out when the menu opens; between times every item stays enabled, so that its
    // shortcut reaches the command, which checks for itself.
    openEditMenu();
    QCOMPARE(enabledEditItems(), enabled);
    // An item that does not edit is left out of this and stays enabled even when none of the
    // editing commands is.
    QVERIFY(menu->item(u"FileQuit"_s)->isEnabled());
    editMenu()->close();
    // Closing the menu enables all five again; an item left disabled would also have lost its
    // shortcut.
    QCOMPARE(enabledEditItems(), editItemNames);
}

void TestMenu::stateChangedWithoutSignalIsSeenWhenTheMenuOpens()
{
    prepare(field, u"12"_s, 0, 2, u"5"_s);
    QCOMPARE(enabledEditItems(), editItemNames);

    // The line edit sends no signal when it is made read-only, so a menu that only listened for
    // signals would still offer cut and paste.
    field->setReadOnly(true);
    openEditMenu();

    QCOMPARE(enabledEditItems(), QStringList{u"EditCopy"_s});
    editMenu()->close();
}

// Typing, selecting, moving the focus and a new clipboard leave the items alone: nothing asks the
// clipboard, whose owner may be slow to answer or offer a great deal, until the menu opens.
void TestMenu::statesAreWorkedOutOnlyWhenTheMenuOpens()
{
    QGuiApplication::clipboard()->setText(u"5"_s);
    openEditMenu();
    QCOMPARE(enabledEditItems(), QStringList{u"EditPaste"_s});
    editMenu()->close();

    button->setFocus();
    // Focus, text, selection and clipboard all change while the menu is closed. Paste still counts
    // as enabled in the next check, although the clipboard is now empty.
    prepare(field, u"12"_s, 0, 1, QString());
    QCOMPARE(enabledEditItems(), editItemNames);

    openEditMenu();
    // Now the states are worked out: the typed text can be undone and the selected "1" cut, copied
    // or cleared, while the empty clipboard rules out paste.
    QCOMPARE(enabledEditItems(),
             (QStringList{u"EditUndo"_s, u"EditCut"_s, u"EditCopy"_s, u"EditClear"_s}));
    editMenu()->close();
}

void TestMenu::commandsRefusedByAFieldTurnedReadOnly_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("paste") << int(Qt::Key_V);
    QTest::newRow("cut") << int(Qt::Key_X);
}

// The field no longer takes these keys, so the menu's shortcut runs, before any menu has shown
// the field's new state; the command still refuses.
void TestMenu::commandsRefusedByAFieldTurnedReadOnly()
{
    QFETCH(int, key);
    // Leaves "1" selected and "5" on the clipboard, so both a paste and a cut would have something
    // to work on.
    prepare(field, u"12"_s, 0, 1, u"5"_s);
    field->setReadOnly(true);

    QTest::keyClick(field, Qt::Key(key), Qt::ControlModifier);

    QCOMPARE(field->text(), u"12"_s);
    // A cut that copied before it was refused would leave "1" here.
    QCOMPARE(QGuiApplication::clipboard()->text(), u"5"_s);
}

void TestMenu::itemShortcutsWinOverAFieldsOwnKeyBindings_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("triggered");

    QTest::newRow("the eGFR window over end of line")
        << int(Qt::Key_E) << false << u"egfrMenu"_s << true;
    QTest::newRow("the paediatric eGFR window over selecting to the end")
        << int(Qt::Key_E) << true << u"paediatricEgfrMenu"_s << true;
    // The field answers the edit commands itself.
    QTest::newRow("undo stays the field's") << int(Qt::Key_Z) << false << u"EditUndo"_s << false;
}

void TestMenu::itemShortcutsWinOverAFieldsOwnKeyBindings()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QString, item);
    QFETCH(bool, triggered);

    // Adding it to the layout makes it a child of the central widget, so it is deleted with the
    // window and its keys come under the menu bar's shortcuts.
    auto* claiming = new ClaimingField;
    window->centralWidget()->layout()->addWidget(claiming);
    claiming->setFocus();
    QTest::keyClicks(claiming, u"12"_s);
    // Counts runs of the item itself, so the test does not depend on what the item opens.
    QSignalSpy spy(menu->item(item), &QAction::triggered);
    QTest::keyClick(claiming, Qt::Key(key),
                    shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    // Exactly one run where the item wins: a key answered twice fails as well as one not answered.
    QCOMPARE(spy.size(), triggered ? 1 : 0);
}

void TestMenu::quitItemEndsTheEventLoop()
{
    // The key press is handed over as a callable, since it has to happen while the event loop
    // runs. The code compared is 0, the one QCoreApplication::quit() ends the loop with.
    QCOMPARE(clcr::test::runEventLoopUntilExit(
                 [this] { QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier); }),
             0);
}

void TestMenu::shortcutsWorkInAWindowTheMenuServes_data()
{
    QTest::addColumn<bool>("served");
    // The second row is the counterpart: in a window the menu was not told about, the same key
    // must do nothing.
    QTest::newRow("served") << true;
    QTest::newRow("not served") << false;
}

// A window of its own without a menu bar, such as the mini and About windows.
void TestMenu::shortcutsWorkInAWindowTheMenuServes()
{
    QFETCH(bool, served);
    // Has no parent, so it is a window of its own and the main window's menu bar does not reach
    // it. It lives on the stack and is gone when the test returns.
    QWidget other;
    if (served)
        menu->serveShortcutsIn(&other);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    // The lambda below holds this local variable by reference, while its context object, the test,
    // lives longer. The connection is therefore kept and cut again before the function ends.
    int quits = 0;
    const auto counted =
        connect(menu->item(u"FileQuit"_s), &QAction::triggered, this, [&quits] { ++quits; });
    QTest::keyClick(&other, Qt::Key_Q, Qt::ControlModifier);
    disconnect(counted);
    // The quit the item asked for is not left for a later event loop.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    QCOMPARE(quits, served ? 1 : 0);
}

CLCR_TEST_MAIN(TestMenu)
#include "tst_menu.moc"
