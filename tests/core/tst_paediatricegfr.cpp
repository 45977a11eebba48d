/*
 * Feeds typed strings into the paediatric eGFR form and compares the numbers, displayed texts,
 * check messages, warnings and record with fixed expectations. Most tests are tables: a _data slot
 * fills the rows, the slot of the same name fetches one row, and entries() turns its strings and
 * sex into form entries. For input that has to pass, shown() calculates and then builds the
 * record, and it aborts the run when a check fails. Rows that are expected to fail therefore go
 * through checkPaediatricEgfr and computePaediatricEgfr directly, with compareChecks judging both
 * outcomes. The tests share no state, so the order in which they run does not matter.
 */
#include "Exact.h"
#include "FormChecks.h"

#include "core/Equations.h"
#include "core/PaediatricEgfrForm.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The data columns carry these enums, Figure inside a QList, and QTest moves column values through
// Qt's meta-type system. The macro has to stand at global scope, so these lines cannot move into
// the unnamed namespace below.
Q_DECLARE_METATYPE(Sex)
Q_DECLARE_METATYPE(PaediatricEgfrEntry)
Q_DECLARE_METATYPE(Figure)

namespace {

using E = PaediatricEgfrEntry;

// The entries in the window's order: years, months, height, creatinine, cystatin C,
// β2-microglobulin, weight.
using Typed = QStringList;

// Builds the form's entries from a list by position, so the order of the strings has to match the
// enumerator values of PaediatricEgfrEntry. A list may stop early: {10, {}, 140} sets years,
// months and height and leaves the later entries as constructed. It must not hold more than the
// seven typed entries.
PaediatricEgfrEntries entries(Sex sex, const Typed& typed)
{
    PaediatricEgfrEntries given;
    // The index itself becomes the enumerator: i = 3 fills the creatinine, i = 6 the weight.
    // Reordering the enum would silently put every row's values into the wrong fields.
    for (qsizetype i = 0; i < typed.size(); ++i)
        given[E(i)] = typed[i];
    given.sex = sex;
    return given;
}

// The figures the entries give, with their record; they must pass their checks.
struct Shown : FormResult {
    Record record;
};
// Runs the whole path from entries to record for input that is expected to be valid. A failed
// check stops the test program through qFatal instead of failing one row, so a row for shown()
// needs entries that pass.
Shown shown(const PaediatricEgfrEntries& given)
{
    const auto outcome = computePaediatricEgfr(given);
    if (!std::holds_alternative<FormResult>(outcome))
        qFatal("the entries fail a check");
    Shown result;
    // Only the FormResult part is assigned here; the record is still empty. It has to be filled
    // first, because paediatricEgfrRecord on the next line reads these figures.
    static_cast<FormResult&>(result) = std::get<FormResult>(outcome);
    result.record = paediatricEgfrRecord(given, result);
    return result;
}

// The figures in the order of the window's result fields.
constexpr std::array<Figure, 8> shownFigures{
    Figure::ReferenceCreatinine,   Figure::EgfrCreatinine,
    Figure::EgfrCystatinC,         Figure::EgfrBeta2Microglobulin,
    Figure::BodySurfaceArea,       Figure::EgfrCreatinineMlPerMin,
    Figure::EgfrCystatinCMlPerMin, Figure::EgfrBeta2MicroglobulinMlPerMin,
};

// Gives one text per entry of shownFigures, in that order, with an empty text for a figure that
// was not calculated. The expected lists in cases_data() rely on these eight positions, so a
// change to shownFigures means changing each of those lists.
QStringList texts(const FormResult& calculated)
{
    QStringList all;
    for (const Figure figure : shownFigures)
        all << calculated.text(figure);
    return all;
}

} // namespace

// The Japanese paediatric eGFR equations and their checks, against the worked values to the last
// bit and against cases computed apart from this program with the same double operations.
class PaediatricEgfrTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedValues();
    // QTest finds the table by name: it calls the slot with the _data suffix first and then the
    // test once per row. Renaming one of a pair without the other leaves the test without its
    // rows.
    void youngChildFactor_data();
    void youngChildFactor();
    void bodySurfaceAreaIsThePaediatricPages();
    void cases_data();
    void cases();
    void checks_data();
    void checks();
    void sexIsChosenAfterTheAge_data();
    void sexIsChosenAfterTheAge();
    void endStageShowsWhatIsPossible_data();
    void endStageShowsWhatIsPossible();
    void warnings_data();
    void warnings();
    void recordNamesTheAgeSexAndEveryResult();
};

void PaediatricEgfrTest::workedValues()
{
    // A boy of 10 years, 140 cm, Cr 0.50; with 33 kg.
    const PaediatricEgfrResults boy = paediatricEgfrResults(
        entries(Sex::Male, {u"10"_s, {}, u"140"_s, u"0.50"_s, {}, {}, u"33"_s}));
    // QVERIFY leaves the function on failure, so the values below are read only when they exist.
    QVERIFY(boy.referenceCreatinine && boy.creatinineBased && boy.bsa);
    CLCR_COMPARE_EXACT(*boy.referenceCreatinine, 0.4532198400000098);
    CLCR_COMPARE_EXACT(boy.creatinineBased->perStandardBsa, 102.81965273600217);
    CLCR_COMPARE_EXACT(*boy.bsa, 1.1420301615306858);
    // The value per 1.73 m² is scaled to the child's own area: 102.8197 × 1.1420 ÷ 1.73 = 67.8747.
    CLCR_COMPARE_EXACT(*boy.creatinineBased->perBody, 67.87465007088184);

    // A boy of 1 year 0 months, 75 cm, Cr 0.25: 98.6 × R 0.922.
    const PaediatricEgfrResults infant =
        paediatricEgfrResults(entries(Sex::Male, {u"1"_s, u"0"_s, u"75"_s, u"0.25"_s}));
    QVERIFY(infant.creatinineBased);
    CLCR_COMPARE_EXACT(*infant.referenceCreatinine, 0.21710449218749872);
    // Passing 24 months, although the boy is 12 months old, gives the estimate without R. Together
    // with the next two comparisons this shows each stage: 98.6297 × 0.9218850 = 90.9252.
    CLCR_COMPARE_EXACT(paediatricEgfrCreatinine(*infant.referenceCreatinine, 0.25, 24.0),
                       98.62966015624944);
    // The :: is needed because inside this class the plain name means the test slot
    // youngChildFactor().
    CLCR_COMPARE_EXACT(::youngChildFactor(12.0), 0.9218850115273161);
    CLCR_COMPARE_EXACT(infant.creatinineBased->perStandardBsa, 90.92520539007928);

    // 104.1 ÷ 1.5 − 7.80 is 61.6 on paper; the expected literal is the double nearest to what the
    // operations really give, which lies just below it.
    CLCR_COMPARE_EXACT(paediatricEgfrCystatinC(1.5), 61.599999999999994);
    CLCR_COMPARE_EXACT(paediatricEgfrBeta2Microglobulin(3.0), 58.81666666666666);
}

void PaediatricEgfrTest::youngChildFactor_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("months");
    QTest::addColumn<double>("ageInMonths");
    QTest::addColumn<double>("factor");

    // ln 1 = 0: R is its constant.
    QTest::newRow("1 month") << u"0"_s << u"1"_s << 1.0 << 0.656;
    // Empty months count as 0, so 1 year alone is 12 months.
    QTest::newRow("1 year, months empty") << u"1"_s << u""_s << 12.0 << 0.9218850115273161;
    // 12 + 11 = 23 months is the oldest age that still takes the factor.
    QTest::newRow("1 year 11 months") << u"1"_s << u"11"_s << 23.0 << 0.991497881104419;
    // From 2 years on there is no factor.
    QTest::newRow("2 years") << u"2"_s << u"0"_s << 24.0 << 0.0;
    // 18 × 12 + 11 = 227 months is the upper end of the accepted ages. The full-width digits have
    // to be read like ASCII ones.
    QTest::newRow("full-width 18 years 11 months") << u"１８"_s << u"１１"_s << 227.0 << 0.0;
}

void PaediatricEgfrTest::youngChildFactor()
{
    QFETCH(QString, years);
    QFETCH(QString, months);
    QFETCH(double, ageInMonths);
    QFETCH(double, factor);

    // Only the two age strings matter to ageInMonths(); the creatinine merely fills the entry.
    const PaediatricEgfrEntries given = entries(Sex::Male, {years, months, {}, {}, u"1.0"_s});
    // The :: reaches the free function, which the local variable fetched under the same name
    // hides.
    CLCR_COMPARE_EXACT(::ageInMonths(given), ageInMonths);
    // eGFRcreat takes R under 2 years, and only there.
    const double withoutFactor = paediatricEgfrCreatinine(1.0, 1.0, youngChildMonths);
    // Reference and measured creatinine are both 1.0 here and in the estimate above, so the age is
    // the only thing that can make the two differ.
    const double estimate = paediatricEgfrCreatinine(1.0, 1.0, ageInMonths);
    // In this table 0.0 is a marker for "no factor applies", not a factor to multiply by. The
    // estimate then has to equal the one at the age limit exactly.
    if (factor == 0.0) {
        CLCR_COMPARE_EXACT(estimate, withoutFactor);
    } else {
        CLCR_COMPARE_EXACT(::youngChildFactor(ageInMonths), factor);
        // This holds to the last bit when R multiplies the finished estimate as the last step.
        // Working R into an earlier term could round differently and fail here.
        CLCR_COMPARE_EXACT(estimate, withoutFactor * factor);
    }
}

void PaediatricEgfrTest::bodySurfaceAreaIsThePaediatricPages()
{
    // The β2-microglobulin is there to supply a marker, without which the entries would not pass.
    // The area itself comes from height and weight alone, with no creatinine needed.
    const PaediatricEgfrResults r = paediatricEgfrResults(
        entries(Sex::Female, {u"9"_s, {}, u"132.5"_s, {}, {}, u"2.0"_s, u"28.4"_s}));
    QVERIFY(r.bsa);
    // 28.4 has no exact single-precision value, so this pair is compared with duBois() in double.
    // The comparison with paediatric(), which takes floats, needs whole numbers to be exact.
    CLCR_COMPARE_EXACT(*r.bsa, duBois(132.5, 28.4).bsa);
    // 140 cm and 33 kg are exact in single, as the paediatric page takes them.
    CLCR_COMPARE_EXACT(duBois(140.0, 33.0).bsa, paediatric(140.0f, 33.0f, 0.5f).bsa);
}

void PaediatricEgfrTest::cases_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<Typed>("typed");
    // 基準Cr値, eGFRcreat, eGFRcys, eGFRβ2MG, 体表面積, and the three in mL/min.
    QTest::addColumn<QStringList>("expected");

    // In the rows below {} stands for an entry left empty on the input side and for a blank result
    // field on the expected side. A row without a weight therefore ends in four blanks: the area
    // and the three values in mL/min.
    const Sex boy = Sex::Male;
    const Sex girl = Sex::Female;
    using L = QStringList;
    // clang-format off
    QTest::newRow("boy 10 y, 140 cm, Cr 0.50")
        << boy << Typed{u"10"_s, {}, u"140"_s, u"0.50"_s}
        << L{u"0.45"_s, u"102.8"_s, {}, {}, {}, {}, {}, {}};
    QTest::newRow("boy 10 y, 140 cm, 33 kg, Cr 0.50")
        << boy << Typed{u"10"_s, {}, u"140"_s, u"0.50"_s, {}, {}, u"33"_s}
        << L{u"0.45"_s, u"102.8"_s, {}, {}, u"1.14"_s, u"67.9"_s, {}, {}};
    // The shown 90.9 is 98.63 × 0.9219, worked from the unrounded reference creatinine 0.2171 and
    // not from the 0.22 that is displayed.
    QTest::newRow("boy 1 y 0 m, 75 cm, Cr 0.25: × R")
        << boy << Typed{u"1"_s, u"0"_s, u"75"_s, u"0.25"_s}
        << L{u"0.22"_s, u"90.9"_s, {}, {}, {}, {}, {}, {}};
    QTest::newRow("boy 10 y, cystatin C 1.5 alone")
        << boy << Typed{u"10"_s, {}, {}, {}, u"1.5"_s}
        << L{{}, {}, u"61.6"_s, {}, {}, {}, {}, {}};
    QTest::newRow("boy 10 y, β2-microglobulin 3.0 alone")
        << boy << Typed{u"10"_s, {}, {}, {}, {}, u"3.0"_s}
        << L{{}, {}, {}, u"58.8"_s, {}, {}, {}, {}};
    QTest::newRow("girl 8 y 6 m, 128 cm, Cr 0.40")
        << girl << Typed{u"8"_s, u"6"_s, u"128"_s, u"0.40"_s}
        << L{u"0.39"_s, u"109.2"_s, {}, {}, {}, {}, {}, {}};
    // Rounding happens only for display. The unrounded area, about 0.3388 m², gives 110.9 × 0.3388
    // ÷ 1.73 = 21.7, while the displayed 0.34 would give 21.8.
    QTest::newRow("girl 6 m, 65 cm, 7 kg, Cr 0.20: × R, de-indexed")
        << girl << Typed{u"0"_s, u"6"_s, u"65"_s, u"0.20"_s, {}, {}, u"7"_s}
        << L{u"0.23"_s, u"110.9"_s, {}, {}, u"0.34"_s, u"21.7"_s, {}, {}};
    QTest::newRow("girl 1 y 11 m, 85 cm, Cr 0.22: the last month with R")
        << girl << Typed{u"1"_s, u"11"_s, u"85"_s, u"0.22"_s}
        << L{u"0.24"_s, u"124.2"_s, {}, {}, {}, {}, {}, {}};
    // Same height and creatinine as the row above, one month older. The earlier value is this one
    // with R: 125.3 × 0.9915 = 124.2.
    QTest::newRow("girl 2 y 0 m, 85 cm, Cr 0.22: without R")
        << girl << Typed{u"2"_s, u"0"_s, u"85"_s, u"0.22"_s}
        << L{u"0.24"_s, u"125.3"_s, {}, {}, {}, {}, {}, {}};
    QTest::newRow("boy 1 m, 55 cm, Cr 0.30: R 0.656")
        << boy << Typed{u"0"_s, u"1"_s, u"55"_s, u"0.30"_s}
        << L{u"0.22"_s, u"55.0"_s, {}, {}, {}, {}, {}, {}};
    QTest::newRow("boy 15 y 11 m, every marker, 170 cm, 55 kg")
        << boy << Typed{u"15"_s, u"11"_s, u"170"_s, u"0.80"_s, u"0.90"_s, u"1.8"_s, u"55"_s}
        << L{u"0.70"_s, u"99.3"_s, u"107.9"_s, u"91.9"_s, u"1.63"_s, u"93.7"_s, u"101.8"_s, u"86.8"_s};
    // R applies to the creatinine estimate alone. The cystatin C value stays 104.1 ÷ 1.1 − 7.80 =
    // 86.8 although the child is under 2 years old.
    QTest::newRow("boy 1 y 6 m, every marker, 80 cm, 10.5 kg: × R")
        << boy << Typed{u"1"_s, u"6"_s, u"80"_s, u"0.20"_s, u"1.1"_s, u"2.2"_s, u"10.5"_s}
        << L{u"0.23"_s, u"125.3"_s, u"86.8"_s, u"76.9"_s, u"0.47"_s, u"33.9"_s, u"23.5"_s, u"20.8"_s};
    QTest::newRow("girl 12 y, 150 cm, Cr 0.55, cystatin C 0.75")
        << girl << Typed{u"12"_s, {}, u"150"_s, u"0.55"_s, u"0.75"_s}
        << L{u"0.50"_s, u"102.4"_s, u"131.0"_s, {}, {}, {}, {}, {}};
    // Without creatinine the height gives the reference creatinine and, with the weight, the area.
    QTest::newRow("girl 18 y 11 m, 158 cm, 50 kg, cystatin C and β2-microglobulin")
        << girl << Typed{u"18"_s, u"11"_s, u"158"_s, {}, u"0.8"_s, u"1.5"_s, u"50"_s}
        << L{u"0.55"_s, {}, u"122.3"_s, u"108.5"_s, u"1.49"_s, {}, u"105.2"_s, u"93.3"_s};
    // With no creatinine both eGFRcreat fields stay blank, while the other two markers are still
    // scaled by the area: 96.3 and 83.7 become 42.2 and 36.7.
    QTest::newRow("boy 5 y, 110 cm, 19 kg, cystatin C and β2-microglobulin")
        << boy << Typed{u"5"_s, {}, u"110"_s, {}, u"1.0"_s, u"2.0"_s, u"19"_s}
        << L{u"0.33"_s, {}, u"96.3"_s, u"83.7"_s, u"0.76"_s, {}, u"42.2"_s, u"36.7"_s};
    // 0.0507 mL/min/1.73 m²: shown as 0.1, more than 0.
    QTest::newRow("cystatin C 13.26: shows 0.1")
        << boy << Typed{u"10"_s, {}, {}, {}, u"13.26"_s}
        << L{{}, {}, u"0.1"_s, {}, {}, {}, {}, {}};
    // clang-format on
}

void PaediatricEgfrTest::cases()
{
    QFETCH(Sex, sex);
    QFETCH(Typed, typed);
    QFETCH(QStringList, expected);
    QCOMPARE(texts(shown(entries(sex, typed))), expected);
}

void PaediatricEgfrTest::checks_data()
{
    // Each row names the entry a failed check has to point to and its message. Rows with two
    // faults fix the order of the checks: years, months, age range, markers, creatinine, cystatin
    // C, β2-microglobulin, height, weight, body, and last the estimates. The sex, checked after
    // the age range, has its own table.
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<PaediatricEgfrEntry>("entry");
    QTest::addColumn<QString>("message");

    const QString yearsEmpty = u"年齢を入力して下さい"_s;
    const QString yearsInvalid = u"年齢を正しく入力して下さい"_s;
    const QString monthsInvalid = u"月を正しく入力して下さい"_s;
    const QString range = u"1か月から18歳までの年齢を入力して下さい"_s;
    const QString noMarker =
        u"血清Cr値、シスタチンC、β2ミクログロブリンのいずれかを入力して下さい"_s;
    const QString scrInvalid = u"血清Cr値を正しく入力して下さい"_s;
    const QString cysInvalid = u"シスタチンCを正しく入力して下さい"_s;
    const QString b2Invalid = u"β2ミクログロブリンを正しく入力して下さい"_s;
    const QString heightEmpty = u"身長を入力して下さい"_s;
    const QString pair = u"身長と体重を両方入力して下さい"_s;
    const QString htInvalid = u"身長を正しく入力して下さい"_s;
    const QString bwInvalid = u"体重を正しく入力して下さい"_s;
    const QString noEstimate = u"入力値を確認して下さい"_s;
    const QString body = u"身長と体重を確認して下さい"_s;
    const Sex boy = Sex::Male;
    const Sex girl = Sex::Female;
    // An empty message, paired with a value-initialised PaediatricEgfrEntry, marks a row whose
    // entries have to pass.
    const QString none;

    // years, months, height, creatinine, cystatin C, β2-microglobulin, weight
    // clang-format off
    QTest::newRow("everything empty")              << Typed{} << boy << E::Years << yearsEmpty;
    QTest::newRow("years empty, the rest valid")   << Typed{{}, u"6"_s, u"140"_s, u"0.5"_s, u"1.0"_s, u"2.0"_s, u"33"_s} << boy << E::Years << yearsEmpty;
    QTest::newRow("years 10.5")                    << Typed{u"10.5"_s, {}, {}, {}, u"1.0"_s} << boy << E::Years << yearsInvalid;
    QTest::newRow("years -1")                      << Typed{u"-1"_s, {}, {}, {}, u"1.0"_s} << boy << E::Years << yearsInvalid;
    // Blanks are invalid rather than empty, unlike the zero-width space in the last row, which
    // counts as nothing typed.
    QTest::newRow("years of blanks")               << Typed{u"  "_s, {}, {}, {}, u"1.0"_s} << boy << E::Years << yearsInvalid;
    QTest::newRow("years with a unit")             << Typed{u"10歳"_s, {}, {}, {}, u"1.0"_s} << boy << E::Years << yearsInvalid;
    QTest::newRow("years behind an override")      << Typed{u"\u202E01"_s, {}, {}, {}, u"1.0"_s} << boy << E::Years << yearsInvalid;
    // 1e400 lies beyond the largest double, about 1.8e308, and has to be refused as a bad number,
    // not as an age out of range.
    QTest::newRow("years too large for a double")  << Typed{u"1e400"_s, {}, {}, {}, u"1.0"_s} << boy << E::Years << yearsInvalid;
    QTest::newRow("years before months")           << Typed{u"x"_s, u"12"_s} << boy << E::Years << yearsInvalid;
    QTest::newRow("months 12")                     << Typed{u"1"_s, u"12"_s, {}, {}, u"1.0"_s} << boy << E::Months << monthsInvalid;
    QTest::newRow("months 2.5")                    << Typed{u"1"_s, u"2.5"_s, {}, {}, u"1.0"_s} << boy << E::Months << monthsInvalid;
    QTest::newRow("months -1")                     << Typed{u"1"_s, u"-1"_s, {}, {}, u"1.0"_s} << boy << E::Months << monthsInvalid;
    QTest::newRow("months a lone point")           << Typed{u"1"_s, u"."_s, {}, {}, u"1.0"_s} << boy << E::Months << monthsInvalid;
    // Both faults are present: 12 is no valid month and 19 years is too old. The months are
    // reported because the range is judged only on a well-formed age.
    QTest::newRow("months before the age range")   << Typed{u"19"_s, u"12"_s, {}, {}, u"1.0"_s} << boy << E::Months << monthsInvalid;
    QTest::newRow("0 years 0 months")              << Typed{u"0"_s, u"0"_s, {}, {}, u"1.0"_s} << boy << E::Years << range;
    // Empty months count as 0, which makes the age 0 months, below the minimum of 1.
    QTest::newRow("0 years, months empty")         << Typed{u"0"_s, {}, {}, {}, u"1.0"_s} << boy << E::Years << range;
    QTest::newRow("19 years")                      << Typed{u"19"_s, {}, {}, {}, u"1.0"_s} << boy << E::Years << range;
    QTest::newRow("age before the markers")        << Typed{u"25"_s} << boy << E::Years << range;
    // Height and weight alone give no eGFR. One marker is enough, and the message is tied to the
    // creatinine, the first of the three.
    QTest::newRow("no marker")                     << Typed{u"10"_s, {}, u"140"_s, {}, {}, {}, u"33"_s} << boy << E::Creatinine << noMarker;
    QTest::newRow("creatinine 0")                  << Typed{u"10"_s, {}, u"140"_s, u"0"_s} << boy << E::Creatinine << scrInvalid;
    QTest::newRow("creatinine with a unit")        << Typed{u"10"_s, {}, u"140"_s, u"0.5mg"_s} << boy << E::Creatinine << scrInvalid;
    QTest::newRow("creatinine before cystatin C")  << Typed{u"10"_s, {}, u"140"_s, u"-1"_s, u"0"_s} << boy << E::Creatinine << scrInvalid;
    QTest::newRow("cystatin C 0")                  << Typed{u"10"_s, {}, {}, {}, u"0"_s} << boy << E::CystatinC << cysInvalid;
    QTest::newRow("cystatin C before β2-microglobulin") << Typed{u"10"_s, {}, {}, {}, u"1 2"_s, u"x"_s} << boy << E::CystatinC << cysInvalid;
    QTest::newRow("β2-microglobulin -3")           << Typed{u"10"_s, {}, {}, {}, {}, u"-3"_s} << boy << E::Beta2Microglobulin << b2Invalid;
    QTest::newRow("β2-microglobulin before height") << Typed{u"10"_s, {}, {}, u"0.5"_s, {}, u"0"_s} << boy << E::Beta2Microglobulin << b2Invalid;
    QTest::newRow("creatinine without height")     << Typed{u"10"_s, {}, {}, u"0.5"_s} << boy << E::Height << heightEmpty;
    // The creatinine needs a height in any case, so that message wins over the one asking for both
    // height and weight. The next row, which has cystatin C instead, gets the latter.
    QTest::newRow("creatinine without height, with weight") << Typed{u"10"_s, {}, {}, u"0.5"_s, {}, {}, u"33"_s} << boy << E::Height << heightEmpty;
    QTest::newRow("weight without height")         << Typed{u"10"_s, {}, {}, {}, u"1.0"_s, {}, u"33"_s} << boy << E::Height << pair;
    QTest::newRow("height 0")                      << Typed{u"10"_s, {}, u"0"_s, u"0.5"_s} << boy << E::Height << htInvalid;
    QTest::newRow("height before weight")          << Typed{u"10"_s, {}, u"abc"_s, {}, u"1.0"_s, {}, u"0"_s} << boy << E::Height << htInvalid;
    QTest::newRow("weight a lone point")           << Typed{u"10"_s, {}, u"140"_s, u"0.5"_s, {}, {}, u"."_s} << boy << E::Weight << bwInvalid;
    // 0.0271 mL/min/1.73 m² is above 0, but shows as 0.0: no eGFR either.
    QTest::newRow("cystatin C 13.3: eGFRcys shows 0.0") << Typed{u"10"_s, {}, {}, {}, u"13.3"_s} << boy << E::CystatinC << noEstimate;
    // 104.1 ÷ 13.35 − 7.80 is about −0.002. With no other marker to show, the whole entry is
    // refused; beside another possible eGFR it passes, as the next row shows.
    QTest::newRow("cystatin C 13.35: eGFRcys below 0") << Typed{u"10"_s, {}, {}, {}, u"13.35"_s} << boy << E::CystatinC << noEstimate;
    // Beside a possible eGFR of another marker, eGFRcys below 0 is said incalculable.
    QTest::newRow("eGFRcys below 0 beside eGFRcreat") << Typed{u"10"_s, {}, u"140"_s, u"0.5"_s, u"20"_s, {}, u"33"_s} << boy << PaediatricEgfrEntry() << none;
    // The girls' polynomial falls below 0 past 2 m.
    QTest::newRow("girl 205 cm: reference creatinine below 0") << Typed{u"17"_s, {}, u"205"_s, u"0.6"_s} << girl << E::Height << noEstimate;
    // A typed height gives a reference creatinine even when no creatinine was measured, so one
    // below 0 stops the calculation although the cystatin C of 1.0 alone would be usable.
    QTest::newRow("girl 205 cm without creatinine") << Typed{u"17"_s, {}, u"205"_s, {}, u"1.0"_s} << girl << E::Height << noEstimate;
    // A body no patient has: a height outside 30–250 cm, a BMI above 100.
    QTest::newRow("height past every power")       << Typed{u"10"_s, {}, u"3e38"_s, u"0.5"_s} << boy << E::Height << body;
    // 1.4 is a well-formed positive number, so only the limit of 30 cm catches a height typed in
    // metres.
    QTest::newRow("height in metres")              << Typed{u"10"_s, {}, u"1.4"_s, {}, u"1.0"_s, {}, u"33"_s} << boy << E::Height << body;
    QTest::newRow("height 29.9")                   << Typed{u"0"_s, u"1"_s, u"29.9"_s, {}, u"1.0"_s} << boy << E::Height << body;
    QTest::newRow("height 30")                     << Typed{u"0"_s, u"1"_s, u"30"_s, {}, u"1.0"_s} << boy << PaediatricEgfrEntry() << none;
    // 250 cm is a possible body, but far past where the reference creatinine stays above 0.
    QTest::newRow("height 250")                    << Typed{u"18"_s, {}, u"250"_s, {}, u"1.0"_s} << boy << E::Height << noEstimate;
    // Both this height and 250 cm fail, but with different messages: the body limits are checked
    // before the reference creatinine, and 250 itself is still inside them.
    QTest::newRow("height 250.1")                  << Typed{u"18"_s, {}, u"250.1"_s, {}, u"1.0"_s} << boy << E::Height << body;
    QTest::newRow("BMI 100.0")                     << Typed{u"18"_s, {}, u"100"_s, {}, u"1.0"_s, {}, u"100"_s} << boy << PaediatricEgfrEntry() << none;
    // At 100 cm the BMI equals the weight in kg, so 100 and 100.1 stand directly on either side of
    // the limit. A body fault is reported at the height, even when the weight is the odd value.
    QTest::newRow("BMI 100.1")                     << Typed{u"18"_s, {}, u"100"_s, {}, u"1.0"_s, {}, u"100.1"_s} << boy << E::Height << body;
    // 9500 ÷ 0.75² is a BMI of about 16,900, which catches grams typed as kilograms.
    QTest::newRow("weight in grams")               << Typed{u"1"_s, {}, u"75"_s, u"0.25"_s, {}, {}, u"9500"_s} << boy << E::Height << body;
    QTest::newRow("weight checked before the body") << Typed{u"1"_s, {}, u"1.4"_s, u"0.25"_s, {}, {}, u"."_s} << boy << E::Weight << bwInvalid;
    // The height that fails for a girl passes for a boy, because each sex has its own polynomial.
    QTest::newRow("boy 205 cm")                    << Typed{u"17"_s, {}, u"205"_s, u"0.6"_s} << boy << PaediatricEgfrEntry() << none;
    QTest::newRow("1 month")                       << Typed{u"0"_s, u"1"_s, u"55"_s, u"0.3"_s} << boy << PaediatricEgfrEntry() << none;
    QTest::newRow("18 years 11 months")            << Typed{u"18"_s, u"11"_s, {}, {}, {}, u"1.5"_s} << girl << PaediatricEgfrEntry() << none;
    // Height and weight are required together only when the weight is given; a height alone is
    // accepted.
    QTest::newRow("height without weight or creatinine") << Typed{u"10"_s, {}, u"140"_s, {}, u"1.0"_s} << boy << PaediatricEgfrEntry() << none;
    QTest::newRow("full-width whole numbers")      << Typed{u"１０"_s, u"３"_s, u"１４０"_s, u"０.５"_s} << boy << PaediatricEgfrEntry() << none;
    // U+200B is not visible to the user, so a field holding nothing else is treated like an empty
    // one and the months are 0.
    QTest::newRow("months of invisible characters only") << Typed{u"10"_s, u"\u200B"_s, {}, {}, u"1.0"_s} << boy << PaediatricEgfrEntry() << none;
    // clang-format on
}

void PaediatricEgfrTest::checks()
{
    QFETCH(Typed, typed);
    QFETCH(Sex, sex);
    QFETCH(PaediatricEgfrEntry, entry);
    QFETCH(QString, message);

    const PaediatricEgfrEntries given = entries(sex, typed);
    // The check and the calculation get the same entries and are compared with the same
    // expectation, so the two may not drift apart in what they accept or in the message they give.
    clcr::test::compareChecks(checkPaediatricEgfr(given), computePaediatricEgfr(given), entry,
                              message);
}

void PaediatricEgfrTest::sexIsChosenAfterTheAge_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<PaediatricEgfrEntry>("entry");
    QTest::addColumn<QString>("message");

    const QString sex = u"性別を選択して下さい"_s;
    QTest::newRow("years empty first") << Typed{} << E::Years << u"年齢を入力して下さい"_s;
    QTest::newRow("the age range first") << Typed{u"19"_s, {}, {}, {}, u"1.0"_s} << E::Years
                                         << u"1か月から18歳までの年齢を入力して下さい"_s;
    QTest::newRow("then the sex") << Typed{u"10"_s, {}, {}, {}, u"1.0"_s} << E::Sex << sex;
    // The row has no marker either, so it fixes that the missing sex is reported before the
    // missing marker.
    QTest::newRow("the sex before the markers") << Typed{u"10"_s} << E::Sex << sex;
}

void PaediatricEgfrTest::sexIsChosenAfterTheAge()
{
    QFETCH(Typed, typed);
    QFETCH(PaediatricEgfrEntry, entry);
    QFETCH(QString, message);

    // None is taken for granted: the reference creatinine is the sex's own.
    PaediatricEgfrEntries given = entries(Sex::Male, typed);
    // entries() always sets a sex, so it has to be removed afterwards; the Male passed above has
    // no influence on the result.
    given.sex.reset();
    clcr::test::compareChecks(checkPaediatricEgfr(given), computePaediatricEgfr(given), entry,
                              message);
}

void PaediatricEgfrTest::endStageShowsWhatIsPossible_data()
{
    QTest::addColumn<Typed>("typed");
    // The figures that still have to show a text although eGFRcys cannot be calculated: 104.1 ÷ 20
    // − 7.80 = −2.6.
    QTest::addColumn<QList<Figure>>("given");
    // years, months, height, creatinine, cystatin C, β2-microglobulin, weight; cystatin C 20
    // takes eGFRcys below 0.
    QTest::newRow("beside eGFRcreat")
        << Typed{u"10"_s, {}, u"140"_s, u"0.5"_s, u"20"_s} << QList<Figure>{Figure::EgfrCreatinine};
    QTest::newRow("beside eGFRβ2MG, de-indexed")
        << Typed{u"10"_s, {}, u"140"_s, {}, u"20"_s, u"3.0"_s, u"33"_s}
        << QList<Figure>{Figure::EgfrBeta2Microglobulin, Figure::EgfrBeta2MicroglobulinMlPerMin};
}

void PaediatricEgfrTest::endStageShowsWhatIsPossible()
{
    QFETCH(Typed, typed);
    QFETCH(QList<Figure>, given);
    const Shown result = shown(entries(Sex::Male, typed));
    for (const Figure figure : given)
        QVERIFY(!result.text(figure).isEmpty());
    // The figure has no value but is marked incalculable, which keeps it distinct from one whose
    // marker was never entered.
    QVERIFY(!result.value(Figure::EgfrCystatinC));
    QVERIFY(result.isIncalculable(Figure::EgfrCystatinC));
    // A list of seven reaches the weight, so its size tells whether a weight was typed. Without
    // one there is no value in mL/min to call incalculable. A new row without a weight has to end
    // before the seventh place for this to hold.
    QCOMPARE(result.isIncalculable(Figure::EgfrCystatinCMlPerMin), typed.size() == 7);
    // Only the presence of this warning is tested, as others may stand beside it.
    QVERIFY(result.warnings.contains(
        u"注意：eGFRcysが算出できない低値です（シスタチンCの値を確認して下さい）"_s));
    // The line breaks on both sides make the match a whole line, so the line of the value not
    // corrected for body surface area cannot satisfy it.
    QVERIFY(recordText(result.record, {}).contains(u"\neGFRcys 算出不能\n"_s));
}

void PaediatricEgfrTest::warnings_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<QStringList>("warnings");

    using L = QStringList;
    const Sex boy = Sex::Male;
    const Sex girl = Sex::Female;
    // The expected texts are complete and each row lists them in the order they are shown.
    // Warnings never block a result here: every row goes through shown(), which requires passing
    // checks.
    const QString highCr = u"注意：血清Cr値が5 mg/dLを超えています（μmol/Lの値ではありませんか）"_s;
    const QString tallGirl =
        u"注意：身長が173 cmを超えています（女児の基準Cr値の式の範囲外です）"_s;
    const QString tallBoy = u"注意：身長が195 cmを超えています（男児の基準Cr値の式の範囲外です）"_s;
    const QString young =
        u"注意：生後3か月未満です（2歳未満の補正係数Rは生後4か月以降のデータから求められています）"_s;
    const QString lowCys = u"注意：シスタチンCが0.3 mg/L未満です（単位を確認して下さい）"_s;
    const QString highCys = u"注意：シスタチンCが10 mg/Lを超えています"_s;
    const QString b2 =
        u"注意：β2ミクログロブリンが0.5〜20 mg/Lの範囲にありません（単位と血清の値か確認して下さい）"_s;
    const QString high = u"注意：推定値が200を超えています（入力値と単位を確認して下さい）"_s;
    // Each limit from both sides: the limit itself raises none.
    // clang-format off
    QTest::newRow("none")                   << Typed{u"10"_s, {}, u"140"_s, u"0.5"_s, u"1.0"_s, u"2.0"_s, u"33"_s} << boy << L{};
    // The adults' age and weight warnings are not this equation's.
    QTest::newRow("no age warning under 18") << Typed{u"1"_s, {}, u"75"_s, u"0.25"_s} << boy << L{};
    // 9.5 kg at 75 cm is a BMI of 16.9, ordinary enough to raise no warning about the combination.
    QTest::newRow("a child's weight")       << Typed{u"1"_s, {}, u"75"_s, u"0.25"_s, {}, {}, u"9.5"_s} << boy << L{};
    // A child's 44 μmol/L read as mg/dL; the adults' 20 mg/dL would let 18 μmol/L through.
    QTest::newRow("creatinine in μmol/L")   << Typed{u"10"_s, {}, u"140"_s, u"44"_s} << boy << L{highCr};
    QTest::newRow("creatinine 18")          << Typed{u"2"_s, {}, u"85"_s, u"18"_s} << boy << L{highCr};
    QTest::newRow("creatinine 5")           << Typed{u"10"_s, {}, u"140"_s, u"5"_s} << boy << L{};
    QTest::newRow("creatinine 5.1")         << Typed{u"10"_s, {}, u"140"_s, u"5.1"_s} << boy << L{highCr};
    QTest::newRow("creatinine below 0.1")   << Typed{u"10"_s, {}, u"140"_s, u"0.05"_s} << boy
        << L{u"注意：血清Cr値が0.1 mg/dL未満です"_s, high};
    QTest::newRow("girl 173 cm")            << Typed{u"17"_s, {}, u"173"_s, u"0.6"_s} << girl << L{};
    QTest::newRow("girl 173.1 cm")          << Typed{u"17"_s, {}, u"173.1"_s, u"0.6"_s} << girl << L{tallGirl};
    // The height limit belongs to the reference creatinine, which the height alone produces, so
    // the warning appears without a measured creatinine too.
    QTest::newRow("girl 173.1 cm, no creatinine") << Typed{u"17"_s, {}, u"173.1"_s, {}, u"1.0"_s} << girl << L{tallGirl};
    QTest::newRow("boy 173.1 cm")           << Typed{u"17"_s, {}, u"173.1"_s, u"0.6"_s} << boy << L{};
    QTest::newRow("boy 195 cm")             << Typed{u"17"_s, {}, u"195"_s, u"0.8"_s} << boy << L{};
    QTest::newRow("boy 195.1 cm")           << Typed{u"17"_s, {}, u"195.1"_s, u"0.8"_s} << boy << L{tallBoy};
    // A girl past 195 cm gets her own limit's warning only, not the boys' as well.
    QTest::newRow("girl 195.1 cm: the girls' limit") << Typed{u"17"_s, {}, u"195.1"_s, {}, u"1.0"_s} << girl << L{tallGirl};
    QTest::newRow("2 months, eGFRcreat")    << Typed{u"0"_s, u"2"_s, u"55"_s, u"0.3"_s} << boy << L{young};
    QTest::newRow("3 months, eGFRcreat")    << Typed{u"0"_s, u"3"_s, u"58"_s, u"0.3"_s} << boy << L{};
    // The warning concerns the factor R, which only eGFRcreat uses, so the same age with cystatin
    // C alone raises none.
    QTest::newRow("2 months, no eGFRcreat") << Typed{u"0"_s, u"2"_s, {}, {}, u"1.0"_s} << boy << L{};
    // 0.3 mg/L is still within its own limit, but 104.1 ÷ 0.3 − 7.80 = 339.2 is above 200. The
    // next row breaks both rules and lists the marker's warning before the one on the estimate.
    QTest::newRow("cystatin C 0.3")         << Typed{u"10"_s, {}, {}, {}, u"0.3"_s} << boy << L{high};
    QTest::newRow("cystatin C 0.29")        << Typed{u"10"_s, {}, {}, {}, u"0.29"_s} << boy << L{lowCys, high};
    QTest::newRow("cystatin C 10")          << Typed{u"10"_s, {}, {}, {}, u"10"_s} << boy << L{};
    QTest::newRow("cystatin C 10.1")        << Typed{u"10"_s, {}, {}, {}, u"10.1"_s} << boy << L{highCys};
    QTest::newRow("β2-microglobulin 0.5")   << Typed{u"10"_s, {}, {}, {}, {}, u"0.5"_s} << boy << L{high};
    QTest::newRow("β2-microglobulin 0.49")  << Typed{u"10"_s, {}, {}, {}, {}, u"0.49"_s} << boy << L{b2, high};
    QTest::newRow("β2-microglobulin 20")    << Typed{u"10"_s, {}, {}, {}, {}, u"20"_s} << boy << L{};
    // One warning covers both sides of the 0.5–20 mg/L range; 1.8 mg/L typed in μg/L exceeds it.
    QTest::newRow("β2-microglobulin in μg/L") << Typed{u"10"_s, {}, {}, {}, {}, u"1800"_s} << boy << L{b2};
    // 104.1 ÷ 0.501 − 7.80 shows 200.0, 104.1 ÷ 0.5008 − 7.80 shows 200.1.
    QTest::newRow("eGFRcys shows 200.0")    << Typed{u"10"_s, {}, {}, {}, u"0.501"_s} << boy << L{};
    QTest::newRow("eGFRcys shows 200.1")    << Typed{u"10"_s, {}, {}, {}, u"0.5008"_s} << boy << L{high};
    // 19.4 ÷ 1.4² = 9.898, shown as 9.9; the 19.6 kg of the last row give 10.0, which no longer
    // warns.
    QTest::newRow("BMI 9.9")                << Typed{u"10"_s, {}, u"140"_s, u"0.5"_s, {}, {}, u"19.4"_s} << boy
        << L{u"注意：身長と体重の組み合わせを確認して下さい（BMI 9.9）"_s};
    QTest::newRow("BMI 10.0")               << Typed{u"10"_s, {}, u"140"_s, u"0.5"_s, {}, {}, u"19.6"_s} << boy << L{};
    // clang-format on
}

void PaediatricEgfrTest::warnings()
{
    QFETCH(Typed, typed);
    QFETCH(Sex, sex);
    QFETCH(QStringList, warnings);
    const Shown calculated = shown(entries(sex, typed));
    // Whole lists are compared, so a surplus, missing or reordered warning fails. The record has
    // to carry the same list as the result.
    QCOMPARE(calculated.warnings, warnings);
    QCOMPARE(calculated.record.warnings, warnings);
}

void PaediatricEgfrTest::recordNamesTheAgeSexAndEveryResult()
{
    const Shown boy = shown(
        entries(Sex::Male, {u"15"_s, u"11"_s, u"170"_s, u"0.80"_s, u"0.90"_s, u"1.8"_s, u"55"_s}));
    QStringList lines = recordText(boy.record, {}).split(u'\n');
    // The time stamp and the empty text after the last line end.
    lines.resize(lines.size() - 2);
    // The record has the title, one line with all inputs, and then one line per result. Inputs
    // keep the text as typed, so the creatinine stays 0.80, while results use the display
    // rounding.
    QCOMPARE(lines,
             (QStringList{
                 u"小児eGFR（日本人）"_s,
                 u"年齢 15 歳 11 か月、性別 男児、身長 170 cm、血清Cr値 (酵素法) 0.80 mg/dL、"
                 "シスタチンC 0.90 mg/L、β2ミクログロブリン 1.8 mg/L、体重 55 kg"_s,
                 u"基準Cr値 0.70 mg/dL"_s,
                 u"eGFRcreat 99.3 mL/min/1.73 m²"_s,
                 u"eGFRcys 107.9 mL/min/1.73 m²"_s,
                 u"eGFRβ2MG 91.9 mL/min/1.73 m²"_s,
                 u"体表面積 1.63 m²"_s,
                 u"eGFRcreat (体表面積未補正) 93.7 mL/min"_s,
                 u"eGFRcys (体表面積未補正) 101.8 mL/min"_s,
                 u"eGFRβ2MG (体表面積未補正) 86.8 mL/min"_s,
             }));

    // Months left empty are none; what was not given has no line.
    const Shown girl = shown(entries(Sex::Female, {u"8"_s, {}, {}, {}, {}, u"3.0"_s}));
    // Years and months merge into one input, which with the sex and the marker makes three.
    QCOMPARE(girl.record.inputs.size(), 3);
    QCOMPARE(recordValueText(girl.record.inputs[0]), u"年齢 8 歳 0 か月"_s);
    QCOMPARE(recordValueText(girl.record.inputs[1]), u"性別 女児"_s);
    QCOMPARE(recordValueText(girl.record.inputs[2]), u"β2ミクログロブリン 3.0 mg/L"_s);
    // Without a height there is no reference creatinine, and without height and weight no area and
    // no value in mL/min, so one result remains.
    QCOMPARE(girl.record.results.size(), 1);
    QCOMPARE(recordValueText(girl.record.results[0]), u"eGFRβ2MG 58.8 mL/min/1.73 m²"_s);
}

// The generated main() creates a QCoreApplication, so the test needs no display. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(PaediatricEgfrTest)
#include "tst_paediatricegfr.moc"
