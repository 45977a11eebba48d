/*
 * Tests the dose window together with its sources: the main window's pages, the eGFR window, the
 * File menu and the table remembered on disk. Each test starts with no remembered table, a new
 * main window and a valid fictional dose table opened in it. A calculation made in one window must
 * show up as a marked range in the dose window, and must vanish when its entries change. The tests
 * of the next start close that window, write the setting and open a second one.
 */
#include "BeepCount.h"
#include "WidgetTest.h"

#include "FictionalDoseTable.h"
#include "MainWindowFixture.h"
#include "TestEnvironment.h"
#include "controls/StaticText.h"
#include "core/DoseTableSetting.h"
#include "core/RuntimeBeep.h"
#include "main_window/ControlNames.h"
#include "windows/DoseControlNames.h"
#include "windows/DoseWindow.h"
#include "windows/EgfrControlNames.h"
#include "windows/EgfrWindow.h"
#include "windows/Menu.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

namespace c = control;
namespace d = doseControl;

// The open file dialog, given path and accepted, as soon as it shows.
void answerFileDialogWith(const QString& path)
{
    // Must be called before the menu item is triggered, since the modal dialog holds up the caller
    // until it is answered. The timer then fires in the dialog's own event loop, where the dialog
    // is the active modal widget. A failed QVERIFY leaves just the lambda, not the test function.
    QTimer::singleShot(0, qApp, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->selectFile(path);
        // Invoked by name because QFileDialog::accept() is protected.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The visible refusal message, or null. A box that is closed but not yet deleted is passed over,
// which is also what lets closeRefusalBoxes() come to an end.
QMessageBox* refusalBox()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == u"DoseTableRefusal"_s && top->isVisible())
            return qobject_cast<QMessageBox*>(top);
    }
    return nullptr;
}

void closeRefusalBoxes()
{
    while (QMessageBox* box = refusalBox())
        box->close();
}

} // namespace

// The dose window beside the main window: it matches what the pages and the eGFR window publish,
// opens tables through the File menu, and remembers the table for the next start.
class DosingTest : public QObject, clcr::test::MainWindowFixture {
    Q_OBJECT

private:
    // Shared by all tests and deleted with its content when the test object goes. Tables are
    // written here under distinct names, so that one test does not overwrite another's.
    QTemporaryDir folder;
    QString goodTable;
    QString badTable;

    DoseWindow* doseWindow() { return window->dose(); }
    // Looks the control up by name in the dose window, which must already exist: the pointer is
    // dereferenced unchecked.
    template <class T> T* doseControl(QStringView name)
    {
        return RuntimeControlReference<T>(*doseWindow(), name);
    }
    QStringList marked();
    void openDoseWindowOn(const QString& drug);
    void calculateCockcroftGault(const QString& age);

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    // The menu is reached through one instance that the tests share across their windows, so it
    // goes after the last of them, not in cleanup().
    void cleanupTestCase() { delete Menu::instance(); }

    void cockcroftPageResultIsMatchedWhileItStands();
    void eGfrWindowRowsAreOffered();
    void recordOfTheDoseWindowIsCopied();
    void tableOpenedThroughTheFileMenu();
    void refusedTableKeepsTheOneInUse();
    void rememberedTableAtTheNextStart();
    void vanishedTableIsReportedAtStart();
};

void DosingTest::initTestCase()
{
    QVERIFY(folder.isValid());
    goodTable = clcr::test::writeFile(folder.path(), u"試験用投与量表.csv"_s,
                                      clcr::test::fictionalDoseTable());
    // Raising one lower bound from 30 to 35 leaves clearances from 30 up to 35 in no range of this
    // drug, a single error that makes the table unusable.
    badTable = clcr::test::writeFile(folder.path(), u"bad.csv"_s,
                                     QString::fromUtf8(clcr::test::fictionalDoseTable())
                                         .replace(u"試験薬A,CCr,30,50,"_s, u"試験薬A,CCr,35,50,"_s)
                                         .toUtf8());
}

void DosingTest::init()
{
    // Before the window opens, as a window looks for a remembered table when it starts and would
    // otherwise find the one left by the previous test.
    QFile::remove(doseTableSettingFile());
    QVERIFY(openWindow());
    window->openDoseTable(goodTable);
    QVERIFY(doseWindow());
}

void DosingTest::cleanup()
{
    // A refusal box is a top-level window of its own; left open, it would be found by the next
    // test's refusalBox().
    closeRefusalBoxes();
    closeWindow();
}

// The ranges the dose window marks as matching, top to bottom: a row counts when its first column
// holds any text, and its second column gives the range. Every row must have an item in the first
// column. Empty when nothing matches.
QStringList DosingTest::marked()
{
    QStringList rows;
    auto* bands = doseControl<QTableWidget>(d::BandTableDose);
    for (int row = 0; row < bands->rowCount(); ++row) {
        if (!bands->item(row, 0)->text().isEmpty())
            rows << bands->item(row, 1)->text();
    }
    return rows;
}

// Opens the dose window from the menu and picks the drug by typing its name and pressing Return.
// The window must be active before the field takes focus. The closing comparison makes sure that
// the drug was really chosen, so that marked() speaks of the right one.
void DosingTest::openDoseWindowOn(const QString& drug)
{
    Menu::instance()->item(u"doseMenu"_s)->trigger();
    QVERIFY(QTest::qWaitForWindowActive(doseWindow()));
    auto* search = doseControl<QLineEdit>(d::SearchFieldDose);
    search->setFocus(Qt::OtherFocusReason);
    search->setText(drug);
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(doseControl<StaticText>(d::DrugNameDose)->caption(), drug);
}

// Weight and creatinine are fixed, so the age alone decides the range: 60 gives (140 − 60) × 50 /
// (72 × 2.0) = 27.8, below 30, and 20 gives 41.7, between 30 and 50. The main window is activated
// first because the dose window may be in front.
void DosingTest::calculateCockcroftGault(const QString& age)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    fill({u"YEARcg="_s + age, u"BWcg=50"_s, u"SCcg=2.0"_s});
    control<QPushButton>(c::CGCalcButton.toString())->click();
}

void DosingTest::cockcroftPageResultIsMatchedWhileItStands()
{
    calculateCockcroftGault(u"60"_s);
    QCOMPARE(field(c::CCrCG.toString())->text(), u"27.8"_s);
    openDoseWindowOn(u"試験薬A"_s);
    QCOMPARE(marked(), QStringList{u"30 未満"_s});
    QCOMPARE(doseControl<QComboBox>(d::ValuePopupDose)->currentText(),
             u"CCr 27.8 mL/min（Cockcroft-Gault、体重 50 kg、血清Cr値 2.0 mg/dL）"_s);
    QVERIFY(doseControl<StaticText>(d::ValueOriginDose)
                ->caption()
                .endsWith(u"計算元：Cockcroft ページ"_s));

    // An entry typed on the page takes its result, and so the match, away.
    QTest::keyClick(field(c::YEARcg.toString()), Qt::Key_1);
    QCOMPARE(field(c::CCrCG.toString())->text(), QString());
    QCOMPARE(marked(), QStringList());
    QVERIFY(doseWindow()->resultRecord().isEmpty());

    // A calculation on another page leaves no clearance to match.
    calculateCockcroftGault(u"20"_s);
    QCOMPARE(marked(), QStringList{u"30 以上 50 未満"_s});
    control<QPushButton>(c::JFButton.toString())->click();
    fill({u"YEARjf=60"_s, u"BWjf=50"_s, u"SCjf=0.8"_s});
    // The Jelliffe calculation becomes the latest one and replaces the Cockcroft result as the
    // source, so the mark goes and the message names the page that was used last.
    control<QPushButton>(c::JFCalcButton.toString())->click();
    QCOMPARE(marked(), QStringList());
    QVERIFY(doseControl<StaticText>(d::MissingDose)
                ->caption()
                .endsWith(u"最後の計算（Jelliffe ページ）にはこの値がありません。"_s));
}

void DosingTest::eGfrWindowRowsAreOffered()
{
    Menu::instance()->item(u"egfrMenu"_s)->trigger();
    EgfrWindow* egfr = window->egfr();
    QVERIFY(QTest::qWaitForWindowActive(egfr));
    namespace e = egfrControl;
    // The eGFR window has controls of its own, found by name within it and not through the main
    // window's field().
    const auto egfrField = [egfr](QStringView name) {
        return RuntimeControlReference<QLineEdit>(*egfr, name);
    };
    egfrField(e::YEARegfr)->setText(u"70"_s);
    RuntimeControlReference<QRadioButton>(*egfr, e::MaleButtonEgfr)->click();
    egfrField(e::SCegfr)->setText(u"1.2"_s);
    egfrField(e::HTegfr)->setText(u"170"_s);
    egfrField(e::BWegfr)->setText(u"95"_s);
    RuntimeControlReference<QPushButton>(*egfr, e::EgfrCalcButton)->click();
    openDoseWindowOn(u"試験薬A"_s);
    auto* values = doseControl<QComboBox>(d::ValuePopupDose);
    QCOMPARE(values->count(), 6);
    // The fifth entry uses an adjusted weight. For a man of 170 cm (66.93 in) the ideal weight is
    // 50 + 2.3 × 6.93 = 65.9 kg; adding 0.4 of the excess up to 95 kg gives 77.6 kg, and (140 −
    // 70) × 77.6 / (72 × 1.2) = 62.8.
    QCOMPARE(values->itemText(4), u"CCr 62.8 mL/min（Cockcroft-Gault、補正体重、酵素法Cr）"_s);
    QCOMPARE(marked(), QStringList{u"50 以上"_s});
    QVERIFY(doseControl<StaticText>(d::ValueOriginDose)
                ->caption()
                .endsWith(u"計算元：推算GFR（日本人）ウィンドウ"_s));
    // クリア there: nothing of that patient is left to match.
    RuntimeControlReference<QPushButton>(*egfr, e::EgfrClearButton)->click();
    QCOMPARE(values->count(), 0);
    QCOMPARE(marked(), QStringList());
}

void DosingTest::recordOfTheDoseWindowIsCopied()
{
    calculateCockcroftGault(u"60"_s);
    openDoseWindowOn(u"試験薬A"_s);
    QVERIFY(!doseWindow()->resultRecord().isEmpty());
    // Emptied first, so that the text read below can come from this copy alone.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(doseWindow(), QKeySequence(u"Ctrl+Shift+C"_s));
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // Seven lines are fixed by the table and the entries. The eighth carries the time of copying
    // and is matched by pattern instead.
    QCOMPARE(lines.mid(0, 7),
             (QStringList{
                 u"腎機能別投与量"_s,
                 u"薬剤 試験薬A、指標 CCr、CCr 27.8 mL/min（Cockcroft-Gault、体重 50 kg、血清Cr値 "
                 u"2.0 mg/dL）、計算元 Cockcroft ページ"_s,
                 u"範囲 30 未満 mL/min"_s, u"投与量 1回250 mg 1日1回"_s,
                 u"出典 "_s + clcr::test::fictionalSource, u"改訂日 2024-04-01"_s,
                 u"投与量表 試験用投与量表.csv （最終改訂日 2024-04-01）"_s}));
    // When, and by what.
    QVERIFY(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d  CLcr "_s)
                .match(lines.value(7))
                .hasMatch());
    // Once the result is gone there is nothing to copy: the window says so where the match stood,
    // and the clipboard keeps what it held.
    field(c::YEARcg.toString())->setText(u"61"_s);
    QVERIFY(doseWindow()->resultRecord().isEmpty());
    // Counted just before the second copy, so that exactly one beep must come from the refusal.
    const int beeps = clcr::test::beepCount();
    QTest::keySequence(doseWindow(), QKeySequence(u"Ctrl+Shift+C"_s));
    QCOMPARE(QGuiApplication::clipboard()->text().split(u'\n').value(0), u"腎機能別投与量"_s);
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    QCOMPARE(doseControl<StaticText>(d::MissingDose)->caption(),
             u"コピーする計算結果がありません"_s);
}

void DosingTest::tableOpenedThroughTheFileMenu()
{
    // Renaming one drug keeps the table valid with its three drugs, while the file name tells it
    // apart from the table opened in init().
    const QString other = clcr::test::writeFile(folder.path(), u"別の表.csv"_s,
                                                QString::fromUtf8(clcr::test::fictionalDoseTable())
                                                    .replace(u"試験薬B"_s, u"試験薬C"_s)
                                                    .toUtf8());
    answerFileDialogWith(other);
    Menu::instance()->item(u"doseTableMenu"_s)->trigger();
    QCOMPARE(doseControl<StaticText>(d::TableNameDose)->caption(), u"別の表.csv（3 薬剤）"_s);
    QVERIFY(doseWindow()->isVisible());
    // Opening a table also stores its full path for the next start, replacing the one init() had
    // opened.
    QCOMPARE(rememberedDoseTable(), other);
}

void DosingTest::refusedTableKeepsTheOneInUse()
{
    answerFileDialogWith(badTable);
    Menu::instance()->item(u"doseTableMenu"_s)->trigger();
    // The box may appear only after the trigger returns, so it is waited for.
    QTRY_VERIFY(refusalBox());
    QCOMPARE(refusalBox()->text(),
             u"bad.csv は投与量表として使えません（誤り 1 件）。表のどの行も使われていません。"_s);
    // The full path, then the error with both neighbouring rows and the gap between them: 30 up to
    // 35, as made in initTestCase().
    QCOMPARE(refusalBox()->informativeText(),
             badTable + u"\n\n4行目：試験薬A（CCr）の範囲に隙間があります：4行目の「30 "
                        u"未満」と3行目の「35 以上 "
                        u"50 未満」の間の 30 以上 35 未満がどの範囲にも入りません"_s);
    // A refused table must change neither the table in use nor the remembered path; otherwise the
    // next start would try the bad file.
    QCOMPARE(doseControl<StaticText>(d::TableNameDose)->caption(),
             u"試験用投与量表.csv（3 薬剤）"_s);
    QCOMPARE(rememberedDoseTable(), goodTable);
}

void DosingTest::rememberedTableAtTheNextStart()
{
    // The window from init() already has the table open, so it is closed and a second one opened
    // to stand for the next start. The path is written in between, as the new window reads it.
    closeWindow();
    QVERIFY(rememberDoseTable(goodTable));
    QVERIFY(openWindow());
    // Once the window is on the screen.
    QTRY_VERIFY(window->doseTableSession().table());
    // The pointer is null until a table has been loaded, which is why the wait above comes first.
    QCOMPARE(window->doseTableSession().table()->fileName, u"試験用投与量表.csv"_s);
    QVERIFY(!refusalBox());
}

void DosingTest::vanishedTableIsReportedAtStart()
{
    closeWindow();
    // A path in the folder at which no file was ever written.
    const QString gone = folder.filePath(u"消えた表.csv"_s);
    QVERIFY(rememberDoseTable(gone));
    QVERIFY(openWindow());
    QTRY_VERIFY(refusalBox());
    QCOMPARE(refusalBox()->windowTitle(), u"前回の投与量表を開けません"_s);
    QCOMPARE(refusalBox()->text(), u"消えた表.csv を投与量表として開けません。"_s);
    QCOMPARE(refusalBox()->informativeText(), gone + u"\n\nファイルがありません"_s);
    // No table stands in for the missing one: the session stays without any.
    QVERIFY(!window->doseTableSession().table());
    // The reason is also shown in the dose window, for a user who has closed the box and opens
    // that window later.
    Menu::instance()->item(u"doseMenu"_s)->trigger();
    QCOMPARE(doseControl<StaticText>(d::TableAlertDose)->caption(),
             u"前回の投与量表 %1 を開けませんでした（ファイルがありません）"_s.arg(gone));
    // It stays remembered, to be tried again at the next start.
    QCOMPARE(rememberedDoseTable(), gone);
}

CLCR_TEST_MAIN(DosingTest)
#include "tst_dosing.moc"
