/*
 * Checks when a popup menu gets its list view and which font that list carries. Both tests build a
 * small two-item menu through one helper, show it, wait until it is exposed and only then open the
 * popup, since the checks concern the state before and after opening.
 */
#include "WidgetTest.h"

#include "controls/PopupMenu.h"
#include "painting/FontBook.h"

#include <QAbstractItemView>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

// The popup menu's list, made when it is first opened and shown in the menu's own font.
class TestPopupMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listIsMadeWhenFirstOpened();
    void openListTakesTheMenusFont_data();
    void openListTakesTheMenusFont();
};

namespace {

std::unique_ptr<PopupMenu> factorMenu(const QFont& font)
{
    auto menu = std::make_unique<PopupMenu>();
    menu->setFont(font);
    menu->addItems({u"0.85"_s, u"0.80"_s});
    menu->resize(60, 20);
    return menu;
}

// Searches the menu's children at every depth instead of calling view(), so the question itself
// cannot bring a list into being.
bool hasList(const PopupMenu& menu)
{
    return menu.findChild<QAbstractItemView*>() != nullptr;
}

} // namespace

void TestPopupMenu::listIsMadeWhenFirstOpened()
{
    const auto menu = factorMenu(FontBook::font(u"osaka"_s, 12));
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    QVERIFY(!hasList(*menu));

    menu->showPopup();
    QVERIFY(hasList(*menu));
    // Polls, as the list may become visible only after showPopup() returns.
    QTRY_VERIFY(menu->view()->isVisible());
    menu->hidePopup();
}

void TestPopupMenu::openListTakesTheMenusFont_data()
{
    QTest::addColumn<bool>("changedWhileOpen");
    QTest::newRow("font given before the list was made") << false;
    QTest::newRow("font changed after the list was made") << true;
}

void TestPopupMenu::openListTakesTheMenusFont()
{
    QFETCH(bool, changedWhileOpen);
    const QFont first = FontBook::font(u"osaka"_s, 12);
    const QFont second = FontBook::font(u"osaka"_s, 9, true);
    // Both rows must end at second: one starts with it, the other starts with first and switches
    // while open.
    const auto menu = factorMenu(changedWhileOpen ? first : second);
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    menu->showPopup();
    if (changedWhileOpen)
        menu->setFont(second);

    QCOMPARE(menu->view()->font(), second);
    QCOMPARE(menu->view()->window()->font(), second);
    menu->hidePopup();
}

CLCR_TEST_MAIN(TestPopupMenu)
#include "tst_popupmenu.moc"
