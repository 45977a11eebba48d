/*
 * These tests work the main window as a user would: choose a page, fill its fields, press its
 * calculate button, then trigger the copy item or its shortcut and read the system clipboard. The
 * page tables supply the control names, so one test body serves all four pages by index. Two
 * things are checked: what a copied record says, and that a page with no current result leaves the
 * clipboard alone, beeps once and answers in its own alert line. The clipboard and the beep
 * counter outlast a single window, so tests set or read them just before the step they judge.
 */
#include "BeepCount.h"
#include "WidgetTest.h"

#include "MainWindowFixture.h"
#include "PageTables.h"
#include "controls/AlertLine.h"
#include "controls/StaticText.h"
#include "core/ProgramInfo.h"
#include "core/RuntimeBeep.h"
#include "windows/Menu.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Indexed by page number, 0 to 3, in step with workedValues below; a change in the order of one
// must be made in the other.
const auto& pages = clcr::test::pageTables();

// Entries each page computes a result from, in the order of its inputs.
const std::array<QStringList, 4> workedValues{{{u"60"_s, u"50"_s, u"0.8"_s},
                                               {u"60"_s, u"50"_s, u"0.8"_s},
                                               {u"50"_s, u"4.0"_s, u"0.8"_s},
                                               {u"100"_s, u"16"_s, u"0.4"_s}}};

// The record's last line: when, and by what.
const QRegularExpression stampLine(u"^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d  "_s +
                                   QRegularExpression::escape(programName.toString() + u' ' +
                                                              programVersion.toString()) +
                                   u'$');

} // namespace

// Edit → 結果をコピー: the record of the calculation the page on show shows.
class RecordsTest : public QObject, clcr::test::MainWindowFixture {
    Q_OBJECT

private:
    QAction* copyItem() { return Menu::instance()->item(u"EditCopyResult"_s); }
    void show(int page) { control<QPushButton>(pages[std::size_t(page)].pageButton)->click(); }
    void calculate(int page) { control<QPushButton>(pages[std::size_t(page)].calculate)->click(); }
    // Cleared first, so that a copy which is refused reads as an empty string and not as the
    // record of an earlier call.
    QString copied()
    {
        QGuiApplication::clipboard()->clear();
        copyItem()->trigger();
        return QGuiApplication::clipboard()->text();
    }

private Q_SLOTS:
    // Qt Test runs this before every data row too, so each row starts from a new window with
    // nothing calculated.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void recordOfEachPage_data();
    void recordOfEachPage();
    void recordGoesWithTheResult();
    void warningsAreRecordedBelowTheResults();
    void copyWithoutAResultSaysSo_data();
    void copyWithoutAResultSaysSo();
    void eachPageCopiesItsOwn();
};

void RecordsTest::recordOfEachPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("female");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("lines");

    // (140 − 60) × 50 / (72 × 0.8) = 69.44 mL/min, and × 0.06 gives 4.17 L/hr.
    QTest::newRow("cg male") << 0 << false
                             << QStringList{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s}
                             << QStringList{
                                    u"Cockcroft & Gault式"_s,
                                    u"年齢 60 歳、体重 50 kg、血清Cr値 0.8 mg/dL、性別 男性"_s,
                                    u"推定CLcr 69.4 mL/min"_s, u"推定CLcr 4.17 L/hr"_s};
    // 69.44 × 0.85 = 59.03. The creatinine is typed with blanks around it, and the record must
    // hold it without them.
    QTest::newRow("cg female") << 0 << true
                               << QStringList{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg= 0.8 "_s}
                               << QStringList{u"Cockcroft & Gault式"_s,
                                              u"年齢 60 歳、体重 50 kg、血清Cr値 0.8 mg/dL、"
                                              u"性別 女性 (係数 0.85)"_s,
                                              u"推定CLcr 59.0 mL/min"_s, u"推定CLcr 3.54 L/hr"_s};
    // The figure for 70 kg comes from the unrounded clearance: 53.04 × 70 / 50 = 74.25, shown as
    // 74.3, where the rounded 53.0 would give 74.2.
    QTest::newRow("jf female") << 1 << true
                               << QStringList{u"YEARjf=60"_s, u"BWjf=50"_s, u"SCjf=0.8"_s}
                               << QStringList{
                                      u"Jelliffe式"_s,
                                      u"年齢 60 歳、体重 50 kg、血清Cr値 0.8 mg/dL、性別 女性"_s,
                                      u"推定CLcr 53.0 mL/min"_s, u"推定CLcr 3.18 L/hr"_s,
                                      u"体重70kgあたり 74.3 mL/min"_s};
    // 50 × (13 × 4.0 + 29) / (100 × 0.8) = 50.6.
    QTest::newRow("snk female row")
        << 2 << true << QStringList{u"BWSnkF=50"_s, u"AlbSnkF=4.0"_s, u"ScSnkF=0.8"_s}
        << QStringList{u"Sanaka式"_s,
                       u"体重 50 kg、血清アルブミン値 4.0 g/dL、血清Cr値 0.8 mg/dL、性別 女性"_s,
                       u"推定CLcr 50.6 mL/min"_s, u"推定CLcr 3.04 L/hr"_s};
    // 0.48 × 100 / 0.4 = 120 for 1.73 m², brought to the child's surface of about 0.658 m²: 45.6.
    // The record names no sex here, so the row leaves female false.
    QTest::newRow("kid") << 3 << false << QStringList{u"HtKid=100"_s, u"BwKid=16"_s, u"ScKid=0.4"_s}
                         << QStringList{u"小児 (Traub & Johnson式、体表面積補正)"_s,
                                        u"身長 100 cm、体重 16 kg、血清Cr値 0.4 mg/dL"_s,
                                        u"推定CLcr 45.6 mL/min"_s, u"推定CLcr 2.74 L/hr"_s};
}

void RecordsTest::recordOfEachPage()
{
    QFETCH(int, page);
    QFETCH(bool, female);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, lines);

    show(page);
    // Male rows press nothing and rely on the sex a newly opened window starts with.
    if (female)
        control<QRadioButton>(pages[std::size_t(page)].female)->click();
    fill(fields);
    calculate(page);
    QStringList record = copied().split(u'\n');
    // The record ends in a line break, so the split leaves an empty last element. With that and
    // the stamp taken off the end, what remains must equal the expected lines exactly.
    QCOMPARE(record.takeLast(), QString());
    QVERIFY2(stampLine.match(record.takeLast()).hasMatch(), qPrintable(record.join(u'|')));
    QCOMPARE(record, lines);
    // Every result line says what the page's field shows.
    for (const QString& result : pages[std::size_t(page)].results)
        QVERIFY(record.join(u'\n').contains(u' ' + field(result)->text() + u' '));
}

void RecordsTest::recordGoesWithTheResult()
{
    fill({u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s});
    calculate(0);
    QVERIFY(copied().contains(u"体重 50 kg"_s));
    // The next patient's weight typed: the result, and its record, no longer belong to the fields.
    field(u"BWcg"_s)->setText(u"80"_s);
    QCOMPARE(copied(), QString());
    calculate(0);
    QVERIFY(copied().contains(u"体重 80 kg"_s));
    // A failed check shows no result, and so no record.
    field(u"SCcg"_s)->clear();
    calculate(0);
    QCOMPARE(copied(), QString());
}

void RecordsTest::warningsAreRecordedBelowTheResults()
{
    // (140 − 12) × 40 / (72 × 25) = 2.84, so results still appear, while the age under 18 and the
    // creatinine over 20 each bring a warning.
    fill({u"YEARcg=12"_s, u"BWcg=40"_s, u"SCcg=25"_s});
    calculate(0);
    QStringList record = copied().split(u'\n');
    QCOMPARE(record.takeLast(), QString());
    QVERIFY(stampLine.match(record.takeLast()).hasMatch());
    // Skips the title and the line of entries.
    QCOMPARE(
        record.mid(2),
        (QStringList{u"推定CLcr 2.8 mL/min"_s, u"推定CLcr 0.17 L/hr"_s,
                     u"注意：18歳未満です（小児には小児の式を使って下さい）"_s,
                     u"注意：血清Cr値が20 mg/dLを超えています（μmol/Lの値ではありませんか）"_s}));
}

void RecordsTest::copyWithoutAResultSaysSo_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("why");

    for (int page = 0; page < 4; ++page) {
        // The word is both part of the row's name and the value the test branches on, so the two
        // places must agree letter for letter.
        for (const char* why : {"never calculated", "edited since", "failed", "cleared"})
            QTest::addRow("page %d, %s", page, why) << page << QString::fromLatin1(why);
    }
}

void RecordsTest::copyWithoutAResultSaysSo()
{
    QFETCH(int, page);
    QFETCH(QString, why);

    const clcr::test::PageTable& table = pages[std::size_t(page)];
    show(page);
    if (why != u"never calculated") {
        for (qsizetype i = 0; i < table.inputs.size(); ++i)
            field(table.inputs[i])->setText(workedValues[std::size_t(page)][i]);
        calculate(page);
        // Without this check the rows below could pass merely because no result was ever there to
        // lose.
        QVERIFY(!window->shownRecord().isEmpty());
        if (why == u"edited since") {
            QTest::keyClick(field(table.inputs[0]), Qt::Key_1);
        } else if (why == u"failed") {
            // Zero in the second input makes the check fail, so the calculation takes away the
            // result shown before.
            field(table.inputs[1])->setText(u"0"_s);
            calculate(page);
        } else {
            control<QPushButton>(table.clear)->click();
        }
    }
    // Another patient's record, still on the clipboard, is never pasted as this one's.
    const QString previous = u"前の患者の記録"_s;
    QGuiApplication::clipboard()->setText(previous);
    // Counted only now, so that a beep from the failed calculation above is not taken for the
    // copy's.
    const int beeps = clcr::test::beepCount();
    QLineEdit* focused = field(table.inputs[0]);
    focused->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), previous);
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    auto* alert = control<StaticText>(table.alert);
    QCOMPARE(alert->text(), u"コピーする計算結果がありません"_s);
    QCOMPARE(alert->palette().color(QPalette::WindowText), QColor::fromRgb(alertRed));
    // The item stays enabled, so that its shortcut always answers.
    QVERIFY(copyItem()->isEnabled());
}

void RecordsTest::eachPageCopiesItsOwn()
{
    fill({u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s});
    calculate(0);
    // The Jelliffe page shows none yet: nothing is copied, and the Cockcroft page's stays.
    show(1);
    QGuiApplication::clipboard()->setText(u"x"_s);
    copyItem()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"x"_s);
    QCOMPARE(control<StaticText>(pages[1].alert)->text(), u"コピーする計算結果がありません"_s);
    // The answer belongs to the page in front alone.
    QCOMPARE(control<StaticText>(pages[0].alert)->text(), QString());
    show(0);
    // Page 0 is not calculated again: its result and record outlast the visit to the other page.
    QVERIFY(copied().contains(u"体重 50 kg"_s));
}

CLCR_TEST_MAIN(RecordsTest)
#include "tst_records.moc"
