/*
 * Fills the fields of the four equation pages in the real window, presses their buttons and checks
 * results, messages, beeps, focus and copied record. Pages are addressed by number, and a shared
 * table gives the names of the controls for each. Expected messages come from the same form
 * objects that describe the equations, fed with what the fields show, while most expected results
 * are written out as numbers. Each data row starts with a new window: a test chooses the page,
 * fills the fields, calculates and only then looks at the outcome.
 */
#include "BeepCount.h"
#include "WidgetTest.h"

#include "FormChecks.h"
#include "LegibleWarnings.h"
#include "MainWindowFixture.h"
#include "PageTables.h"
#include "controls/AlertLine.h"
#include "controls/BevelButton.h"
#include "controls/StaticText.h"
#include "core/CockcroftGaultForm.h"
#include "core/JelliffeForm.h"
#include "core/PaediatricForm.h"
#include "core/SanakaForm.h"
#include "main_window/ControlTable.h"
#include "windows/Menu.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Indexed by page number: 0 Cockcroft & Gault, 1 Jelliffe, 2 Sanaka, 3 paediatric. The order of
// the inputs matters as well, since texts are passed to the forms by position.
const auto& pages = clcr::test::pageTables();

// "name=text" pairs of a table row.
using Fields = QStringList;

// Written out in digits, as a numeric field (which drops an exponent's letter) keeps them.
const QString nearSingleMaximum = u"3"_s + QString(38, u'0');
// This is 1e-44, still above the smallest single-precision value of about 1.4e-45. The other one
// is 3e38, below the largest of about 3.4e38; one more zero there would no longer fit.
const QString nearSingleMinimum = u"0."_s + QString(43, u'0') + u"1"_s;

} // namespace

// The four equation pages on the real main window: validation, results, clear and sex buttons.
class PagesTest : public QObject, clcr::test::MainWindowFixture {
    Q_OBJECT

private:
    QString alertOf(int page) { return control<StaticText>(pages[page].alert)->text(); }
    // Gives the texts in the order of the page's table, with an empty one for a field that shows
    // nothing. Qt treats a null and an empty QString as equal, so contains(QString()) on this list
    // asks whether some result is missing.
    QStringList resultsOf(int page)
    {
        QStringList texts;
        for (const QString& name : pages[page].results)
            texts << field(name)->text();
        return texts;
    }
    void choose(int page, bool female, const QString& factor);
    void calculate(int page) { control<QPushButton>(pages[page].calculate)->click(); }
    // What the page's form says of the entries its fields show: the message it is to show.
    QString formMessage(int page);
    void addCalculationColumns();

private Q_SLOTS:
    void init();
    void cleanup();

    void failedChecks_data();
    void failedChecks();
    void everyFigureHasItsField_data();
    void everyFigureHasItsField();
    void calculations_data();
    void calculations();
    void valuePass_data();
    void valuePass();
    void pasteAfterAKeyThatChangedNothingComputesWithWhatIsShown();
    void pasteIsTakenWholeOrRefused_data();
    void pasteIsTakenWholeOrRefused();
    void estimateBeyondSinglePrecisionShowsNoResult_data();
    void estimateBeyondSinglePrecisionShowsNoResult();
    void warningsStandBesideTheResult_data();
    void warningsStandBesideTheResult();
    void editingTakesTheResultsAway_data();
    void editingTakesTheResultsAway();
    void clearEmptiesInputsResultsAndAlert_data();
    void clearEmptiesInputsResultsAndAlert();
    void cockcroftGaultFactorFollowsTheSexButtons();
    void sanakaSexButtonsSwitchTheRows();
    void heightIsMirroredWhileTyping();
    void heightIsMirroredOnPasteAndClear();
    void mirrorFieldPlaysNoPartInTheCalculation();

private:
    // Kept out of the slots so that Qt Test does not run it as a test of its own; it needs the
    // paediatric page on show.
    void checkMirrorTakesNoTyping();
};

void PagesTest::init()
{
    QVERIFY(openWindow());
}

void PagesTest::cleanup()
{
    closeWindow();
}

// Shows the page first, then sets the sex and the factor. Without female the window keeps the male
// choice it opened with, and an empty factor keeps the item already picked. Pass female only for a
// page that has sex buttons.
void PagesTest::choose(int page, bool female, const QString& factor)
{
    control<QPushButton>(pages[page].pageButton)->click();
    if (female)
        control<QRadioButton>(pages[page].female)->click();
    // Setting the item from code works while the list is off, which lets a male row carry a factor
    // and show that it is ignored.
    if (!factor.isEmpty())
        control<QComboBox>(u"FemaleFctCG"_s)->setCurrentText(factor);
}

// Works out the expected message apart from the window's own calculation: it reads the fields,
// builds the entries and asks the page's form. Call it while the fields still hold what was
// calculated.
QString PagesTest::formMessage(int page)
{
    const clcr::test::PageTable& table = pages[page];
    // A page without a female button has an empty name in the table. That is tested first, as
    // looking up a control by it would fail.
    const bool female = !table.female.isEmpty() && control<QRadioButton>(table.female)->isChecked();
    QStringList texts;
    // Only a page with a separate row for women names femaleInputs; on the others both sexes share
    // the same fields. The texts go to the form by position, so the table's order must be the
    // form's order.
    for (const QString& name :
         female && !table.femaleInputs.isEmpty() ? table.femaleInputs : table.inputs)
        texts << field(name)->text();
    const Sex sex = female ? Sex::Female : Sex::Male;
    switch (page) {
    case 0: {
        CockcroftGaultEntries entries;
        entries.sex = sex;
        // Read for men too, as the window's list keeps its item while it is off.
        entries.femaleFactor = control<QComboBox>(u"FemaleFctCG"_s)->currentText();
        return clcr::test::messageOf(cockcroftGaultForm, texts, entries);
    }
    case 1: {
        AdultEntries entries;
        entries.sex = sex;
        return clcr::test::messageOf(jelliffeForm, texts, entries);
    }
    case 2: {
        SanakaEntries entries;
        entries.sex = sex;
        return clcr::test::messageOf(sanakaForm, texts, entries);
    }
    default:
        return clcr::test::messageOf(paediatricForm, texts, PaediatricEntries{});
    }
}

// Each row gives entries that must be refused and the field the focus must move to. Several rows
// have two faults at once, because the order of the checks decides which one is reported.
void PagesTest::failedChecks_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("female");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("focus");

    // The creatinine has to be emptied by name: it starts with the word SrCr, so leaving it out
    // would not give an empty field.
    const Fields emptyCg{u"YEARcg="_s, u"BWcg="_s, u"SCcg="_s};
    QTest::newRow("cg all empty") << 0 << false << emptyCg << u"YEARcg"_s;
    QTest::newRow("cg weight empty")
        << 0 << false << Fields{u"YEARcg=60"_s, u"BWcg="_s, u"SCcg=0.8"_s} << u"BWcg"_s;
    QTest::newRow("cg creatinine empty")
        << 0 << false << Fields{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg="_s} << u"SCcg"_s;
    // Every field is checked for being empty before any value is judged, so the missing creatinine
    // is reported and not the age of 0.
    QTest::newRow("cg emptiness before values")
        << 0 << false << Fields{u"YEARcg=0"_s, u"BWcg=50"_s, u"SCcg="_s} << u"SCcg"_s;
    QTest::newRow("cg age zero") << 0 << false << Fields{u"YEARcg=0"_s, u"BWcg=50"_s, u"SCcg=0.8"_s}
                                 << u"YEARcg"_s;
    QTest::newRow("cg age negative")
        << 0 << false << Fields{u"YEARcg=-3"_s, u"BWcg=50"_s, u"SCcg=0.8"_s} << u"YEARcg"_s;
    QTest::newRow("cg weight lone point")
        << 0 << false << Fields{u"YEARcg=60"_s, u"BWcg=."_s, u"SCcg=0.8"_s} << u"BWcg"_s;
    QTest::newRow("cg weight blanks")
        << 0 << false << Fields{u"YEARcg=60"_s, u"BWcg=  "_s, u"SCcg=0.8"_s} << u"BWcg"_s;
    QTest::newRow("cg creatinine letters")
        << 0 << false << Fields{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=abc"_s} << u"SCcg"_s;
    // Creatinine is left out on purpose: the field still holds its word, which is neither empty
    // nor a number.
    QTest::newRow("cg creatinine initial word")
        << 0 << false << Fields{u"YEARcg=60"_s, u"BWcg=50"_s} << u"SCcg"_s;
    // Displayed "0.8", read 8.0: no number at all.
    QTest::newRow("cg creatinine behind an override")
        << 0 << false << Fields{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=\u202E8.0"_s} << u"SCcg"_s;
    QTest::newRow("cg creatinine negative")
        << 0 << false << Fields{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=-0.8"_s} << u"SCcg"_s;

    // No clearance is 0 or below: the age is past the equation's end.
    QTest::newRow("cg age 140") << 0 << false
                                << Fields{u"YEARcg=140"_s, u"BWcg=50"_s, u"SCcg=0.8"_s}
                                << u"YEARcg"_s;
    // Run for a woman, so the end of the age range is checked with the factor in play as well.
    QTest::newRow("cg age above 140")
        << 0 << true << Fields{u"YEARcg=150"_s, u"BWcg=50"_s, u"SCcg=0.8"_s} << u"YEARcg"_s;

    QTest::newRow("jf all empty") << 1 << false << Fields{u"YEARjf="_s, u"BWjf="_s, u"SCjf="_s}
                                  << u"YEARjf"_s;
    QTest::newRow("jf weight checked before creatinine")
        << 1 << false << Fields{u"YEARjf=60"_s, u"BWjf="_s, u"SCjf="_s} << u"BWjf"_s;
    QTest::newRow("jf creatinine zero")
        << 1 << true << Fields{u"YEARjf=60"_s, u"BWjf=50"_s, u"SCjf=0"_s} << u"SCjf"_s;

    // The equation's 98 - 0.8 * (age - 20) reaches 0 at 142.5. At 143 it is 98 - 98.4 = -0.4, so
    // this is the first whole year past the end.
    QTest::newRow("jf age above 142.5")
        << 1 << false << Fields{u"YEARjf=143"_s, u"BWjf=50"_s, u"SCjf=0.8"_s} << u"YEARjf"_s;

    // The checks start with albumin, although the weight stands to its left and gets the focus
    // when the page is shown.
    QTest::newRow("snk all empty") << 2 << false << Fields{} << u"AlbSnkM"_s;
    QTest::newRow("snk albumin zero")
        << 2 << false << Fields{u"AlbSnkM=0"_s, u"BWSnkM=50"_s, u"ScSnkM=0.8"_s} << u"AlbSnkM"_s;
    QTest::newRow("snk albumin negative")
        << 2 << false << Fields{u"AlbSnkM=-4"_s, u"BWSnkM=50"_s, u"ScSnkM=0.8"_s} << u"AlbSnkM"_s;
    // Albumin comes first among the checks, but its 0 is a matter of value; the empty weight is
    // found in the earlier pass.
    QTest::newRow("snk albumin zero, weight empty")
        << 2 << false << Fields{u"AlbSnkM=0"_s, u"ScSnkM=0.8"_s} << u"BWSnkM"_s;
    QTest::newRow("snk lone point in creatinine")
        << 2 << false << Fields{u"AlbSnkM=4"_s, u"BWSnkM=50"_s, u"ScSnkM=."_s} << u"ScSnkM"_s;
    // The chosen sex decides which row is read, so a complete male row does not help when the
    // female one is empty.
    QTest::newRow("snk female with only the male row filled")
        << 2 << true << Fields{u"AlbSnkM=4"_s, u"BWSnkM=50"_s, u"ScSnkM=0.8"_s} << u"AlbSnkF"_s;
    QTest::newRow("snk female weight zero")
        << 2 << true << Fields{u"AlbSnkF=4"_s, u"BWSnkF=0"_s, u"ScSnkF=0.8"_s} << u"BWSnkF"_s;

    QTest::newRow("kid all empty") << 3 << false << Fields{} << u"BwKid"_s;
    QTest::newRow("kid height empty")
        << 3 << false << Fields{u"BwKid=16"_s, u"ScKid=0.4"_s} << u"HtKid"_s;
    // Among the values the height is judged before the weight, the reverse of the order for empty
    // fields. The next row shows the other side: an empty weight is reported before a height of 0.
    QTest::newRow("kid weight and height zero: height first")
        << 3 << false << Fields{u"BwKid=0"_s, u"HtKid=0"_s, u"ScKid=0.4"_s} << u"HtKid"_s;
    QTest::newRow("kid weight empty, height zero: weight first")
        << 3 << false << Fields{u"HtKid=0"_s, u"ScKid=0.4"_s} << u"BwKid"_s;
    QTest::newRow("kid creatinine empty")
        << 3 << false << Fields{u"BwKid=16"_s, u"HtKid=100"_s} << u"ScKid"_s;
}

// Checks all that a refusal does: the message, the focus, the selection, one beep, no results and
// the red colour.
void PagesTest::failedChecks()
{
    QFETCH(int, page);
    QFETCH(bool, female);
    QFETCH(Fields, fields);
    QFETCH(QString, focus);

    choose(page, female, {});
    fill(fields);
    // The counter runs on through the whole program, so only the difference across the calculation
    // means something.
    const int beeps = clcr::test::beepCount();
    calculate(page);
    const QString message = formMessage(page);
    QVERIFY(!message.isEmpty());
    QCOMPARE(alertOf(page), message);
    QCOMPARE(QApplication::focusWidget(), field(focus));
    // The whole entry is selected, so that typing replaces it. For an empty field both sides are
    // empty.
    QCOMPARE(field(focus)->selectedText(), field(focus)->text());
    QCOMPARE(clcr::test::beepCount() - beeps, 1);
    // A failed check shows no results, and so nothing to copy.
    for (const QString& result : resultsOf(page))
        QCOMPARE(result, QString());
    // The record follows the results on show, so it has to be empty whenever they are.
    QVERIFY(window->shownRecord().isEmpty());
    QCOMPARE(control<StaticText>(pages[page].alert)->palette().color(QPalette::WindowText),
             QColor::fromRgb(alertRed));
}

void PagesTest::everyFigureHasItsField_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Fields>("fields");
    QTest::newRow("cg") << 0 << Fields{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s};
    QTest::newRow("jf") << 1 << Fields{u"YEARjf=60"_s, u"BWjf=50"_s, u"SCjf=0.8"_s};
    QTest::newRow("snk") << 2 << Fields{u"BWSnkM=50"_s, u"AlbSnkM=4.0"_s, u"ScSnkM=0.8"_s};
    QTest::newRow("kid") << 3 << Fields{u"HtKid=100"_s, u"BwKid=16"_s, u"ScKid=0.4"_s};
}

// Joins three tables: the form says which figures exist, the control rows say which field shows
// each one, and the window supplies the text. A figure with no field, or one shown in the wrong
// field, fails here.
void PagesTest::everyFigureHasItsField()
{
    QFETCH(int, page);
    QFETCH(Fields, fields);

    choose(page, false, {});
    fill(fields);
    calculate(page);
    const std::vector<ControlRow> rows = rowsOfPage(page);
    // Each figure of the page's form in its field, with the text the form gives.
    const auto verify = [&](const auto& form, auto entries) {
        using Entry = typename decltype(entries)::Entry;
        // The position in the table is turned into the form's Entry value, so the inputs in the
        // table have to stand in the order of that enumeration.
        for (qsizetype i = 0; i < pages[page].inputs.size(); ++i)
            entries[Entry(i)] = field(pages[page].inputs[i])->text();
        const auto outcome = form.compute(entries);
        // A failed check here returns from the lambda and not from the test. The switch that calls
        // it comes last, so nothing runs on after a failure.
        QVERIFY(std::holds_alternative<FormResult>(outcome));
        const FormResult& result = std::get<FormResult>(outcome);
        for (const FigureRow& figure : form.figures) {
            // The kind is tested together with the figure, so a row of another kind that carries
            // the same figure is passed over.
            const auto row = std::ranges::find_if(rows, [&figure](const ControlRow& control) {
                return control.figure == figure.figure && control.kind == ControlKind::EditField;
            });
            QVERIFY2(row != rows.end(), qPrintable(figure.key.toString()));
            QCOMPARE(field(row->name.toString())->text(), result.text(figure.figure));
            QCOMPARE(field(row->name.toString())->accessibleName(),
                     figure.accessibleName.toString());
        }
    };
    switch (page) {
    case 0:
        verify(cockcroftGaultForm, CockcroftGaultEntries{});
        break;
    case 1:
        verify(jelliffeForm, AdultEntries{});
        break;
    case 2:
        verify(sanakaForm, SanakaEntries{});
        break;
    default:
        verify(paediatricForm, PaediatricEntries{});
        break;
    }
}

// Every row has entries that are unusual but can be computed: a result must appear with the
// warnings beside it, and nothing is refused.
void PagesTest::warningsStandBesideTheResult_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QStringList>("warnings");

    const QString micromoles =
        u"注意：血清Cr値が20 mg/dLを超えています（μmol/Lの値ではありませんか）"_s;
    // 80 is a common creatinine in μmol/L but far above the limit of 20 mg/dL. The result, (140 -
    // 60) * 50 / (72 * 80) = 0.7, is still shown.
    QTest::newRow("cg a creatinine in μmol/L")
        << 0 << Fields{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=80"_s} << QStringList{micromoles};
    // Three limits are passed at once: 12 is under 18, 301 is over 300, and the estimate (140 -
    // 12) * 301 / (72 * 0.8) = 668.9 is over 200.
    QTest::newRow("cg a child, a heavy one")
        << 0 << Fields{u"YEARcg=12"_s, u"BWcg=301"_s, u"SCcg=0.8"_s}
        << QStringList{u"注意：18歳未満です（小児には小児の式を使って下さい）"_s,
                       u"注意：体重が300 kgを超えています"_s,
                       u"注意：推定値が200を超えています（入力値と単位を確認して下さい）"_s};
    // One year past the limit of 120, and still below the age at which the equation ends.
    QTest::newRow("jf over 120") << 1 << Fields{u"YEARjf=121"_s, u"BWjf=50"_s, u"SCjf=0.8"_s}
                                 << QStringList{u"注意：年齢が120歳を超えています"_s};
    QTest::newRow("snk albumin in g/L")
        << 2 << Fields{u"BWSnkM=50"_s, u"AlbSnkM=40"_s, u"ScSnkM=3"_s}
        << QStringList{
               u"注意：血清アルブミン値が6 g/dLを超えています（g/Lの値ではありませんか）"_s};
    const QString under18 = u"注意：18歳未満です（小児には小児の式を使って下さい）"_s;
    const QString lowCr = u"注意：血清Cr値が0.1 mg/dL未満です"_s;
    const QString light = u"注意：体重が25 kg未満です（成人の体重か確認して下さい）"_s;
    const QString high = u"注意：推定値が200を超えています（入力値と単位を確認して下さい）"_s;
    // The fourth warning follows from the other entries: (140 - 10) * 20 / (72 * 0.05) = 722.2 is
    // over 200.
    QTest::newRow("cg four at once") << 0 << Fields{u"YEARcg=10"_s, u"BWcg=20"_s, u"SCcg=0.05"_s}
                                     << QStringList{under18, lowCr, light, high};
    QTest::newRow("jf four at once") << 1 << Fields{u"YEARjf=10"_s, u"BWjf=20"_s, u"SCjf=0.05"_s}
                                     << QStringList{under18, lowCr, light, high};
    // This page has no age to enter, so no warning about children can appear.
    QTest::newRow("snk three at once")
        << 2 << Fields{u"BWSnkM=20"_s, u"AlbSnkM=0.5"_s, u"ScSnkM=0.05"_s}
        << QStringList{lowCr, light, u"注意：血清アルブミン値が1 g/dL未満です"_s};
    // The BMI in the warning is the weight divided by the square of the height in metres: 350 /
    // (0.20 * 0.20) = 8750. In the row below, 16 / (0.25 * 0.25) = 256.
    QTest::newRow("kid four at once")
        << 3 << Fields{u"HtKid=20"_s, u"BwKid=350"_s, u"ScKid=0.05"_s}
        << QStringList{lowCr, u"注意：体重が300 kgを超えています"_s,
                       u"注意：身長が30〜230 cmの範囲にありません（cmで入力して下さい）"_s,
                       u"注意：身長と体重の組み合わせを確認して下さい（BMI 8750.0）"_s};
    // A height in metres gives a clearance that shows as 0.0, and no result (tst_forms).
    QTest::newRow("kid height 25 cm")
        << 3 << Fields{u"HtKid=25"_s, u"BwKid=16"_s, u"ScKid=0.4"_s}
        << QStringList{u"注意：身長が30〜230 cmの範囲にありません（cmで入力して下さい）"_s,
                       u"注意：身長と体重の組み合わせを確認して下さい（BMI 256.0）"_s};
}

void PagesTest::warningsStandBesideTheResult()
{
    QFETCH(int, page);
    QFETCH(Fields, fields);
    QFETCH(QStringList, warnings);

    choose(page, false, {});
    fill(fields);
    const int beeps = clcr::test::beepCount();
    calculate(page);
    // A warning must not take the result's place, so each result field has to show something.
    QVERIFY(!resultsOf(page).contains(QString()));
    auto* alert = control<StaticText>(pages[page].alert);
    QCOMPARE(alert->palette().color(QPalette::WindowText), QColor::fromRgb(warningOrange));
    // Only a refusal beeps; a warning stays silent.
    QCOMPARE(clcr::test::beepCount(), beeps);
    // Whatever their length and number, each stands whole on a line of its own, in the size the
    // line shows a message in: the window makes room.
    const int errorSize =
        std::ranges::find(mainWindowControls(), pages[page].alert, &ControlRow::name)->fontSize;
    clcr::test::verifyWarningsShownWhole(*window, *alert, warnings, errorSize);
    // The room is the page's own: another page shown gives it back, and this one takes it again.
    const QSize grown = window->content()->size();
    const QSize own(mainWindowSettings::width, mainWindowSettings::height);
    // The window grows in height only, so the controls beside the line keep their places across.
    QCOMPARE(grown.width(), own.width());
    // The next page, with page 3 going round to page 0. These entries were never made there, so it
    // needs no extra room.
    control<QPushButton>(pages[(page + 1) % 4].pageButton)->click();
    QCOMPARE(window->content()->size(), own);
    control<QPushButton>(pages[page].pageButton)->click();
    QCOMPARE(window->content()->size(), grown);
    // Checked once more, as the line is laid out anew when its page comes back.
    clcr::test::verifyWarningsShownWhole(*window, *alert, warnings, errorSize);

    // Emptied, the line takes back its red for messages.
    control<QPushButton>(pages[page].clear)->click();
    // Clear has to undo all that the warnings changed: the height, the tool tip, the description
    // for screen readers and the colour. Otherwise a later error would appear in the look of a
    // warning.
    QCOMPARE(window->content()->size(), own);
    QCOMPARE(alert->toolTip(), QString());
    QCOMPARE(alert->accessibleDescription(), alertDescription.toString());
    QCOMPARE(alert->palette().color(QPalette::WindowText), QColor::fromRgb(alertRed));
}

// Sets up the columns for calculations_data, whose rows must give their cells in this order, as a
// row is filled by position.
void PagesTest::addCalculationColumns()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("female");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<Fields>("results");
}

void PagesTest::calculations_data()
{
    addCalculationColumns();
    // (140 - 60) * 50 / (72 * 0.8) = 69.44 mL/min, and times 0.06 that is 4.17 L/h. For women the
    // first figure is multiplied by the factor: 0.85 gives 59.0 and 0.80 gives 55.6.
    const Fields cg{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s};
    QTest::newRow("cg male") << 0 << false << QString() << cg
                             << Fields{u"CCrCG=69.4"_s, u"CCrLhrCG=4.17"_s};
    // The factor is set although the list is off for men, and the result has to equal the one of
    // the row above.
    QTest::newRow("cg male ignores the factor")
        << 0 << false << u"0.80"_s << cg << Fields{u"CCrCG=69.4"_s, u"CCrLhrCG=4.17"_s};
    QTest::newRow("cg female 0.85")
        << 0 << true << u"0.85"_s << cg << Fields{u"CCrCG=59.0"_s, u"CCrLhrCG=3.54"_s};
    QTest::newRow("cg female 0.80")
        << 0 << true << u"0.80"_s << cg << Fields{u"CCrCG=55.6"_s, u"CCrLhrCG=3.33"_s};
    // Japanese input methods often produce full-width digits and points, which must be read like
    // plain ones.
    QTest::newRow("cg full-width creatinine")
        << 0 << false << QString() << Fields{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=０．８"_s}
        << Fields{u"CCrCG=69.4"_s, u"CCrLhrCG=4.17"_s};

    // (98 - 0.8 * (60 - 20)) / 0.8 = 82.5 for a body of standard size, and times 50 / 70 that is
    // 58.9 for this weight. Women get nine tenths of both: 53.0 and 74.3.
    const Fields jf{u"YEARjf=60"_s, u"BWjf=50"_s, u"SCjf=0.8"_s};
    QTest::newRow("jf male") << 1 << false << QString() << jf
                             << Fields{u"CCrjf=58.9"_s, u"CCrLhrjf=3.54"_s, u"CCrB=82.5"_s};
    QTest::newRow("jf female") << 1 << true << QString() << jf
                               << Fields{u"CCrjf=53.0"_s, u"CCrLhrjf=3.18"_s, u"CCrB=74.3"_s};
    // At 70 kg the weight cancels out, so both figures have to be the same.
    QTest::newRow("jf weight 70") << 1 << false << QString()
                                  << Fields{u"YEARjf=60"_s, u"BWjf=70"_s, u"SCjf=0.8"_s}
                                  << Fields{u"CCrjf=82.5"_s, u"CCrB=82.5"_s};

    QTest::newRow("snk male") << 2 << false << QString()
                              << Fields{u"BWSnkM=50"_s, u"AlbSnkM=4.0"_s, u"ScSnkM=0.8"_s}
                              << Fields{u"CCrSnk=67.5"_s, u"CCrLhrSnk=4.05"_s};
    // The male row holds a different weight and an empty albumin. Either would change the result
    // or have it refused if that row were read.
    QTest::newRow("snk female, male row ignored")
        << 2 << true << QString()
        << Fields{u"BWSnkF=50"_s, u"AlbSnkF=4.0"_s, u"ScSnkF=0.8"_s, u"BWSnkM=99"_s, u"AlbSnkM="_s}
        << Fields{u"CCrSnk=50.6"_s, u"CCrLhrSnk=3.04"_s};

    QTest::newRow("kid") << 3 << false << QString()
                         << Fields{u"HtKid=100"_s, u"BwKid=16"_s, u"ScKid=0.4"_s}
                         << Fields{u"CCrKid=45.6"_s, u"CCrLhrKid=2.74"_s};
}

void PagesTest::calculations()
{
    QFETCH(int, page);
    QFETCH(bool, female);
    QFETCH(QString, factor);
    QFETCH(Fields, fields);
    QFETCH(Fields, results);

    choose(page, female, factor);
    fill(fields);
    // An old message is put there first; otherwise the empty alert at the end would not show that
    // a successful calculation clears it.
    control<StaticText>(pages[page].alert)->setCaption(u"前のメッセージ"_s);
    const int beeps = clcr::test::beepCount();
    calculate(page);
    for (const QString& result : results) {
        // Cut at the first equals sign: CCrCG=69.4 gives the field CCrCG and the text 69.4. A row
        // may name fewer results than the page has.
        const auto separator = result.indexOf(u'=');
        QCOMPARE(field(result.left(separator))->text(), result.mid(separator + 1));
    }
    QCOMPARE(alertOf(page), QString());
    QCOMPARE(clcr::test::beepCount(), beeps);
}

// Each row replaces one entry of a valid set with an unusual text. The text must either be refused
// or give the same results as a plain one.
void PagesTest::valuePass_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("tried");
    QTest::addColumn<QString>("text");
    // Whether it is refused, with the message its form gives.
    QTest::addColumn<bool>("refused");
    // For a text that passes: the plain text whose results it must give.
    QTest::addColumn<QString>("sameAs");

    const Fields cg{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s};
    // The plain creatinine field takes every text as typed.
    for (const auto& [name, text] : std::initializer_list<std::pair<const char*, QString>>{
             {"two numbers", u"6 5"_s},
             {"unit after the number", u"60kg"_s},
             {"decimal comma", u"1,2"_s},
             {"two points", u"1.2.3"_s},
             {"zero in single precision", u"1e-50"_s},
             {"infinite in single precision", u"1e39"_s},
         })
        QTest::newRow(qPrintable(u"cg creatinine "_s + QString::fromLatin1(name)))
            << 0 << cg << u"SCcg"_s << text << true << QString();
    // A field that shows nothing is empty, whatever invisible characters it holds.
    QTest::newRow("cg creatinine zero-width space alone")
        << 0 << cg << u"SCcg"_s << u"\u200B"_s << true << QString();
    // These texts must be read as the plain number given last: 8e-1 and .8 both mean 0.8.
    // Characters that cannot be seen are ignored, since the user sees only 0.8.
    for (const auto& [name, text, plain] :
         std::initializer_list<std::tuple<const char*, QString, QString>>{
             {"blanks around", u" 0.8 "_s, u"0.8"_s},
             {"ideographic spaces around", u"\u30000.8\u3000"_s, u"0.8"_s},
             {"full-width", u"０．８"_s, u"0.8"_s},
             {"plus sign", u"+0.8"_s, u"0.8"_s},
             {"point first", u".8"_s, u"0.8"_s},
             {"point last", u"1."_s, u"1"_s},
             {"exponent", u"8e-1"_s, u"0.8"_s},
             {"zero-width space inside", u"0\u200B.8"_s, u"0.8"_s},
             {"soft hyphen inside", u"0\u00AD.8"_s, u"0.8"_s},
             {"byte-order mark inside", u"0\uFEFF.8"_s, u"0.8"_s},
         })
        QTest::newRow(qPrintable(u"cg creatinine "_s + QString::fromLatin1(name)))
            << 0 << cg << u"SCcg"_s << text << false << plain;

    // Numeric fields keep a blank between digits, so two numbers reach the check there too.
    QTest::newRow("cg weight two numbers") << 0 << cg << u"BWcg"_s << u"6 5"_s << true << QString();
    // The field is numeric, yet blanks around the number reach it as well and must not count
    // against it.
    QTest::newRow("cg age blanks around")
        << 0 << cg << u"YEARcg"_s << u" 60 "_s << false << u"60"_s;
    QTest::newRow("jf age two numbers") << 1 << Fields{u"YEARjf=60"_s, u"BWjf=50"_s, u"SCjf=0.8"_s}
                                        << u"YEARjf"_s << u"6 0"_s << true << QString();
    QTest::newRow("snk albumin two numbers")
        << 2 << Fields{u"AlbSnkM=4"_s, u"BWSnkM=50"_s, u"ScSnkM=0.8"_s} << u"AlbSnkM"_s << u"4 5"_s
        << true << QString();
    QTest::newRow("kid height two numbers")
        << 3 << Fields{u"HtKid=100"_s, u"BwKid=16"_s, u"ScKid=0.4"_s} << u"HtKid"_s << u"10 0"_s
        << true << QString();
    QTest::newRow("kid creatinine full-width")
        << 3 << Fields{u"HtKid=100"_s, u"BwKid=16"_s, u"ScKid=0.4"_s} << u"ScKid"_s << u"０．４"_s
        << false << u"0.4"_s;
}

void PagesTest::valuePass()
{
    QFETCH(int, page);
    QFETCH(Fields, fields);
    QFETCH(QString, tried);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(QString, sameAs);

    choose(page, false, {});
    fill(fields);
    // First a calculation that succeeds, so results are on show. For a refused text that makes
    // their disappearance visible; for one that passes it gives the results to compare with.
    field(tried)->setText(refused ? u"100"_s : sameAs);
    calculate(page);
    // Computed, if with a warning about the 1.
    QVERIFY(alertOf(page).isEmpty() || alertOf(page).startsWith(u"注意："_s));
    const QStringList expected = resultsOf(page);
    // Without a complete set of results beforehand, the comparisons below would prove nothing.
    QVERIFY(!expected.contains(QString()));

    // Set from code, so the test does not depend on which keys the field would accept from a user.
    field(tried)->setText(text);
    const int beeps = clcr::test::beepCount();
    calculate(page);
    const QString message = formMessage(page);
    // The form's own verdict is checked against the row before the window is compared with the
    // form.
    QCOMPARE(message.isEmpty(), !refused);
    QCOMPARE(alertOf(page), message);
    // A failure shows no results; a success those of the plain text.
    if (!refused)
        QCOMPARE(resultsOf(page), expected);
    else
        QCOMPARE(resultsOf(page), QStringList(expected.size(), QString()));
    if (!refused) {
        QCOMPARE(clcr::test::beepCount(), beeps);
    } else {
        // A refusal beeps once and moves the focus to the field with the odd text, which shows
        // that no other entry was blamed.
        QCOMPARE(clcr::test::beepCount() - beeps, 1);
        QCOMPARE(QApplication::focusWidget(), field(tried));
    }
}

void PagesTest::pasteAfterAKeyThatChangedNothingComputesWithWhatIsShown()
{
    fill({u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s});
    calculate(0);
    // The results for 50 kg, kept for the comparison at the end.
    const QStringList withFifty = resultsOf(0);

    QLineEdit* weight = field(u"BWcg"_s);
    weight->clear();
    weight->setFocus();
    // A Delete in an empty field changes nothing, and so leaves the filter on for the paste.
    QTest::keyClick(weight, Qt::Key_Delete);
    // The clipboard holds a zero-width space between the digits. The filter has to drop it, so
    // that the field shows 50 and holds nothing that cannot be seen.
    QGuiApplication::clipboard()->setText(u"5\u200B0"_s);
    QTest::keyClick(weight, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(weight->text(), u"50"_s);
    // A different weight must change the results: (140 - 60) * 70 / (72 * 0.8) = 97.2 instead of
    // 69.4. This shows that the match at the end comes from the second paste and not from results
    // left over.
    weight->setText(u"70"_s);
    calculate(0);
    QVERIFY(resultsOf(0) != withFifty);
    // The same steps once more, now with a calculation straight after the paste, which has to work
    // with the 50 on show.
    weight->clear();
    QTest::keyClick(weight, Qt::Key_Delete);
    QTest::keyClick(weight, Qt::Key_V, Qt::ControlModifier);
    calculate(0);
    QCOMPARE(alertOf(0), QString());
    QCOMPARE(resultsOf(0), withFifty);
}

// A paste is either understood as one number, with its unit or blanks dropped, or refused as a
// whole. It must never be cut down to a different number, as 0.9-1.1 would be if only its sign
// were removed.
void PagesTest::pasteIsTakenWholeOrRefused_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("pasted");
    // What the field shows after the paste; a refused paste leaves the value typed before.
    QTest::addColumn<QString>("shown");

    const Fields cg{u"YEARcg=70"_s, u"BWcg=45"_s, u"SCcg=0.8"_s};
    const Fields jf{u"YEARjf=60"_s, u"BWjf=50"_s, u"SCjf=1.5"_s};
    // Lets each case stand on one line. The order of the cells has to follow the columns above.
    const auto row = [](const char* name, int page, const Fields& fields, const char16_t* target,
                        const QString& pasted, const QString& shown) {
        QTest::newRow(name) << page << fields << QString::fromUtf16(target) << pasted << shown;
    };
    // Dropping the letter would turn 6e1, which means 60, into 61, so the paste is refused and 70
    // stays.
    row("age with an exponent", 0, cg, u"YEARcg", u"6e1"_s, u"70"_s);
    row("age with a comma and an exponent", 0, cg, u"YEARcg", u"1,5e1"_s, u"70"_s);
    row("age among letters, points and a sign", 0, cg, u"YEARcg", u"a1.2.3-4"_s, u"70"_s);
    row("creatinine range", 1, jf, u"SCjf", u"0.9-1.1"_s, u"1.5"_s);
    row("creatinine with two points", 1, jf, u"SCjf", u"1.2.3"_s, u"1.5"_s);
    row("creatinine with two commas", 1, jf, u"SCjf", u"1,2,3"_s, u"1.5"_s);
    row("weight with its unit", 0, cg, u"BWcg", u"60 kg"_s, u"60"_s);
    row("full-width weight among blanks", 0, cg, u"BWcg", u" \uFF16\uFF10\uFF0E\uFF15 "_s,
        u"60.5"_s);
    // A single comma is taken as the decimal point; with two commas, as in the row above, the text
    // is no number.
    row("creatinine with a decimal comma", 1, jf, u"SCjf", u"0,9"_s, u"0.9"_s);
    // U+2212 is the typographic minus sign, which becomes the plain one. The paste is accepted
    // here even though a negative age cannot be calculated with.
    row("age with the minus sign", 0, cg, u"YEARcg", u"\u221260"_s, u"-60"_s);
    row("age in years", 0, cg, u"YEARcg", u"60歳"_s, u"60"_s);
    row("creatinine with its unit", 1, jf, u"SCjf", u"0.8mg/dL"_s, u"0.8"_s);
}

void PagesTest::pasteIsTakenWholeOrRefused()
{
    QFETCH(int, page);
    QFETCH(Fields, fields);
    QFETCH(QString, target);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    choose(page, false, {});
    fill(fields);
    QLineEdit* pastedInto = field(target);
    // Setting the text from the entries came first, so the field holds a valid value that a
    // refused paste has to leave alone.
    pastedInto->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    const int beeps = clcr::test::beepCount();

    QTest::keyClick(pastedInto, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(pastedInto->text(), shown);
    // A paste counts as refused when the field still shows its starting value. With YEARcg=70 and
    // 70 shown that means one beep; BWcg=45 and 60 shown means none. An accepted paste in the
    // table must therefore differ from the starting value, and the target must be among the
    // fields.
    const bool refused = shown == fields.filter(target + u'=').constFirst().section(u'=', 1);
    QCOMPARE(clcr::test::beepCount() - beeps, refused ? 1 : 0);
    // What is computed is what the field shows, as if it had been typed.
    calculate(page);
    // Message and results are kept together, because some accepted values, such as the age of -60,
    // end in a message and not in results.
    const std::pair computed{alertOf(page), resultsOf(page)};
    pastedInto->setText(shown);
    calculate(page);
    QCOMPARE(computed, std::pair(alertOf(page), resultsOf(page)));
}

void PagesTest::estimateBeyondSinglePrecisionShowsNoResult_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Fields>("fields");
    // Every input holds in single precision; the estimate does not.
    const QString& huge = nearSingleMaximum;
    const QString& tiny = nearSingleMinimum;
    // About 80 * 3e38 / (72 * 1e-44), some 3e82, where single precision ends near 3.4e38.
    QTest::newRow("cg") << 0 << Fields{u"YEARcg=60"_s, u"BWcg="_s + huge, u"SCcg="_s + tiny};
    // An age this large makes 140 minus the age hugely negative, so the estimate runs out of range
    // below zero.
    QTest::newRow("cg negative") << 0
                                 << Fields{u"YEARcg="_s + huge, u"BWcg="_s + huge, u"SCcg=1"_s};
    QTest::newRow("jf") << 1 << Fields{u"YEARjf=20"_s, u"BWjf="_s + huge, u"SCjf="_s + tiny};
    QTest::newRow("snk") << 2 << Fields{u"AlbSnkM="_s + huge, u"BWSnkM="_s + huge, u"ScSnkM=1"_s};
    QTest::newRow("kid") << 3 << Fields{u"HtKid="_s + huge, u"BwKid="_s + huge, u"ScKid="_s + tiny};
}

void PagesTest::estimateBeyondSinglePrecisionShowsNoResult()
{
    QFETCH(int, page);
    QFETCH(Fields, fields);

    choose(page, false, {});
    fill(fields);
    const int beeps = clcr::test::beepCount();
    calculate(page);
    // No single entry is at fault, so the message is the general one to check the values. It is
    // written out here and not taken from the form.
    QCOMPARE(alertOf(page), u"入力値を確認して下さい"_s);
    QCOMPARE(clcr::test::beepCount() - beeps, 1);
    for (const QString& result : resultsOf(page))
        QCOMPARE(result, QString());
}

// The edit column is a small script: the first word says what to do and the second names the
// control. The word factor stands alone, as only one page has that list.
void PagesTest::editingTakesTheResultsAway_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Fields>("fields");
    // How the user changes what the calculation read.
    QTest::addColumn<QString>("edit");

    const Fields cg{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s};
    QTest::newRow("cg a digit typed") << 0 << cg << u"type BWcg"_s;
    QTest::newRow("cg a paste") << 0 << cg << u"paste YEARcg"_s;
    QTest::newRow("cg a cut") << 0 << cg << u"cut SCcg"_s;
    // Undo is tested apart because it changes the text without any new character being typed.
    QTest::newRow("cg an undo") << 0 << cg << u"undo SCcg"_s;
    QTest::newRow("cg the sex") << 0 << cg << u"click FemaleButtonCG"_s;
    QTest::newRow("cg the female factor") << 0 << cg << u"factor"_s;
    QTest::newRow("jf the sex") << 1 << Fields{u"YEARjf=60"_s, u"BWjf=50"_s, u"SCjf=0.8"_s}
                                << u"click FemaleButtonJF"_s;
    QTest::newRow("jf a digit typed")
        << 1 << Fields{u"YEARjf=60"_s, u"BWjf=50"_s, u"SCjf=0.8"_s} << u"type SCjf"_s;
    QTest::newRow("snk the sex") << 2 << Fields{u"BWSnkM=50"_s, u"AlbSnkM=4"_s, u"ScSnkM=0.8"_s}
                                 << u"click FemaleButtonSnk"_s;
    QTest::newRow("snk a digit typed")
        << 2 << Fields{u"BWSnkM=50"_s, u"AlbSnkM=4"_s, u"ScSnkM=0.8"_s} << u"type AlbSnkM"_s;
    QTest::newRow("kid a digit typed")
        << 3 << Fields{u"HtKid=100"_s, u"BwKid=16"_s, u"ScKid=0.4"_s} << u"type HtKid"_s;
    // The warning goes with the result it was about.
    QTest::newRow("kid a result with a warning")
        << 3 << Fields{u"HtKid=100"_s, u"BwKid=16"_s, u"ScKid=25"_s} << u"type ScKid"_s;
}

void PagesTest::editingTakesTheResultsAway()
{
    QFETCH(int, page);
    QFETCH(Fields, fields);
    QFETCH(QString, edit);

    choose(page, false, {});
    fill(fields);
    calculate(page);
    // Results and record must be there before the edit, or finding them empty afterwards would say
    // nothing.
    QVERIFY(!resultsOf(page).contains(QString()));
    QVERIFY(!window->shownRecord().isEmpty());

    const QString action = edit.section(u' ', 0, 0);
    const QString target = edit.section(u' ', 1);
    if (action == u"factor") {
        // Choosing the female button takes the results away by itself. They are calculated again,
        // so that only the change of factor can clear them the second time.
        control<QRadioButton>(u"FemaleButtonCG"_s)->click();
        calculate(page);
        QVERIFY(!resultsOf(page).contains(QString()));
        control<QComboBox>(u"FemaleFctCG"_s)->setCurrentText(u"0.80"_s);
    } else if (action == u"click") {
        control<QRadioButton>(target)->click();
    } else {
        QLineEdit* edited = field(target);
        edited->setFocus();
        // Puts the cursor behind the text with nothing selected, so the key adds to the value: 50
        // becomes 505. Had the text been selected, the key would have replaced it.
        edited->end(false);
        if (action == u"type") {
            QTest::keyClick(edited, Qt::Key_5);
        } else if (action == u"paste") {
            QGuiApplication::clipboard()->setText(u"1"_s);
            QTest::keyClick(edited, Qt::Key_V, Qt::ControlModifier);
        } else if (action == u"cut") {
            edited->selectAll();
            QTest::keyClick(edited, Qt::Key_X, Qt::ControlModifier);
        } else {
            // The typed 5 gives undo something to take back. The calculation in between puts
            // results on show for the new text, so it is the undo that has to remove them.
            QTest::keyClick(edited, Qt::Key_5);
            calculate(page);
            QVERIFY(!resultsOf(page).contains(QString()));
            // Makes sure that the undo key reaches this field, whatever the calculation did with
            // the focus.
            edited->setFocus();
            QTest::keyClick(edited, Qt::Key_Z, Qt::ControlModifier);
        }
    }
    for (const QString& result : resultsOf(page))
        QCOMPARE(result, QString());
    // The alert goes too: in the row with a creatinine of 25 it held a warning about the result
    // that has just gone.
    QCOMPARE(alertOf(page), QString());
    QVERIFY(window->shownRecord().isEmpty());
}

void PagesTest::clearEmptiesInputsResultsAndAlert_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<Fields>("cleared");

    QTest::newRow("cg") << 0 << Fields{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s}
                        << Fields{u"YEARcg"_s, u"BWcg"_s, u"SCcg"_s, u"CCrCG"_s, u"CCrLhrCG"_s};
    QTest::newRow("jf") << 1 << Fields{u"YEARjf=60"_s, u"BWjf=50"_s, u"SCjf=0.8"_s}
                        << Fields{u"YEARjf"_s, u"BWjf"_s,     u"SCjf"_s,
                                  u"CCrjf"_s,  u"CCrLhrjf"_s, u"CCrB"_s};
    // Both rows are filled although the female one is off, because clear has to empty the row that
    // is not in use as well. Text set from code reaches a field that is off.
    QTest::newRow("snk") << 2 << Fields{u"BWSnkM=50"_s, u"AlbSnkM=4"_s, u"ScSnkM=0.8"_s,
                                        u"BWSnkF=40"_s, u"AlbSnkF=3"_s, u"ScSnkF=0.7"_s}
                         << Fields{u"BWSnkM"_s,  u"AlbSnkM"_s, u"ScSnkM"_s, u"BWSnkF"_s,
                                   u"AlbSnkF"_s, u"ScSnkF"_s,  u"CCrSnk"_s, u"CCrLhrSnk"_s};
    // The copy of the height is listed with the results: it has to be emptied along with the field
    // it repeats.
    QTest::newRow("kid") << 3 << Fields{u"HtKid=100"_s, u"BwKid=16"_s, u"ScKid=0.4"_s}
                         << Fields{u"HtKid"_s, u"BwKid"_s,  u"ScKid"_s,
                                   u"Ht"_s,    u"CCrKid"_s, u"CCrLhrKid"_s};
}

void PagesTest::clearEmptiesInputsResultsAndAlert()
{
    QFETCH(int, page);
    QFETCH(Fields, fields);
    QFETCH(Fields, cleared);

    choose(page, false, {});
    fill(fields);
    calculate(page);
    // A failed calculation leaves its message, which clear empties with the rest.
    field(fields.first().section(u'=', 0, 0))->clear();
    calculate(page);
    // There has to be a message before the button is pressed, or the empty alert at the end would
    // prove nothing.
    QVERIFY(!alertOf(page).isEmpty());

    control<QPushButton>(pages[page].clear)->click();
    for (const QString& name : cleared)
        QVERIFY2(field(name)->text().isEmpty(), qPrintable(name));
    QCOMPARE(alertOf(page), QString());
}

// Follows the list of factors through the sex buttons: on for women, off for men, with its item
// kept all the while.
void PagesTest::cockcroftGaultFactorFollowsTheSexButtons()
{
    auto* factor = control<QComboBox>(u"FemaleFctCG"_s);
    QVERIFY(!factor->isEnabled());
    control<QRadioButton>(u"FemaleButtonCG"_s)->click();
    QVERIFY(factor->isEnabled());
    factor->setCurrentText(u"0.80"_s);
    // Pressing the button that is already chosen must not switch the list off again.
    control<QRadioButton>(u"FemaleButtonCG"_s)->click();
    QVERIFY(factor->isEnabled());
    control<QRadioButton>(u"MaleButtonCG"_s)->click();
    QVERIFY(!factor->isEnabled());
    QCOMPARE(factor->currentText(), u"0.80"_s);

    // Clear keeps the female button and the factor, so the next calculation uses them again.
    control<QRadioButton>(u"FemaleButtonCG"_s)->click();
    fill({u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s});
    control<QPushButton>(u"CGClearButton"_s)->click();
    QVERIFY(control<QRadioButton>(u"FemaleButtonCG"_s)->isChecked());
    QCOMPARE(factor->currentText(), u"0.80"_s);
    // Clear has emptied the inputs, so they are filled in again; sex and factor are left alone to
    // show that they still count.
    fill({u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s});
    calculate(0);
    // 69.44 * 0.80 = 55.6. With the first factor of the list it would be 59.0.
    QCOMPARE(field(u"CCrCG"_s)->text(), u"55.6"_s);
}

void PagesTest::sanakaSexButtonsSwitchTheRows()
{
    const QStringList male{u"BWSnkM"_s, u"AlbSnkM"_s, u"ScSnkM"_s};
    const QStringList female{u"BWSnkF"_s, u"AlbSnkF"_s, u"ScSnkF"_s};
    // True only when each field of the row is in the expected state, so a row that is half on
    // fails whichever state is asked for.
    const auto enabled = [this](const QStringList& row, bool expected) {
        for (const QString& name : row)
            if (field(name)->isEnabled() != expected)
                return false;
        return true;
    };
    control<QPushButton>(u"SnkButton"_s)->click();
    QVERIFY(enabled(male, true));
    QVERIFY(enabled(female, false));

    fill({u"BWSnkM=50"_s, u"AlbSnkM=4"_s, u"ScSnkM=0.8"_s});
    control<QRadioButton>(u"FemaleButtonSnk"_s)->click();
    QVERIFY(enabled(male, false));
    QVERIFY(enabled(female, true));
    // Switching a row off leaves its values in place, so changing the sex and back loses no
    // entries.
    QCOMPARE(field(u"BWSnkM"_s)->text(), u"50"_s);

    control<QRadioButton>(u"MaleButtonSnk"_s)->click();
    QVERIFY(enabled(male, true));
    QVERIFY(enabled(female, false));
    QCOMPARE(field(u"AlbSnkM"_s)->text(), u"4"_s);
    // The calculation has to use the male row again after the detour, with the values entered
    // before it.
    calculate(2);
    QCOMPARE(field(u"CCrSnk"_s)->text(), u"67.5"_s);
}

void PagesTest::heightIsMirroredWhileTyping()
{
    control<QPushButton>(u"KidButton"_s)->click();
    auto* height = field(u"HtKid"_s);
    height->setFocus();
    QVERIFY(height->hasFocus());
    QVERIFY(height->text().isEmpty());
    const QStringList shown{u"1"_s, u"12"_s, u"120"_s};
    // Checked after each key and not just at the end, as the copy has to follow while the user is
    // still typing.
    for (int i = 0; i < shown.size(); ++i) {
        QTest::keyClick(height, shown[i].back().toLatin1());
        QCOMPARE(height->text(), shown[i]);
        QCOMPARE(field(u"Ht"_s)->text(), shown[i]);
    }
    // Deleting has to be followed as well: 120 becomes 12 in both fields.
    QTest::keyClick(height, Qt::Key_Backspace);
    QCOMPARE(field(u"Ht"_s)->text(), u"12"_s);
}

void PagesTest::heightIsMirroredOnPasteAndClear()
{
    control<QPushButton>(u"KidButton"_s)->click();
    auto* height = field(u"HtKid"_s);
    height->setFocus();
    // The letter is dropped and the digits are kept, and the copy must show the cleaned 135 and
    // not the pasted text.
    QGuiApplication::clipboard()->setText(u"1a35"_s);
    height->paste();
    QCOMPARE(height->text(), u"135"_s);
    QCOMPARE(field(u"Ht"_s)->text(), u"135"_s);
    control<QPushButton>(u"KidClearButton"_s)->click();
    QCOMPARE(field(u"Ht"_s)->text(), QString());
}

void PagesTest::mirrorFieldPlaysNoPartInTheCalculation()
{
    control<QPushButton>(u"KidButton"_s)->click();
    fill({u"HtKid=100"_s, u"BwKid=16"_s, u"ScKid=0.4"_s});
    // A false height is put into the copy from code, which works although the user cannot type
    // there. If the calculation read this field, the result would not be 45.6.
    field(u"Ht"_s)->setText(u"999"_s);
    calculate(3);
    QCOMPARE(field(u"CCrKid"_s)->text(), u"45.6"_s);

    // It takes no typing: what it shows is always the height above.
    checkMirrorTakesNoTyping();
}

void PagesTest::checkMirrorTakesNoTyping()
{
    // Setting the height from code must reach the copy too. Read-only keeps out the user's keys
    // but not setText, so the window can still fill the field.
    field(u"HtKid"_s)->setText(u"120"_s);
    QLineEdit* mirror = field(u"Ht"_s);
    // The click tries the way a user would come in, and the focus is then set outright so that the
    // keys below go to this field.
    QTest::mouseClick(mirror, Qt::LeftButton);
    mirror->setFocus();
    QTest::keyClick(mirror, Qt::Key_End);
    QTest::keyClicks(mirror, u"5"_s);
    QTest::keyClick(mirror, Qt::Key_Backspace);
    QCOMPARE(mirror->text(), u"120"_s);
    QVERIFY(mirror->isReadOnly());
}

CLCR_TEST_MAIN(PagesTest)
#include "tst_pages.moc"
