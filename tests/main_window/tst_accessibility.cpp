/*
 * Drives the main window through its pages and checks the names, descriptions, values and states
 * that Qt's accessibility interfaces report for it. Each test gets a freshly opened window, finds
 * controls by object name, clicks them as a user would and reads the interface again. An update
 * handler installed once for the whole run collects accessibility events in a shared list, which
 * the alert test empties before it looks for its own event.
 */
#include "AccessibleTree.h"
#include "MainWindowFixture.h"
#include "WidgetTest.h"

#include "controls/BevelButton.h"
#include "controls/StaticText.h"
#include "main_window/ControlTable.h"

#include <QAccessible>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Shared by the tests and not emptied between them. The object pointers may outlive their widgets,
// so they are compared but not dereferenced.
QList<QPair<QObject*, QAccessible::Event>> announced;

void recordUpdate(QAccessibleEvent* event)
{
    announced.append({event->object(), event->type()});
}

} // namespace

// The main window through the accessibility tree that a screen reader reads.
class AccessibilityTest : public QObject, clcr::test::MainWindowFixture {
    Q_OBJECT

private:
    // Qt owns the interface, so callers must not delete it. Its state is read live: a pointer
    // taken before a click reports the new state afterwards.
    QAccessibleInterface* interfaceOf(const QString& name)
    {
        return QAccessible::queryAccessibleInterface(window->findControl(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(&recordUpdate);
        QAccessible::setActive(true);
        // Where a screen reader's bus is there, the bridge connects to it in its own time.
        if (QGuiApplication::platformName() == u"xcb")
            QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000),
                     "the bridge to the accessibility bus did not come up");
    }
    // A new window for each test, so no page choice, entry or alert carries over from the one
    // before.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void everyFieldOnShowIsNamedAndDescribed();
    void resultFieldsReadAsReadOnlyText();
    void pageButtonsReadAsPressedOrNot();
    void alertMessageIsReadAndAnnounced();
    void hiddenPagesAreInvisibleToTheReader();
};

void AccessibilityTest::everyFieldOnShowIsNamedAndDescribed()
{
    const QList<QAccessibleInterface*> found = clcr::test::accessibleTree(window.get());
    QStringList names;
    for (QAccessibleInterface* node : found) {
        // Fields of hidden pages are in the tree too, marked invisible; they are left out here.
        if (node->role() != QAccessible::EditableText || node->state().invisible)
            continue;
        QVERIFY2(!node->text(QAccessible::Name).isEmpty(),
                 qPrintable(node->object()->objectName()));
        QVERIFY2(!node->text(QAccessible::Description).isEmpty(),
                 qPrintable(node->object()->objectName()));
        names << node->text(QAccessible::Name);
    }
    // Without this check an empty tree would pass, as the loop above would have nothing to fail
    // on. Order and further names don't matter.
    for (const char16_t* expected :
         {u"年齢", u"体重", u"血清クレアチニン値", u"推定クレアチニン・クリアランス値 (mL/min)",
          u"推定クレアチニン・クリアランス値 (L/hr)"})
        QVERIFY2(names.contains(QString::fromUtf16(expected)), qPrintable(names.join(u", ")));
}

void AccessibilityTest::resultFieldsReadAsReadOnlyText()
{
    // (140 − 60) × 50 / (72 × 0.8) = 69.44, shown as 69.4.
    fill({u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s});
    control<QPushButton>(u"CGCalcButton"_s)->click();
    QAccessibleInterface* result = interfaceOf(u"CCrCG"_s);
    QCOMPARE(result->role(), QAccessible::EditableText);
    QVERIFY(result->state().readOnly);
    QCOMPARE(result->text(QAccessible::Value), u"69.4"_s);
    QCOMPARE(result->text(QAccessible::Description), u"Cockcroft & Gault式"_s);
}

void AccessibilityTest::pageButtonsReadAsPressedOrNot()
{
    QAccessibleInterface* first = interfaceOf(u"CGButton"_s);
    QAccessibleInterface* second = interfaceOf(u"JFButton"_s);
    QCOMPARE(first->text(QAccessible::Name), u"Cockcroft"_s);
    QVERIFY(first->state().checkable);
    QVERIFY(first->state().checked);
    QVERIFY(!second->state().checked);
    control<BevelButton>(u"JFButton"_s)->click();
    QVERIFY(!first->state().checked);
    QVERIFY(second->state().checked);
}

void AccessibilityTest::alertMessageIsReadAndAnnounced()
{
    // Drops events from opening the window, so that a match below comes from the click. The fields
    // are still empty, hence the message about the age.
    announced.clear();
    control<QPushButton>(u"CGCalcButton"_s)->click();
    QObject* alert = window->findControl(u"cgAlart"_s);
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(alert);
    QCOMPARE(label->text(QAccessible::Name), quantity::age.emptyMessage.toString());
    QCOMPARE(label->text(QAccessible::Description), u"警告メッセージ"_s);
    if (!QAccessible::isActive())
        QSKIP("no accessibility bus here; tst_accessibility_bus runs this with one");
    // The screen reader is told that the label's text, its name, changed.
    QVERIFY(announced.contains(qMakePair(alert, QAccessible::NameChanged)));
}

void AccessibilityTest::hiddenPagesAreInvisibleToTheReader()
{
    QVERIFY(interfaceOf(u"YEARjf"_s)->state().invisible);
    QVERIFY(!interfaceOf(u"YEARcg"_s)->state().invisible);
    control<BevelButton>(u"JFButton"_s)->click();
    QVERIFY(!interfaceOf(u"YEARjf"_s)->state().invisible);
    QVERIFY(interfaceOf(u"YEARcg"_s)->state().invisible);
}

CLCR_TEST_MAIN(AccessibilityTest)
#include "core/Quantity.h"
#include "tst_accessibility.moc"
