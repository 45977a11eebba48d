/*
 * Checks the adult eGFR form from typed texts to the figures, warnings and record lines it
 * produces. Entries are built as strings, as a user would type them; egfrResults gives the
 * unrounded numbers, which are compared exactly, while computeEgfr runs the checks first and gives
 * the figures as displayed. A figure whose inputs are missing stays empty instead of failing the
 * form. Several tests depend on decisions being made on the rounded figure, so that the category,
 * recommendation or warning agrees with the number on the screen. Tables of rows hold the boundary
 * cases, and single functions hold the longer worked patients.
 */
#include "Exact.h"
#include "FormChecks.h"

#include "core/BodyWeight.h"
#include "core/EgfrForm.h"
#include "core/ProgramInfo.h"
#include "core/Quantity.h"
#include "core/StringVal.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// The types that the data tables below carry as columns. The macro has to stand outside any
// namespace, so these lines come before the anonymous one.
Q_DECLARE_METATYPE(Sex)
Q_DECLARE_METATYPE(GfrCategory)
Q_DECLARE_METATYPE(EgfrEntry)
Q_DECLARE_METATYPE(EgfrEntries)
Q_DECLARE_METATYPE(DosingWeight)

namespace {

// Builds the entries as typed texts. An argument left out is an empty field, which the form treats
// as not given and not as zero. The sex is required here; a test that wants it unchosen clears it
// afterwards, and rounding up the creatinine is set afterwards too.
EgfrEntries entries(const QString& age, Sex sex, const QString& creatinine,
                    const QString& cystatinC = {}, const QString& height = {},
                    const QString& weight = {})
{
    EgfrEntries given;
    given[EgfrEntry::Age] = age;
    given[EgfrEntry::Creatinine] = creatinine;
    given[EgfrEntry::CystatinC] = cystatinC;
    given[EgfrEntry::Height] = height;
    given[EgfrEntry::Weight] = weight;
    given.sex = sex;
    return given;
}

// The figures the entries give, with their record; they must pass their checks.
struct Shown : FormResult {
    Record record;
};
// Aborts the whole run through qFatal if the entries fail a check, so call it only with entries
// that are meant to pass. Refusals are tested on the outcome of computeEgfr directly.
Shown shown(const EgfrEntries& given)
{
    const auto outcome = computeEgfr(given);
    if (!std::holds_alternative<FormResult>(outcome))
        qFatal("the entries fail a check");
    Shown result;
    // Fills the inherited part first, because the record is made from the finished result and
    // would otherwise be written from empty figures.
    static_cast<FormResult&>(result) = std::get<FormResult>(outcome);
    result.record = egfrRecord(given, result);
    return result;
}

} // namespace

// The Japanese eGFR equations, their category and their checks, against worked values to the
// last bit.
class EgfrTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void creatinineBased_data();
    void creatinineBased();
    void cystatinBased_data();
    void cystatinBased();
    void deIndexedByTheBodySurfaceArea();
    void meanOfBoth();
    void categoryBoundaries_data();
    void categoryBoundaries();
    void categoryIsOfTheMeanWhenBothAreGiven();
    void cockcroftGaultAsTheMainPage_data();
    void cockcroftGaultAsTheMainPage();
    void resultsWithoutTheirInputsAreEmpty();
    void checks_data();
    void checks();
    void sexIsChosenAfterTheAge_data();
    void sexIsChosenAfterTheAge();
    void notFiniteIsNeverShown();
    void endStageShowsWhatIsPossible_data();
    void endStageShowsWhatIsPossible();
    void warnings_data();
    void warnings();
    void recordSaysWhereTheCategoryComesFrom_data();
    void recordSaysWhereTheCategoryComesFrom();
    void ckdEpi2021_data();
    void ckdEpi2021();
    void ckdEpi2021TakesNoPartInTheCategory();
    void recommendedWeightByTheBmiShown_data();
    void recommendedWeightByTheBmiShown();
    void dosingSheetWorkedValues();
    void dosingSheet_data();
    void dosingSheet();
    void roundingUpLeavesTheEgfrsAlone();
    void recordGivesEveryClearanceItsBasis_data();
    void recordGivesEveryClearanceItsBasis();
};

void EgfrTest::creatinineBased_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("creatinine");
    QTest::addColumn<double>("estimate");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("category");

    // Each row gives the unrounded estimate and the same number as displayed, so 68.9098… has to
    // appear as 68.9 and give category G2.
    QTest::newRow("woman 90 y, Scr 0.60")
        << Sex::Female << u"90"_s << u"0.60"_s << 68.9098175731091 << u"68.9"_s << u"G2"_s;
    QTest::newRow("woman 30 y, Scr 0.70")
        << Sex::Female << u"30"_s << u"0.70"_s << 79.79489589234356 << u"79.8"_s << u"G2"_s;
    QTest::newRow("man 60 y, Scr 0.8")
        << Sex::Male << u"60"_s << u"0.8"_s << 76.4701382416119 << u"76.5"_s << u"G2"_s;
}

void EgfrTest::creatinineBased()
{
    QFETCH(Sex, sex);
    QFETCH(QString, age);
    QFETCH(QString, creatinine);
    QFETCH(double, estimate);
    QFETCH(QString, shown);
    QFETCH(QString, category);

    // The equation is checked by itself, then through egfrResults, then as displayed text. The
    // first of these to fail shows whether the arithmetic, the choice of inputs or the rounding
    // has changed.
    CLCR_COMPARE_EXACT(egfrCreatinine(sex, StringVal(age), StringVal(creatinine)), estimate);
    const EgfrResults r = egfrResults(entries(age, sex, creatinine));
    QVERIFY(r.creatinineBased);
    CLCR_COMPARE_EXACT(r.creatinineBased->perStandardBsa, estimate);
    // The leading :: reaches the helper function, which the fetched string named shown hides here.
    // The other tests with a column of that name do the same.
    const Shown texts = ::shown(entries(age, sex, creatinine));
    QCOMPARE(texts.text(Figure::EgfrCreatinine), shown);
    QCOMPARE(texts.text(Figure::GfrCategory), category);
}

void EgfrTest::cystatinBased_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("cystatinC");
    QTest::addColumn<double>("estimate");
    QTest::addColumn<QString>("shown");

    QTest::newRow("man 60 y, CysC 1.0")
        << Sex::Male << u"60"_s << u"1.0"_s << 73.76993353043345 << u"73.8"_s;
    // The factor for women applies before 8 is subtracted: the man's 73.77 + 8 = 81.77, times
    // 0.929 is 75.96, less 8 is 67.96. Applied after the subtraction it would give 68.53.
    QTest::newRow("woman 60 y, CysC 1.0")
        << Sex::Female << u"60"_s << u"1.0"_s << 67.96426824977267 << u"68.0"_s;
    QTest::newRow("man 70 y, CysC 1.2")
        << Sex::Male << u"70"_s << u"1.2"_s << 57.23810527444644 << u"57.2"_s;
}

void EgfrTest::cystatinBased()
{
    QFETCH(Sex, sex);
    QFETCH(QString, age);
    QFETCH(QString, cystatinC);
    QFETCH(double, estimate);
    QFETCH(QString, shown);

    CLCR_COMPARE_EXACT(egfrCystatinC(sex, StringVal(age), StringVal(cystatinC)), estimate);
    const Shown texts = ::shown(entries(age, sex, {}, cystatinC));
    QCOMPARE(texts.text(Figure::EgfrCystatinC), shown);
    // One marker alone gives no mean. The mean must stay empty rather than repeat the eGFR that is
    // there.
    QCOMPARE(texts.text(Figure::EgfrCreatinine), QString());
    QCOMPARE(texts.text(Figure::EgfrMean), QString());
}

void EgfrTest::deIndexedByTheBodySurfaceArea()
{
    const EgfrEntries given = entries(u"30"_s, Sex::Female, u"0.70"_s, {}, u"145"_s, u"39"_s);
    const EgfrResults r = egfrResults(given);
    QVERIFY(r.bsa);
    CLCR_COMPARE_EXACT(*r.bsa, 1.2576522822665577);
    QVERIFY(r.creatinineBased && r.creatinineBased->perBody);
    // The value for the patient's own body is the indexed one times the area over 1.73: 79.795 ×
    // 1.2577 / 1.73 = 58.008. It uses the unrounded eGFR and area, not the 79.8 and 1.26
    // displayed.
    CLCR_COMPARE_EXACT(*r.creatinineBased->perBody, 58.00822712845563);
    // The paediatric page's Du Bois area, from the same height and weight.
    CLCR_COMPARE_EXACT(*r.bsa, paediatric(145.0f, 39.0f, 1.0f).bsa);
    const Shown texts = shown(given);
    QCOMPARE(texts.text(Figure::EgfrCreatinine), u"79.8"_s);
    QCOMPARE(texts.text(Figure::BodySurfaceArea), u"1.26"_s);
    QCOMPARE(texts.text(Figure::EgfrCreatinineMlPerMin), u"58.0"_s);
}

void EgfrTest::meanOfBoth()
{
    const EgfrEntries given = entries(u"60"_s, Sex::Male, u"0.8"_s, u"1.0"_s, u"170"_s, u"60"_s);
    const EgfrResults r = egfrResults(given);
    QVERIFY(r.mean && r.mean->perBody && r.bsa);
    // The plain average of the two estimates: (76.470 + 73.770) / 2 = 75.120. It is taken before
    // rounding, and de-indexing it with 1.6949 gives 73.598.
    CLCR_COMPARE_EXACT(r.mean->perStandardBsa, 75.12003588602268);
    CLCR_COMPARE_EXACT(*r.bsa, 1.6949468066347388);
    CLCR_COMPARE_EXACT(*r.mean->perBody, 73.59795661231279);
    CLCR_COMPARE_EXACT(*r.creatinineBased->perBody, 74.92070324597522);
    CLCR_COMPARE_EXACT(*r.cystatinBased->perBody, 72.27520997865035);
    const Shown texts = shown(given);
    QCOMPARE(texts.text(Figure::EgfrMean), u"75.1"_s);
    QCOMPARE(texts.text(Figure::EgfrMeanMlPerMin), u"73.6"_s);
    QCOMPARE(texts.text(Figure::EgfrCreatinineMlPerMin), u"74.9"_s);
    QCOMPARE(texts.text(Figure::EgfrCystatinCMlPerMin), u"72.3"_s);
    QCOMPARE(texts.text(Figure::BodySurfaceArea), u"1.69"_s);
}

// The eGFR is rounded to one decimal before it is compared, and a limit belongs to the better
// category: 89.96 counts as 90.0 and is G1, while 89.94 counts as 89.9 and is G2. Comparing the
// raw number would put 89.96 in G2 next to a displayed 90.0.
void EgfrTest::categoryBoundaries_data()
{
    QTest::addColumn<double>("egfr");
    QTest::addColumn<GfrCategory>("category");
    QTest::addColumn<QString>("text");

    QTest::newRow("120") << 120.0 << GfrCategory::G1 << u"G1"_s;
    QTest::newRow("89.96 shows 90.0") << 89.96 << GfrCategory::G1 << u"G1"_s;
    QTest::newRow("89.94 shows 89.9") << 89.94 << GfrCategory::G2 << u"G2"_s;
    QTest::newRow("59.96 shows 60.0") << 59.96 << GfrCategory::G2 << u"G2"_s;
    QTest::newRow("59.94 shows 59.9") << 59.94 << GfrCategory::G3a << u"G3a"_s;
    QTest::newRow("44.96 shows 45.0") << 44.96 << GfrCategory::G3a << u"G3a"_s;
    QTest::newRow("44.94 shows 44.9") << 44.94 << GfrCategory::G3b << u"G3b"_s;
    QTest::newRow("29.96 shows 30.0") << 29.96 << GfrCategory::G3b << u"G3b"_s;
    QTest::newRow("29.94 shows 29.9") << 29.94 << GfrCategory::G4 << u"G4"_s;
    QTest::newRow("14.96 shows 15.0") << 14.96 << GfrCategory::G4 << u"G4"_s;
    QTest::newRow("14.94 shows 14.9") << 14.94 << GfrCategory::G5 << u"G5"_s;
    // eGFRcys subtracts 8, so a high cystatin C gives a value below 0.
    QTest::newRow("below 0") << -3.5 << GfrCategory::G5 << u"G5"_s;
}

void EgfrTest::categoryBoundaries()
{
    QFETCH(double, egfr);
    QFETCH(GfrCategory, category);
    QFETCH(QString, text);
    QCOMPARE(gfrCategory(egfr), category);
    QCOMPARE(gfrCategoryText(gfrCategory(egfr)).toString(), text);
}

void EgfrTest::categoryIsOfTheMeanWhenBothAreGiven()
{
    // eGFRcreat 68.9 (G2) and eGFRcys of a high cystatin C: the mean decides.
    const EgfrResults r = egfrResults(entries(u"90"_s, Sex::Female, u"0.60"_s, u"3.0"_s));
    QVERIFY(r.mean);
    // By creatinine alone the patient would be G2. The cystatin C of 3.0 gives about 14.0, which
    // pulls the mean to about 41.4, between 30 and 45 and so G3b.
    QCOMPARE(gfrCategory(r.creatinineBased->perStandardBsa), GfrCategory::G2);
    QCOMPARE(r.category, gfrCategory(r.mean->perStandardBsa));
    QCOMPARE(r.category, GfrCategory::G3b);
}

void EgfrTest::cockcroftGaultAsTheMainPage_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<double>("estimate");
    QTest::addColumn<double>("jaffeEstimate");

    // The Cockcroft-Gault page's worked values: 60 y, 50 kg, Scr 0.8, and 1.0 for Scr + 0.2.
    QTest::newRow("man") << Sex::Male << 69.44444274902344 << 55.555557250976562;
    QTest::newRow("woman, 0.85") << Sex::Female << 59.02777862548828 << 47.222225189208984;
}

void EgfrTest::cockcroftGaultAsTheMainPage()
{
    QFETCH(Sex, sex);
    QFETCH(double, estimate);
    QFETCH(double, jaffeEstimate);

    const EgfrResults r = egfrResults(entries(u"60"_s, sex, u"0.8"_s, {}, u"160"_s, u"50"_s));
    QVERIFY(r.byActualWeight);
    // (140 - 60) × 50 / (72 × 0.8) = 69.444, and times 0.85 for a woman 59.028. The digits after
    // that come from single precision, so the same sum done in double precision would fail this
    // exact comparison.
    CLCR_COMPARE_EXACT(r.byActualWeight->enzymatic.estimate, estimate);
    // The divisor is 72 times the creatinine held in single precision. 0.8 has no exact single
    // value, hence 57.60000086 and not 57.6.
    CLCR_COMPARE_EXACT(r.byActualWeight->enzymatic.divisor, 57.600000858306885);
    CLCR_COMPARE_EXACT(r.byActualWeight->jaffe.estimate, jaffeEstimate);
    // 0.8 + 0.2 is the creatinine of "1.0" typed into the main page.
    CLCR_COMPARE_EXACT(r.byActualWeight->jaffe.divisor, 72.0);
    QCOMPARE(jaffeCreatinine(StringVal(u"0.7")), float(0.9));
}

// A figure that lacks an input is an empty text, neither a zero nor a refusal. Both halves also
// check a figure that can be computed, so a result that is empty throughout would not pass.
void EgfrTest::resultsWithoutTheirInputsAreEmpty()
{
    // Cystatin C alone, with height and weight: no eGFRcreat, no mean, no Cockcroft-Gault.
    const Shown withBody = shown(entries(u"60"_s, Sex::Male, {}, u"1.0"_s, u"170"_s, u"60"_s));
    QCOMPARE(withBody.text(Figure::EgfrCreatinine), QString());
    QCOMPARE(withBody.text(Figure::EgfrCreatinineMlPerMin), QString());
    QCOMPARE(withBody.text(Figure::EgfrMean), QString());
    QCOMPARE(withBody.text(Figure::EgfrMeanMlPerMin), QString());
    QCOMPARE(withBody.text(Figure::CockcroftGaultMlPerMin), QString());
    QCOMPARE(withBody.text(Figure::CockcroftGaultJaffeMlPerMin), QString());
    QCOMPARE(withBody.text(Figure::EgfrCystatinC), u"73.8"_s);
    QCOMPARE(withBody.text(Figure::EgfrCystatinCMlPerMin), u"72.3"_s);
    QCOMPARE(withBody.text(Figure::GfrCategory), u"G2"_s);

    // Without height and weight: nothing in mL/min and no area.
    const Shown texts = shown(entries(u"60"_s, Sex::Male, u"0.8"_s, u"1.0"_s));
    QCOMPARE(texts.text(Figure::BodySurfaceArea), QString());
    QCOMPARE(texts.text(Figure::EgfrCreatinineMlPerMin), QString());
    QCOMPARE(texts.text(Figure::EgfrCystatinCMlPerMin), QString());
    QCOMPARE(texts.text(Figure::EgfrMeanMlPerMin), QString());
    QCOMPARE(texts.text(Figure::CockcroftGaultMlPerMin), QString());
    QCOMPARE(texts.text(Figure::EgfrMean), u"75.1"_s);
}

// The checks stop at the first failure, in the order age, creatinine, cystatin C, height and
// weight as a pair, each of those two by itself, and then the body they describe. Several rows
// hold two faults to fix this order. Rows with an empty message are expected to pass, and
// EgfrEntry() merely fills their entry column.
void EgfrTest::checks_data()
{
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("creatinine");
    QTest::addColumn<QString>("cystatinC");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<EgfrEntry>("entry");
    QTest::addColumn<QString>("message");

    const EgfrEntry age = EgfrEntry::Age;
    const EgfrEntry scr = EgfrEntry::Creatinine;
    const EgfrEntry cys = EgfrEntry::CystatinC;
    const EgfrEntry ht = EgfrEntry::Height;
    const EgfrEntry bw = EgfrEntry::Weight;
    const QString ageEmpty = u"年令を入力して下さい"_s;
    const QString ageInvalid = u"年令を正しく入力して下さい"_s;
    const QString under18 = u"18歳以上の年齢を入力して下さい"_s;
    const QString noLab = u"血清クレアチニン値を入力して下さい"_s;
    const QString scrInvalid = u"血清Cr値を正しく入力して下さい"_s;
    const QString cysInvalid = u"シスタチンC値を正しく入力して下さい"_s;
    const QString pair = u"身長と体重を両方入力して下さい"_s;
    const QString htInvalid = u"身長を正しく入力して下さい"_s;
    const QString bwInvalid = u"体重を正しく入力して下さい"_s;
    const QString body = u"身長と体重を確認して下さい"_s;
    const QString noEstimate = u"入力値を確認して下さい"_s;

    // clang-format off
    QTest::newRow("everything empty")              << u""_s << u""_s << u""_s << u""_s << u""_s << age << ageEmpty;
    QTest::newRow("age empty, the rest valid")     << u""_s << u"0.8"_s << u"1.0"_s << u"170"_s << u"60"_s << age << ageEmpty;
    QTest::newRow("age 0")                         << u"0"_s << u"0.8"_s << u""_s << u""_s << u""_s << age << ageInvalid;
    QTest::newRow("age -3")                        << u"-3"_s << u"0.8"_s << u""_s << u""_s << u""_s << age << ageInvalid;
    QTest::newRow("age of blanks")                 << u"  "_s << u"0.8"_s << u""_s << u""_s << u""_s << age << ageInvalid;
    QTest::newRow("age with trailing text")        << u"60歳"_s << u"0.8"_s << u""_s << u""_s << u""_s << age << ageInvalid;
    // Not rounded up to 18. The limit of 18 itself passes, in a later row.
    QTest::newRow("age 17.9")                      << u"17.9"_s << u"0.8"_s << u""_s << u""_s << u""_s << age << under18;
    QTest::newRow("age under 18 before no lab")    << u"12"_s << u""_s << u""_s << u""_s << u""_s << age << under18;
    QTest::newRow("neither creatinine nor cys")    << u"60"_s << u""_s << u""_s << u"170"_s << u"60"_s << scr << noLab;
    QTest::newRow("creatinine 0")                  << u"60"_s << u"0"_s << u"1.0"_s << u""_s << u""_s << scr << scrInvalid;
    QTest::newRow("creatinine with trailing text") << u"60"_s << u"0.8mg"_s << u""_s << u""_s << u""_s << scr << scrInvalid;
    // The text is a positive number, but becomes 0 in single precision, in which the creatinine is
    // used, and so counts as invalid.
    QTest::newRow("creatinine too small for single") << u"60"_s << u"1e-50"_s << u""_s << u""_s << u""_s << scr << scrInvalid;
    QTest::newRow("creatinine before cystatin C")  << u"60"_s << u"."_s << u"x"_s << u""_s << u""_s << scr << scrInvalid;
    QTest::newRow("cystatin C 0")                  << u"60"_s << u""_s << u"0"_s << u""_s << u""_s << cys << cysInvalid;
    QTest::newRow("cystatin C two numbers")        << u"60"_s << u"0.8"_s << u"1.0 1.1"_s << u""_s << u""_s << cys << cysInvalid;
    // The weight is missing too. The cystatin C is named because it is checked before height and
    // weight are looked at as a pair.
    QTest::newRow("cystatin C before the pair")    << u"60"_s << u"0.8"_s << u"-1"_s << u"170"_s << u""_s << cys << cysInvalid;
    // The failure is attached to the empty field, where the user has to type, and not to the
    // height that was given.
    QTest::newRow("height without weight")         << u"60"_s << u"0.8"_s << u""_s << u"170"_s << u""_s << bw << pair;
    // Accepted, unlike a height alone, because Cockcroft-Gault needs the weight and no height. The
    // figures that need the height are left empty.
    QTest::newRow("weight without height: Cockcroft-Gault") << u"60"_s << u"0.8"_s << u""_s << u""_s << u"60"_s << EgfrEntry() << QString();
    // 81.77 / 10^1.019 is 7.83, and less 8 that is just below 0. No other figure can be computed
    // from these entries, so the form refuses them.
    QTest::newRow("eGFRcys below 0")               << u"60"_s << u""_s << u"10"_s << u""_s << u""_s << cys << noEstimate;
    // Beside a possible eGFRcreat, eGFRcys below 0 is said incalculable rather than refused.
    QTest::newRow("eGFRcys below 0 beside eGFRcreat") << u"60"_s << u"0.8"_s << u"12"_s << u""_s << u""_s << EgfrEntry() << QString();
    // 140 - 150 is negative, and so would the clearance be. The same age passes two rows down,
    // where no weight is given and Cockcroft-Gault is not computed.
    QTest::newRow("Cockcroft-Gault past age 140")  << u"150"_s << u"0.8"_s << u""_s << u""_s << u"60"_s << age << noEstimate;
    // The equation raises a number below 1 to the power of the age, which for 200000 underflows to
    // 0 even in double precision.
    QTest::newRow("CKD-EPI 2021 0 past any life")  << u"200000"_s << u"0.8"_s << u""_s << u""_s << u""_s << age << noEstimate;
    QTest::newRow("age 150 without a weight")      << u"150"_s << u"0.8"_s << u""_s << u""_s << u""_s << EgfrEntry() << QString();
    // The invisible character turns the direction of the text, so the field could look different
    // from the number it holds. It makes the entry invalid instead of being dropped.
    QTest::newRow("creatinine behind an override") << u"60"_s << u"\u202E8.0"_s << u""_s << u""_s << u""_s << scr << scrInvalid;
    // The height is invalid as well, but the missing weight is reported first: a single value is
    // only judged once both are there.
    QTest::newRow("invalid height without weight") << u"60"_s << u"0.8"_s << u""_s << u"0"_s << u""_s << bw << pair;
    QTest::newRow("height 0")                      << u"60"_s << u"0.8"_s << u""_s << u"0"_s << u"60"_s << ht << htInvalid;
    QTest::newRow("height before weight")          << u"60"_s << u"0.8"_s << u""_s << u"abc"_s << u"0"_s << ht << htInvalid;
    QTest::newRow("weight 0")                      << u"60"_s << u"0.8"_s << u""_s << u"170"_s << u"0"_s << bw << bwInvalid;
    // Cockcroft-Gault by a weight of 1e38 is too long to be read: at the longest entry.
    QTest::newRow("weight 1e38: too long")         << u"60"_s << u"0.8"_s << u""_s << u""_s << u"1e38"_s << bw << noEstimate;
    QTest::newRow("weight with trailing text")     << u"60"_s << u"0.8"_s << u""_s << u"170"_s << u"60kg"_s << bw << bwInvalid;
    // A body no patient has is refused: a height outside 30–250 cm, a BMI above 100 as shown.
    QTest::newRow("height in metres")              << u"60"_s << u"0.8"_s << u""_s << u"1.6"_s << u"60"_s << ht << body;
    QTest::newRow("height 29.9")                   << u"60"_s << u"0.8"_s << u""_s << u"29.9"_s << u"3"_s << ht << body;
    QTest::newRow("height 30")                     << u"60"_s << u"0.8"_s << u""_s << u"30"_s << u"3"_s << EgfrEntry() << QString();
    QTest::newRow("height 250")                    << u"60"_s << u"0.8"_s << u""_s << u"250"_s << u"100"_s << EgfrEntry() << QString();
    QTest::newRow("height 250.1")                  << u"60"_s << u"0.8"_s << u""_s << u"250.1"_s << u"100"_s << ht << body;
    // 100 kg at 100 cm is a BMI of exactly 100, the highest accepted. The limit applies to the
    // displayed figure, so 100.04 still passes as 100.0 and 100.1 does not. The failure is put on
    // the height.
    QTest::newRow("BMI 100.0")                     << u"60"_s << u"0.8"_s << u""_s << u"100"_s << u"100"_s << EgfrEntry() << QString();
    QTest::newRow("BMI 100.04 shows 100.0")        << u"60"_s << u"0.8"_s << u""_s << u"100"_s << u"100.04"_s << EgfrEntry() << QString();
    QTest::newRow("BMI 100.1")                     << u"60"_s << u"0.8"_s << u""_s << u"100"_s << u"100.1"_s << ht << body;
    // The height of 1.6 would fail as a body no patient has, but the weight of 0 is invalid as a
    // number and is reported first.
    QTest::newRow("weight checked before the body") << u"60"_s << u"0.8"_s << u""_s << u"1.6"_s << u"0"_s << bw << bwInvalid;
    QTest::newRow("age 18 and creatinine only")    << u"18"_s << u"0.8"_s << u""_s << u""_s << u""_s << EgfrEntry() << QString();
    QTest::newRow("cystatin C only")               << u"60"_s << u""_s << u"1.0"_s << u""_s << u""_s << EgfrEntry() << QString();
    QTest::newRow("everything")                    << u"60"_s << u"0.8"_s << u"1.0"_s << u"170"_s << u"60"_s << EgfrEntry() << QString();
    QTest::newRow("full-width digits")             << u"６０"_s << u"０.８"_s << u""_s << u""_s << u""_s << EgfrEntry() << QString();
    // clang-format on
}

void EgfrTest::checks()
{
    QFETCH(QString, age);
    QFETCH(QString, creatinine);
    QFETCH(QString, cystatinC);
    QFETCH(QString, height);
    QFETCH(QString, weight);
    QFETCH(EgfrEntry, entry);
    QFETCH(QString, message);

    const EgfrEntries given = entries(age, Sex::Male, creatinine, cystatinC, height, weight);
    // The check by itself and the whole computation are both held against the same entry and
    // message, so neither can accept what the other refuses.
    clcr::test::compareChecks(checkEgfr(given), computeEgfr(given), entry, message);
}

void EgfrTest::sexIsChosenAfterTheAge_data()
{
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("creatinine");
    QTest::addColumn<EgfrEntry>("entry");
    QTest::addColumn<QString>("message");

    const QString sex = u"性別を選択して下さい"_s;
    QTest::newRow("age empty first")
        << u""_s << u"0.8"_s << EgfrEntry::Age << u"年令を入力して下さい"_s;
    QTest::newRow("age under 18 first")
        << u"17"_s << u"0.8"_s << EgfrEntry::Age << u"18歳以上の年齢を入力して下さい"_s;
    // A missing sex comes after the faults of the age and before those of the laboratory values,
    // so the last row reports the sex although there is no creatinine either.
    QTest::newRow("then the sex") << u"60"_s << u"0.8"_s << EgfrEntry::Sex << sex;
    QTest::newRow("the sex before the laboratory values")
        << u"60"_s << u""_s << EgfrEntry::Sex << sex;
}

void EgfrTest::sexIsChosenAfterTheAge()
{
    QFETCH(QString, age);
    QFETCH(QString, creatinine);
    QFETCH(EgfrEntry, entry);
    QFETCH(QString, message);

    // None is taken for granted: a woman computed as a man is overestimated by a third.
    EgfrEntries given = entries(age, Sex::Male, creatinine);
    // The sex is optional in the entries and the helper always sets it, so it is cleared here to
    // stand for a form where nothing has been chosen.
    given.sex.reset();
    clcr::test::compareChecks(checkEgfr(given), computeEgfr(given), entry, message);
}

void EgfrTest::endStageShowsWhatIsPossible_data()
{
    // Both rows expect the same eGFRs. Height and weight only decide whether the figures in mL/min
    // can exist at all.
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weight");
    QTest::newRow("per 1.73 m² only") << QString() << QString();
    QTest::newRow("de-indexed too") << u"150"_s << u"45"_s;
}

void EgfrTest::endStageShowsWhatIsPossible()
{
    QFETCH(QString, height);
    QFETCH(QString, weight);
    // A woman of 88 with Cr 7.5 and CysC 8.2: eGFRcys falls below 0, eGFRcreat is 4.4 (G5). The
    // possible eGFR stands, with the category it gives alone; eGFRcys is incalculable, with no
    // mean beside it, and a warning says why.
    const Shown result = shown(entries(u"88"_s, Sex::Female, u"7.5"_s, u"8.2"_s, height, weight));
    QCOMPARE(result.text(Figure::EgfrCreatinine), u"4.4"_s);
    QCOMPARE(result.text(Figure::GfrCategory), u"G5"_s);
    // The subtraction of 8 leaves about -0.04 here, so the case lies only just below 0. The value
    // is absent and not a displayed zero.
    QVERIFY(!result.value(Figure::EgfrCystatinC));
    QVERIFY(!result.value(Figure::EgfrMean));
    QVERIFY(!result.value(Figure::EgfrMeanMlPerMin));
    QVERIFY(result.isIncalculable(Figure::EgfrCystatinC));
    // Incalculable means that the inputs are there but the result is impossible. Without height
    // and weight the mL/min figure was never due, so it is simply empty, as the mean is.
    QCOMPARE(result.isIncalculable(Figure::EgfrCystatinCMlPerMin), !height.isEmpty());
    QVERIFY(!result.isIncalculable(Figure::EgfrMean));
    QCOMPARE(
        result.warnings,
        QStringList{u"注意：eGFRcysが算出できない低値です（シスタチンCの値を確認して下さい）"_s});
    const QStringList lines = recordText(result.record, {}).split(u'\n');
    QVERIFY(lines.contains(u"eGFRcys 算出不能"_s));
    QVERIFY(lines.contains(u"GFR区分 G5（eGFRcreatによる）"_s));
    QCOMPARE(lines.contains(u"eGFRcys (体表面積未補正) 算出不能"_s), !height.isEmpty());
    // Alone, it shows nothing: refused as before.
    const auto alone = computeEgfr(entries(u"88"_s, Sex::Female, {}, u"8.2"_s));
    QVERIFY(std::holds_alternative<FormFailure<EgfrEntry>>(alone));
    QCOMPARE(std::get<FormFailure<EgfrEntry>>(alone).entry, EgfrEntry::CystatinC);
}

void EgfrTest::notFiniteIsNeverShown()
{
    // A weight near the single limit over a creatinine near 0: the Cockcroft-Gault estimate
    // overflows single precision.
    const auto result = computeEgfr(entries(u"60"_s, Sex::Male, u"1e-40"_s, {}, {}, u"3e38"_s));
    // The creatinine of 1e-40 is still above 0 in single precision and the weight of 3e38 below
    // its largest number, so both pass their own checks. Only the quotient is infinite, and it has
    // to be caught after the calculation. The failure names the creatinine, whose text is the
    // longest entry.
    QVERIFY(std::holds_alternative<FormFailure<EgfrEntry>>(result));
    QCOMPARE(std::get<FormFailure<EgfrEntry>>(result).entry, EgfrEntry::Creatinine);
    QCOMPARE(std::get<FormFailure<EgfrEntry>>(result).message, noEstimateMessage);
}

// A warning leaves the figures in place, unlike a failed check. Each row lists all the warnings
// expected, in order, so one that appears in addition fails the row as well. The rows stand close
// on either side of a limit, or keep other limits out of reach so that one warning can be seen by
// itself.
void EgfrTest::warnings_data()
{
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("creatinine");
    QTest::addColumn<QString>("cystatinC");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QStringList>("warnings");

    using L = QStringList;
    const QString over120 = u"注意：年齢が120歳を超えています"_s;
    const QString markers =
        u"注意：eGFRcreatとeGFRcysの差が30%を超えています（筋肉量や測定値を確認して下さい）"_s;
    const QString cystatin = u"注意：シスタチンCが10 mg/Lを超えています"_s;
    const QString lowCystatin = u"注意：シスタチンCが0.3 mg/L未満です（単位を確認して下さい）"_s;
    const QString light = u"注意：体重が25 kg未満です（成人の体重か確認して下さい）"_s;
    const QString high = u"注意：推定値が200を超えています（入力値と単位を確認して下さい）"_s;
    // clang-format off
    QTest::newRow("none")                     << u"60"_s << u"0.8"_s << u"1.0"_s << u"170"_s << u"60"_s << L{};
    QTest::newRow("age 120")                  << u"120"_s << u"0.8"_s << u""_s << u""_s << u""_s << L{};
    QTest::newRow("age 121")                  << u"121"_s << u"0.8"_s << u""_s << u""_s << u""_s << L{over120};
    // The age of 18 keeps the estimate just above 0, at about 1.2. At 60 the same cystatin C would
    // give about -0.25, and the form would refuse the entries before any warning could be seen.
    QTest::newRow("cystatin C 10.1, young")   << u"18"_s << u""_s << u"10.1"_s << u""_s << u""_s << L{cystatin};
    QTest::newRow("creatinine in μmol/L")     << u"60"_s << u"80"_s << u""_s << u""_s << u""_s
        << L{u"注意：血清Cr値が20 mg/dLを超えています（μmol/Lの値ではありませんか）"_s};
    // Above 230 cm but within the 250 cm the checks accept, so it is warned about and not refused.
    // The weight of 90 kg keeps the BMI ordinary.
    QTest::newRow("height 231")               << u"60"_s << u"0.8"_s << u""_s << u"231"_s << u"90"_s
        << L{u"注意：身長が30〜230 cmの範囲にありません（cmで入力して下さい）"_s};
    QTest::newRow("BMI 60.1, below 100")      << u"60"_s << u"0.8"_s << u""_s << u"100"_s << u"60.1"_s
        << L{u"注意：身長と体重の組み合わせを確認して下さい（BMI 60.1）"_s};
    QTest::newRow("weight 25")                << u"60"_s << u"0.8"_s << u""_s << u""_s << u"25"_s << L{};
    // The limit is strict: the 25 kg of the row before brings no warning.
    QTest::newRow("weight 24.9")              << u"60"_s << u"0.8"_s << u""_s << u""_s << u"24.9"_s << L{light};
    // eGFRcys 270.9 at 0.3 mg/L: far above 200 either way.
    QTest::newRow("cystatin C 0.3")           << u"60"_s << u""_s << u"0.3"_s << u""_s << u""_s << L{high};
    QTest::newRow("cystatin C 0.29")          << u"60"_s << u""_s << u"0.29"_s << u""_s << u""_s << L{lowCystatin, high};
    // The creatinine is 3 so that the clearance, 80 × 301 / (72 × 3) = 111, stays below 200. With
    // 0.8 it would be 418 and bring the warning for a high estimate as well.
    QTest::newRow("weight alone, no BMI")     << u"60"_s << u"3"_s << u""_s << u""_s << u"301"_s
        << L{u"注意：体重が300 kgを超えています"_s};
    // eGFRcreat shows 76.5; eGFRcys shows 53.6 (0.7007 of it), 53.1 (0.694), 99.4 (1.2993), 99.6
    // (1.302).
    QTest::newRow("cystatin C 1.32: within 30 %")  << u"60"_s << u"0.8"_s << u"1.32"_s << u""_s << u""_s << L{};
    // The difference is measured against eGFRcreat, in both directions: 76.5 allows eGFRcys from
    // 53.55 to 99.45.
    QTest::newRow("cystatin C 1.33: eGFRcys lower") << u"60"_s << u"0.8"_s << u"1.33"_s << u""_s << u""_s << L{markers};
    QTest::newRow("cystatin C 0.765: within 30 %") << u"60"_s << u"0.8"_s << u"0.765"_s << u""_s << u""_s << L{};
    QTest::newRow("cystatin C 0.764: eGFRcys higher") << u"60"_s << u"0.8"_s << u"0.764"_s << u""_s << u""_s << L{markers};
    // eGFRcreat 50.0 and eGFRcys 35.0 as shown: 70 % exactly, the limit itself; 34.7 is past it.
    QTest::newRow("shown 50.0 and 35.0: 70 % exactly") << u"60"_s << u"1.18"_s << u"1.88"_s << u""_s << u""_s << L{};
    // The row before this one shows that the displayed figures are compared. Unrounded, its
    // estimates are 49.984 and 34.976, a ratio of 0.6997 that would already count as more than 30
    // % apart.
    QTest::newRow("shown 50.0 and 34.7")      << u"60"_s << u"1.18"_s << u"1.89"_s << u""_s << u""_s << L{markers};
    // clang-format on
}

void EgfrTest::warnings()
{
    QFETCH(QString, age);
    QFETCH(QString, creatinine);
    QFETCH(QString, cystatinC);
    QFETCH(QString, height);
    QFETCH(QString, weight);
    QFETCH(QStringList, warnings);

    const Shown calculated = shown(entries(age, Sex::Male, creatinine, cystatinC, height, weight));
    QCOMPARE(calculated.warnings, warnings);
    // The record carries the same warnings as the form, so a printed or copied result does not
    // lose them.
    QCOMPARE(calculated.record.warnings, warnings);
}

void EgfrTest::recordSaysWhereTheCategoryComesFrom_data()
{
    QTest::addColumn<QString>("creatinine");
    QTest::addColumn<QString>("cystatinC");
    QTest::addColumn<QString>("line");
    QTest::newRow("the mean") << u"0.8"_s << u"1.0"_s << u"G2（eGFR平均による）"_s;
    QTest::newRow("eGFRcreat") << u"0.8"_s << u""_s << u"G2（eGFRcreatによる）"_s;
    QTest::newRow("eGFRcys") << u""_s << u"1.2"_s << u"G3a（eGFRcysによる）"_s;
}

void EgfrTest::recordSaysWhereTheCategoryComesFrom()
{
    QFETCH(QString, creatinine);
    QFETCH(QString, cystatinC);
    QFETCH(QString, line);

    const Shown calculated = shown(entries(u"60"_s, Sex::Male, creatinine, cystatinC));
    // The line breaks on both sides make this a match of the whole line, so nothing else may stand
    // before or after the category and its origin.
    QVERIFY(recordText(calculated.record, {}).contains(u"\nGFR区分 "_s + line + u'\n'));
    // The field shows the category alone.
    QCOMPARE(calculated.text(Figure::GfrCategory), line.left(line.indexOf(u'（')));
}

// The equation changes its exponent at κ, 0.7 for women and 0.9 for men. A creatinine of 0.9 is
// therefore above it in the first row, and 0.7 is below it in the row of the man of 30.
void EgfrTest::ckdEpi2021_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("creatinine");
    QTest::addColumn<double>("estimate");
    QTest::addColumn<QString>("shown");

    // Below κ the α term counts, above it the −1.200 term.
    QTest::newRow("woman 55 y, Scr 0.9")
        << Sex::Female << u"55"_s << u"0.9"_s << 75.49880473189417 << u"75.5"_s;
    QTest::newRow("man 60 y, Scr 1.0")
        << Sex::Male << u"60"_s << u"1.0"_s << 86.16262077966914 << u"86.2"_s;
    QTest::newRow("woman 40 y, Scr 0.5, below κ")
        << Sex::Female << u"40"_s << u"0.5"_s << 121.51934217125232 << u"121.5"_s;
    QTest::newRow("man 30 y, Scr 0.7, below κ")
        << Sex::Male << u"30"_s << u"0.7"_s << 127.12171591498485 << u"127.1"_s;
    QTest::newRow("woman 75 y, Scr 2.4")
        << Sex::Female << u"75"_s << u"2.4"_s << 20.547426970844207 << u"20.5"_s;
    QTest::newRow("man 80 y, Scr 3.1")
        << Sex::Male << u"80"_s << u"3.1"_s << 19.57332989373235 << u"19.6"_s;
}

void EgfrTest::ckdEpi2021()
{
    QFETCH(Sex, sex);
    QFETCH(QString, age);
    QFETCH(QString, creatinine);
    QFETCH(double, estimate);
    QFETCH(QString, shown);

    CLCR_COMPARE_EXACT(egfrCkdEpi2021(sex, StringVal(age), StringVal(creatinine)), estimate);
    const Shown texts = ::shown(entries(age, sex, creatinine));
    QCOMPARE(texts.text(Figure::EgfrCkdEpi2021), shown);
    // Without height and weight, no body surface area to de-index it with.
    QCOMPARE(texts.text(Figure::EgfrCkdEpi2021MlPerMin), QString());
}

void EgfrTest::ckdEpi2021TakesNoPartInTheCategory()
{
    // A man of 60 with Scr 1.0: eGFRcreat 59.9 (G3a), CKD-EPI 2021 86.2 (G2).
    const EgfrEntries given = entries(u"60"_s, Sex::Male, u"1.0"_s, {}, u"170"_s, u"60"_s);
    const EgfrResults r = egfrResults(given);
    QVERIFY(r.ckdEpi2021 && r.ckdEpi2021->perBody && r.bsa);
    // De-indexed by the same function as the Japanese equations: 86.163 × 1.6949 / 1.73 = 84.417,
    // displayed as 84.4.
    CLCR_COMPARE_EXACT(*r.ckdEpi2021->perBody, deIndexed(r.ckdEpi2021->perStandardBsa, *r.bsa));
    const Shown texts = shown(given);
    QCOMPARE(texts.text(Figure::EgfrCreatinine), u"59.9"_s);
    QCOMPARE(texts.text(Figure::EgfrCkdEpi2021), u"86.2"_s);
    QCOMPARE(texts.text(Figure::EgfrCkdEpi2021MlPerMin), u"84.4"_s);
    // The patient is chosen so that the two equations disagree. If CKD-EPI took part in any way,
    // the category could not stay at G3a with the creatinine named as its origin.
    QCOMPARE(texts.text(Figure::GfrCategory), u"G3a"_s);
    QVERIFY(recordText(texts.record, {}).contains(u"\nGFR区分 G3a（eGFRcreatによる）\n"_s));
}

// Actual weight below 18.5, ideal weight from 18.5 to below 25, adjusted weight from 25 up. The
// BMI is rounded to one decimal first, so 24.96 counts as 25.0 and already recommends the adjusted
// weight.
void EgfrTest::recommendedWeightByTheBmiShown_data()
{
    QTest::addColumn<double>("bmi");
    QTest::addColumn<DosingWeight>("weight");

    // Each limit from both sides, on the index as it is shown.
    QTest::newRow("18.4") << 18.4 << DosingWeight::Actual;
    QTest::newRow("18.44 shows 18.4") << 18.44 << DosingWeight::Actual;
    QTest::newRow("18.5") << 18.5 << DosingWeight::Ideal;
    QTest::newRow("24.94 shows 24.9") << 24.94 << DosingWeight::Ideal;
    QTest::newRow("24.96 shows 25.0") << 24.96 << DosingWeight::Adjusted;
    QTest::newRow("32.9") << 32.871972318339104 << DosingWeight::Adjusted;
}

void EgfrTest::recommendedWeightByTheBmiShown()
{
    QFETCH(double, bmi);
    QFETCH(DosingWeight, weight);
    QCOMPARE(recommendedDosingWeight(bmi), weight);
}

void EgfrTest::dosingSheetWorkedValues()
{
    // A man of 70, 170 cm, 95 kg, Scr 1.2.
    const EgfrEntries obese = entries(u"70"_s, Sex::Male, u"1.2"_s, {}, u"170"_s, u"95"_s);
    const EgfrResults r = egfrResults(obese);
    QVERIFY(r.bodyMassIndex && r.weights && r.weights->adjusted);
    // 95 / 1.70² = 32.872. The ideal weight below is 50 + 2.3 × (170 / 2.54 - 60) = 65.937, and
    // the adjusted weight adds 0.4 of the excess: 65.937 + 0.4 × (95 - 65.937) = 77.562.
    CLCR_COMPARE_EXACT(*r.bodyMassIndex, 32.871972318339104);
    CLCR_COMPARE_EXACT(r.weights->ideal, 65.93700787401575);
    CLCR_COMPARE_EXACT(*r.weights->adjusted, 77.56220472440945);
    QVERIFY(r.byActualWeight && r.byIdealWeight && r.byAdjustedWeight);
    CLCR_COMPARE_EXACT(r.byActualWeight->enzymatic.estimate, 76.96759033203125);
    CLCR_COMPARE_EXACT(r.byIdealWeight->enzymatic.estimate, 53.421180725097656);
    // Each weight goes into the Cockcroft & Gault page's function as its weight field gives it.
    const auto page = [](float weight, float creatinine) {
        // The page's function with the age of 70 and the factor 1 for a man filled in. Only the
        // weight and the creatinine differ between the rows of the sheet.
        return cockcroftGault(70.0f, weight, creatinine, 1.0f).estimate;
    };
    // The weight is narrowed to single precision but not rounded to the 65.9 displayed. Using the
    // displayed weight would change the last digits and fail the exact comparison.
    CLCR_COMPARE_EXACT(r.byIdealWeight->enzymatic.estimate,
                       page(float(65.93700787401575), float(1.2)));
    CLCR_COMPARE_EXACT(r.byAdjustedWeight->enzymatic.estimate,
                       page(float(77.56220472440945), float(1.2)));
    CLCR_COMPARE_EXACT(r.byAdjustedWeight->jaffe.estimate,
                       page(float(77.56220472440945), float(1.4)));
    const Shown texts = shown(obese);
    QCOMPARE(texts.text(Figure::BodyMassIndex), u"32.9"_s);
    QCOMPARE(texts.text(Figure::IdealBodyWeight), u"65.9"_s);
    QCOMPARE(texts.text(Figure::AdjustedBodyWeight), u"77.6"_s);
    QCOMPARE(texts.text(Figure::CockcroftGaultMlPerMin), u"77.0"_s);
    QCOMPARE(texts.text(Figure::CockcroftGaultIdealMlPerMin), u"53.4"_s);
    QCOMPARE(texts.text(Figure::CockcroftGaultAdjustedMlPerMin), u"62.8"_s);

    // A woman of 85, 148 cm, 38 kg, Scr 0.45: lighter than her ideal 41.5 kg, so the ideal row
    // takes her 38 kg; with the choice on, every row takes Scr 0.6 (0.8 in the Jaffe rows), as if
    // 0.6 and 0.8 were typed into the page.
    EgfrEntries thin = entries(u"85"_s, Sex::Female, u"0.45"_s, {}, u"148"_s, u"38"_s);
    const float womanFactor = float(0.85);
    const auto womanPage = [womanFactor](float creatinine) {
        return cockcroftGault(85.0f, 38.0f, creatinine, womanFactor).estimate;
    };
    // The same patient is computed with the choice off and on, so the weights have to stay as they
    // are while the creatinine changes under them.
    for (const bool roundUp : {false, true}) {
        thin.roundUpCreatinine = roundUp;
        const EgfrResults w = egfrResults(thin);
        // She weighs less than her ideal weight, so there is no excess to adjust for and both the
        // adjusted weight and its row are missing. The ideal row still exists.
        QVERIFY(w.weights && !w.weights->adjusted && w.byIdealWeight && !w.byAdjustedWeight);
        QCOMPARE(shown(thin).text(Figure::IdealBodyWeight), u"41.5"_s);
        // The creatinine is raised first and 0.2 added afterwards: 0.45 becomes 0.6 and then 0.8.
        // In the other order, 0.65 would already be above the limit and stay as it is.
        const float enzymatic = roundUp ? float(0.6) : float(0.45);
        const float jaffe = roundUp ? float(0.8) : float(0.65);
        CLCR_COMPARE_EXACT(w.byActualWeight->enzymatic.estimate, womanPage(enzymatic));
        CLCR_COMPARE_EXACT(w.byActualWeight->jaffe.estimate, womanPage(jaffe));
        // Expects the clearance by 38 kg in the row of the ideal weight. The 41.5 kg is still
        // displayed as her ideal weight but does not enter the sum.
        CLCR_COMPARE_EXACT(w.byIdealWeight->enzymatic.estimate, womanPage(enzymatic));
        CLCR_COMPARE_EXACT(w.byIdealWeight->jaffe.estimate, womanPage(jaffe));
        QCOMPARE(roundsUpCreatinine(thin), roundUp);
    }
}

void EgfrTest::dosingSheet_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("creatinine");
    QTest::addColumn<bool>("roundUp");
    // BMI, ideal weight, adjusted weight; Cockcroft-Gault by the actual, the ideal and the
    // adjusted weight, each with the creatinine and with it + 0.2; CKD-EPI 2021 per 1.73 m² and
    // in mL/min. Worked out apart from the program, one double operation at a time.
    QTest::addColumn<QStringList>("expected");

    using L = QStringList;
    const bool on = true;
    const bool off = false;
    const Sex man = Sex::Male;
    const Sex woman = Sex::Female;
    // clang-format off
    QTest::newRow("obese man")
        << man << u"70"_s << u"170"_s << u"95"_s << u"1.2"_s << off
        << L{u"32.9"_s, u"65.9"_s, u"77.6"_s, u"77.0"_s, u"66.0"_s, u"53.4"_s, u"45.8"_s, u"62.8"_s, u"53.9"_s, u"65.1"_s, u"77.5"_s};
    QTest::newRow("obese woman")
        << woman << u"62"_s << u"155"_s << u"88"_s << u"0.9"_s << off
        << L{u"36.6"_s, u"47.9"_s, u"63.9"_s, u"90.0"_s, u"73.7"_s, u"49.0"_s, u"40.1"_s, u"65.4"_s, u"53.5"_s, u"72.3"_s, u"77.9"_s};
    // 55 × 38 × 0.85 / (72 × 0.45) = 54.8 for the actual and the ideal row alike, and 38.0 with
    // 0.65 as the creatinine. The three empty places are the adjusted weight and its two
    // clearances.
    QTest::newRow("thin woman: the ideal row by her actual weight")
        << woman << u"85"_s << u"148"_s << u"38"_s << u"0.45"_s << off
        << L{u"17.3"_s, u"41.5"_s, {}, u"54.8"_s, u"38.0"_s, u"54.8"_s, u"38.0"_s, {}, {}, u"94.2"_s, u"68.8"_s};
    QTest::newRow("thin woman, Scr 0.45 counted as 0.6")
        << woman << u"85"_s << u"148"_s << u"38"_s << u"0.45"_s << on
        << L{u"17.3"_s, u"41.5"_s, {}, u"41.1"_s, u"30.8"_s, u"41.1"_s, u"30.8"_s, {}, {}, u"94.2"_s, u"68.8"_s};
    QTest::newRow("thin man")
        << man << u"78"_s << u"165"_s << u"45"_s << u"0.5"_s << off
        << L{u"16.5"_s, u"61.4"_s, {}, u"77.5"_s, u"55.4"_s, u"77.5"_s, u"55.4"_s, {}, {}, u"104.4"_s, u"88.6"_s};
    QTest::newRow("thin man, Scr 0.5 counted as 0.6")
        << man << u"78"_s << u"165"_s << u"45"_s << u"0.5"_s << on
        << L{u"16.5"_s, u"61.4"_s, {}, u"64.6"_s, u"48.4"_s, u"64.6"_s, u"48.4"_s, {}, {}, u"104.4"_s, u"88.6"_s};
    // The same clearances as Scr 0.6 typed; the eGFRs keep the 0.55 entered.
    QTest::newRow("obese man, Scr 0.55 counted as 0.6")
        << man << u"66"_s << u"175"_s << u"110"_s << u"0.55"_s << on
        << L{u"35.9"_s, u"70.5"_s, u"86.3"_s, u"188.4"_s, u"141.3"_s, u"120.7"_s, u"90.5"_s, u"147.8"_s, u"110.8"_s, u"109.3"_s, u"141.5"_s};
    // 74 × 110 / (72 × 0.6) = 188.4, as in the row before. CKD-EPI differs between the two, 106.5
    // here against 109.3, because it takes the creatinine as it was typed.
    QTest::newRow("obese man, Scr 0.6 typed")
        << man << u"66"_s << u"175"_s << u"110"_s << u"0.6"_s << on
        << L{u"35.9"_s, u"70.5"_s, u"86.3"_s, u"188.4"_s, u"141.3"_s, u"120.7"_s, u"90.5"_s, u"147.8"_s, u"110.8"_s, u"106.5"_s, u"137.8"_s};
    QTest::newRow("Scr 1.2 is not raised")
        << man << u"70"_s << u"170"_s << u"95"_s << u"1.2"_s << on
        << L{u"32.9"_s, u"65.9"_s, u"77.6"_s, u"77.0"_s, u"66.0"_s, u"53.4"_s, u"45.8"_s, u"62.8"_s, u"53.9"_s, u"65.1"_s, u"77.5"_s};
    // The clearance by her actual weight and CKD-EPI do not depend on an ideal weight and are
    // still given. The adjusted weight is built on the ideal one and goes missing with it.
    QTest::newRow("short woman, under 130 cm: no ideal weight")
        << woman << u"80"_s << u"128"_s << u"35"_s << u"0.7"_s << off
        << L{u"21.4"_s, {}, {}, u"35.4"_s, u"27.5"_s, {}, {}, {}, {}, u"87.4"_s, u"55.4"_s};
    // The lowest height with an ideal weight, 29.7 kg. The adjusted weight appears although the
    // BMI of 23.7 would not recommend it: it depends on the patient being heavier than the ideal
    // weight, here 40 kg against 29.7.
    QTest::newRow("man of 130 cm")
        << man << u"75"_s << u"130"_s << u"40"_s << u"0.9"_s << off
        << L{u"23.7"_s, u"29.7"_s, u"33.8"_s, u"40.1"_s, u"32.8"_s, u"29.8"_s, u"24.4"_s, u"33.9"_s, u"27.8"_s, u"89.1"_s, u"60.5"_s};
    // Without a height there is no BMI, no ideal weight and no area. That leaves the two
    // clearances by the actual weight and the indexed CKD-EPI, whose value in mL/min would need
    // the area.
    QTest::newRow("woman, weight without height")
        << woman << u"50"_s << u""_s << u"60"_s << u"0.8"_s << off
        << L{{}, {}, {}, u"79.7"_s, u"63.8"_s, {}, {}, {}, {}, u"89.7"_s, {}};
    // clang-format on
}

void EgfrTest::dosingSheet()
{
    QFETCH(Sex, sex);
    QFETCH(QString, age);
    QFETCH(QString, height);
    QFETCH(QString, weight);
    QFETCH(QString, creatinine);
    QFETCH(bool, roundUp);
    QFETCH(QStringList, expected);

    EgfrEntries given = entries(age, sex, creatinine, {}, height, weight);
    given.roundUpCreatinine = roundUp;
    const Shown texts = shown(given);
    // The figures are gathered in the order of the expected list. A missing figure is an empty
    // text and keeps its place, so a value that turns up in the wrong row is noticed.
    QStringList figures;
    for (const Figure figure :
         {Figure::BodyMassIndex, Figure::IdealBodyWeight, Figure::AdjustedBodyWeight,
          Figure::CockcroftGaultMlPerMin, Figure::CockcroftGaultJaffeMlPerMin,
          Figure::CockcroftGaultIdealMlPerMin, Figure::CockcroftGaultIdealJaffeMlPerMin,
          Figure::CockcroftGaultAdjustedMlPerMin, Figure::CockcroftGaultAdjustedJaffeMlPerMin,
          Figure::EgfrCkdEpi2021, Figure::EgfrCkdEpi2021MlPerMin})
        figures << texts.text(figure);
    QCOMPARE(figures, expected);
}

void EgfrTest::roundingUpLeavesTheEgfrsAlone()
{
    EgfrEntries given = entries(u"85"_s, Sex::Female, u"0.45"_s, u"1.1"_s, u"148"_s, u"38"_s);
    const Shown off = shown(given);
    given.roundUpCreatinine = true;
    const Shown on = shown(given);
    for (const Figure figure :
         {Figure::EgfrCreatinine, Figure::EgfrCreatinineMlPerMin, Figure::EgfrCystatinC,
          Figure::EgfrMean, Figure::EgfrMeanMlPerMin, Figure::GfrCategory, Figure::EgfrCkdEpi2021,
          Figure::EgfrCkdEpi2021MlPerMin}) {
        // Asked first because two empty texts would also be equal, and the comparison would then
        // prove nothing.
        QVERIFY(!on.text(figure).isEmpty());
        QCOMPARE(on.text(figure), off.text(figure));
    }
    // The clearances have to differ, which shows that the choice was in effect while the eGFRs
    // above stayed the same: 1776.5 / (72 × 0.45) = 54.8 and 1776.5 / (72 × 0.6) = 41.1.
    QCOMPARE(off.text(Figure::CockcroftGaultMlPerMin), u"54.8"_s);
    QCOMPARE(on.text(Figure::CockcroftGaultMlPerMin), u"41.1"_s);

    // Without a creatinine there is nothing to raise, and no Cockcroft-Gault.
    const EgfrEntries cystatinOnly = [] {
        EgfrEntries e = entries(u"85"_s, Sex::Female, {}, u"1.1"_s, u"148"_s, u"38"_s);
        e.roundUpCreatinine = true;
        return e;
    }();
    // The choice is on, but the answer is whether a creatinine is really raised, so it is false
    // when the field is empty.
    QVERIFY(!roundsUpCreatinine(cystatinOnly));
    QCOMPARE(shown(cystatinOnly).text(Figure::CockcroftGaultMlPerMin), QString());

    // 0.6 itself is not raised: the record says the creatinine as entered; 0.59 is.
    for (const auto& [creatinine, raised] : {std::pair{u"0.6"_s, false}, {u"0.59"_s, true}}) {
        EgfrEntries atLimit = entries(u"85"_s, Sex::Female, creatinine, {}, u"148"_s, u"38"_s);
        atLimit.roundUpCreatinine = true;
        // The limit is strict, since a creatinine of exactly 0.6 is used as it is. The record must
        // then not claim a substitution that did not happen, which the next line checks.
        QCOMPARE(roundsUpCreatinine(atLimit), raised);
        QCOMPARE(recordText(shown(atLimit).record, {}).contains(u"Cr 0.6として計算"_s), raised);
    }
}

void EgfrTest::recordGivesEveryClearanceItsBasis_data()
{
    QTest::addColumn<EgfrEntries>("given");
    QTest::addColumn<QStringList>("lines");

    // The lines stand in the order of the record. 95 / 65.937 gives the 144 %, and the BMI of 32.9
    // is at least 25, so the adjusted weight is recommended. Each clearance names the weight and
    // the creatinine it was computed with.
    QTest::newRow("obese man")
        << entries(u"70"_s, Sex::Male, u"1.2"_s, {}, u"170"_s, u"95"_s)
        << QStringList{u"体表面積 2.06 m²"_s,
                       u"BMI 32.9 kg/m²"_s,
                       u"理想体重 (Devine) 65.9 kg"_s,
                       u"実体重/理想体重 144 %"_s,
                       u"補正体重 77.6 kg"_s,
                       u"推奨：補正体重（BMI 32.9）"_s,
                       u"CCr Cockcroft-Gault 77.0 mL/min（実体重、酵素法Cr）"_s,
                       u"CCr Cockcroft-Gault (Cr+0.2) 66.0 mL/min（実体重、Cr+0.2）"_s,
                       u"CCr 理想体重 53.4 mL/min（理想体重、酵素法Cr）"_s,
                       u"CCr 理想体重 (Cr+0.2) 45.8 mL/min（理想体重、Cr+0.2）"_s,
                       u"CCr 補正体重 62.8 mL/min（補正体重、酵素法Cr）"_s,
                       u"CCr 補正体重 (Cr+0.2) 53.9 mL/min（補正体重、Cr+0.2）"_s,
                       u"CKD-EPI 2021（参考・海外の式） 65.1 mL/min/1.73 m²"_s,
                       u"CKD-EPI 2021（参考・海外の式、体表面積未補正） 77.5 mL/min"_s};
    // With an actual weight below the ideal one, the record has no line for the adjusted weight or
    // its clearances. The rows of the ideal weight say that the actual weight was used and why, as
    // their heading alone would mislead.
    EgfrEntries thin = entries(u"85"_s, Sex::Female, u"0.45"_s, {}, u"148"_s, u"38"_s);
    thin.roundUpCreatinine = true;
    QTest::newRow("thin woman, Scr counted as 0.6")
        << thin
        << QStringList{
               u"体表面積 1.26 m²"_s,
               u"BMI 17.3 kg/m²"_s,
               u"理想体重 (Devine) 41.5 kg"_s,
               u"実体重/理想体重 92 %"_s,
               u"推奨：実体重（BMI 17.3）"_s,
               u"CCr Cockcroft-Gault 41.1 mL/min（実体重、Cr 0.6として計算）"_s,
               u"CCr Cockcroft-Gault (Cr+0.2) 30.8 mL/min（実体重、Cr 0.6として計算、+0.2）"_s,
               u"CCr 理想体重 41.1 mL/min（実体重：理想体重未満のため、Cr 0.6として計算）"_s,
               u"CCr 理想体重 (Cr+0.2) 30.8 mL/min（実体重：理想体重未満のため、Cr 0.6として計算、+0.2）"_s,
               u"CKD-EPI 2021（参考・海外の式） 94.2 mL/min/1.73 m²"_s,
               u"CKD-EPI 2021（参考・海外の式、体表面積未補正） 68.8 mL/min"_s};
    // The list starts directly with the clearances: the lines for the area, the BMI, the ideal
    // weight and the recommendation are left out and not printed empty.
    QTest::newRow("weight without height")
        << entries(u"50"_s, Sex::Female, u"0.8"_s, {}, {}, u"60"_s)
        << QStringList{u"CCr Cockcroft-Gault 79.7 mL/min（実体重、酵素法Cr）"_s,
                       u"CCr Cockcroft-Gault (Cr+0.2) 63.8 mL/min（実体重、Cr+0.2）"_s,
                       u"CKD-EPI 2021（参考・海外の式） 89.7 mL/min/1.73 m²"_s};
}

void EgfrTest::recordGivesEveryClearanceItsBasis()
{
    QFETCH(EgfrEntries, given);
    QFETCH(QStringList, lines);

    // The lines after the eGFRs and the category, up to the time stamp.
    QStringList record = recordText(shown(given).record, {}).split(u'\n');
    // Looks for a line that matches as a whole, to find where the part under test begins. The
    // lines before it differ with the markers given and are not compared here.
    const qsizetype category = record.indexOf(QRegularExpression(u"GFR区分 .*"_s));
    QVERIFY(category > 0);
    // As many lines as are expected are taken and compared in one piece, so order and wording both
    // count.
    QCOMPARE(record.mid(category + 1, lines.size()), lines);
    // The line after the expected ones must already be the one with the program's name. This
    // catches additional lines, which the comparison above would not see. value() gives an empty
    // text if the record ends early, so that fails the test instead of reading past the end.
    QVERIFY(record.value(category + 1 + lines.size()).contains(programName));
}

// Runs without a graphical application, since the form is computed here from texts alone and no
// widget is made.
QTEST_GUILESS_MAIN(EgfrTest)
#include "tst_egfr.moc"
