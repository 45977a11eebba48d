#include "Exact.h"
#include "FormChecks.h"

#include "core/EgfrForm.h"
#include "core/Quantity.h"
#include "core/StringVal.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Sex)
Q_DECLARE_METATYPE(GfrCategory)
Q_DECLARE_METATYPE(EgfrEntry)

namespace {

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

// The figures the entries give, as the window shows them; they must pass their checks.
Calculated shown(const EgfrEntries& given)
{
    const auto outcome = evaluateEgfr(given);
    if (!std::holds_alternative<Calculated>(outcome))
        qFatal("the entries fail a check");
    return std::get<Calculated>(outcome);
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
    void notFiniteIsNeverShown();
    void warnings_data();
    void warnings();
    void recordSaysWhereTheCategoryComesFrom_data();
    void recordSaysWhereTheCategoryComesFrom();
};

void EgfrTest::creatinineBased_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("creatinine");
    QTest::addColumn<double>("estimate");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("category");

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

    CLCR_COMPARE_EXACT(egfrCreatinine(sex, StringVal(age), StringVal(creatinine)), estimate);
    const EgfrResults r = egfrResults(entries(age, sex, creatinine));
    QVERIFY(r.creatinineBased);
    CLCR_COMPARE_EXACT(r.creatinineBased->perStandardBsa, estimate);
    const Calculated texts = ::shown(entries(age, sex, creatinine));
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
    const Calculated texts = ::shown(entries(age, sex, {}, cystatinC));
    QCOMPARE(texts.text(Figure::EgfrCystatinC), shown);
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
    CLCR_COMPARE_EXACT(*r.creatinineBased->perBody, 58.00822712845563);
    // The paediatric page's Du Bois area, from the same height and weight.
    CLCR_COMPARE_EXACT(*r.bsa, paediatric(145.0f, 39.0f, 1.0f).bsa);
    const Calculated texts = shown(given);
    QCOMPARE(texts.text(Figure::EgfrCreatinine), u"79.8"_s);
    QCOMPARE(texts.text(Figure::BodySurfaceArea), u"1.26"_s);
    QCOMPARE(texts.text(Figure::EgfrCreatinineMlPerMin), u"58.0"_s);
}

void EgfrTest::meanOfBoth()
{
    const EgfrEntries given = entries(u"60"_s, Sex::Male, u"0.8"_s, u"1.0"_s, u"170"_s, u"60"_s);
    const EgfrResults r = egfrResults(given);
    QVERIFY(r.mean && r.mean->perBody && r.bsa);
    CLCR_COMPARE_EXACT(r.mean->perStandardBsa, 75.12003588602268);
    CLCR_COMPARE_EXACT(*r.bsa, 1.6949468066347388);
    CLCR_COMPARE_EXACT(*r.mean->perBody, 73.59795661231279);
    CLCR_COMPARE_EXACT(*r.creatinineBased->perBody, 74.92070324597522);
    CLCR_COMPARE_EXACT(*r.cystatinBased->perBody, 72.27520997865035);
    const Calculated texts = shown(given);
    QCOMPARE(texts.text(Figure::EgfrMean), u"75.1"_s);
    QCOMPARE(texts.text(Figure::EgfrMeanMlPerMin), u"73.6"_s);
    QCOMPARE(texts.text(Figure::EgfrCreatinineMlPerMin), u"74.9"_s);
    QCOMPARE(texts.text(Figure::EgfrCystatinCMlPerMin), u"72.3"_s);
    QCOMPARE(texts.text(Figure::BodySurfaceArea), u"1.69"_s);
}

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
    QVERIFY(r.cockcroftGault && r.cockcroftGaultJaffe);
    CLCR_COMPARE_EXACT(r.cockcroftGault->estimate, estimate);
    CLCR_COMPARE_EXACT(r.cockcroftGault->divisor, 57.600000858306885);
    CLCR_COMPARE_EXACT(r.cockcroftGaultJaffe->estimate, jaffeEstimate);
    // 0.8 + 0.2 is the creatinine of "1.0" typed into the main page.
    CLCR_COMPARE_EXACT(r.cockcroftGaultJaffe->divisor, 72.0);
    QCOMPARE(jaffeCreatinine(StringVal(u"0.7")), float(0.9));
}

void EgfrTest::resultsWithoutTheirInputsAreEmpty()
{
    // Cystatin C alone, with height and weight: no eGFRcreat, no mean, no Cockcroft-Gault.
    const Calculated withBody = shown(entries(u"60"_s, Sex::Male, {}, u"1.0"_s, u"170"_s, u"60"_s));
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
    const Calculated texts = shown(entries(u"60"_s, Sex::Male, u"0.8"_s, u"1.0"_s));
    QCOMPARE(texts.text(Figure::BodySurfaceArea), QString());
    QCOMPARE(texts.text(Figure::EgfrCreatinineMlPerMin), QString());
    QCOMPARE(texts.text(Figure::EgfrCystatinCMlPerMin), QString());
    QCOMPARE(texts.text(Figure::EgfrMeanMlPerMin), QString());
    QCOMPARE(texts.text(Figure::CockcroftGaultMlPerMin), QString());
    QCOMPARE(texts.text(Figure::EgfrMean), u"75.1"_s);
}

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
    const QString noEstimate = u"入力値を確認して下さい"_s;

    // clang-format off
    QTest::newRow("everything empty")              << u""_s << u""_s << u""_s << u""_s << u""_s << age << ageEmpty;
    QTest::newRow("age empty, the rest valid")     << u""_s << u"0.8"_s << u"1.0"_s << u"170"_s << u"60"_s << age << ageEmpty;
    QTest::newRow("age 0")                         << u"0"_s << u"0.8"_s << u""_s << u""_s << u""_s << age << ageInvalid;
    QTest::newRow("age -3")                        << u"-3"_s << u"0.8"_s << u""_s << u""_s << u""_s << age << ageInvalid;
    QTest::newRow("age of blanks")                 << u"  "_s << u"0.8"_s << u""_s << u""_s << u""_s << age << ageInvalid;
    QTest::newRow("age with trailing text")        << u"60歳"_s << u"0.8"_s << u""_s << u""_s << u""_s << age << ageInvalid;
    QTest::newRow("age 17.9")                      << u"17.9"_s << u"0.8"_s << u""_s << u""_s << u""_s << age << under18;
    QTest::newRow("age under 18 before no lab")    << u"12"_s << u""_s << u""_s << u""_s << u""_s << age << under18;
    QTest::newRow("neither creatinine nor cys")    << u"60"_s << u""_s << u""_s << u"170"_s << u"60"_s << scr << noLab;
    QTest::newRow("creatinine 0")                  << u"60"_s << u"0"_s << u"1.0"_s << u""_s << u""_s << scr << scrInvalid;
    QTest::newRow("creatinine with trailing text") << u"60"_s << u"0.8mg"_s << u""_s << u""_s << u""_s << scr << scrInvalid;
    QTest::newRow("creatinine too small for single") << u"60"_s << u"1e-50"_s << u""_s << u""_s << u""_s << scr << scrInvalid;
    QTest::newRow("creatinine before cystatin C")  << u"60"_s << u"."_s << u"x"_s << u""_s << u""_s << scr << scrInvalid;
    QTest::newRow("cystatin C 0")                  << u"60"_s << u""_s << u"0"_s << u""_s << u""_s << cys << cysInvalid;
    QTest::newRow("cystatin C two numbers")        << u"60"_s << u"0.8"_s << u"1.0 1.1"_s << u""_s << u""_s << cys << cysInvalid;
    QTest::newRow("cystatin C before the pair")    << u"60"_s << u"0.8"_s << u"-1"_s << u"170"_s << u""_s << cys << cysInvalid;
    QTest::newRow("height without weight")         << u"60"_s << u"0.8"_s << u""_s << u"170"_s << u""_s << bw << pair;
    QTest::newRow("weight without height: Cockcroft-Gault") << u"60"_s << u"0.8"_s << u""_s << u""_s << u"60"_s << EgfrEntry() << QString();
    QTest::newRow("eGFRcys below 0")               << u"60"_s << u""_s << u"10"_s << u""_s << u""_s << cys << noEstimate;
    QTest::newRow("eGFRcys below 0 beside eGFRcreat") << u"60"_s << u"0.8"_s << u"12"_s << u""_s << u""_s << cys << noEstimate;
    QTest::newRow("Cockcroft-Gault past age 140")  << u"150"_s << u"0.8"_s << u""_s << u""_s << u"60"_s << age << noEstimate;
    QTest::newRow("age 150 without a weight")      << u"150"_s << u"0.8"_s << u""_s << u""_s << u""_s << EgfrEntry() << QString();
    QTest::newRow("creatinine behind an override") << u"60"_s << u"\u202E8.0"_s << u""_s << u""_s << u""_s << scr << scrInvalid;
    QTest::newRow("invalid height without weight") << u"60"_s << u"0.8"_s << u""_s << u"0"_s << u""_s << bw << pair;
    QTest::newRow("height 0")                      << u"60"_s << u"0.8"_s << u""_s << u"0"_s << u"60"_s << ht << htInvalid;
    QTest::newRow("height before weight")          << u"60"_s << u"0.8"_s << u""_s << u"abc"_s << u"0"_s << ht << htInvalid;
    QTest::newRow("weight 0")                      << u"60"_s << u"0.8"_s << u""_s << u"170"_s << u"0"_s << bw << bwInvalid;
    QTest::newRow("weight with trailing text")     << u"60"_s << u"0.8"_s << u""_s << u"170"_s << u"60kg"_s << bw << bwInvalid;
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
    clcr::test::compareChecks(checkEgfr(given), evaluateEgfr(given), entry, message);
}

void EgfrTest::notFiniteIsNeverShown()
{
    // A weight near the single limit over a creatinine near 0: the Cockcroft-Gault estimate
    // overflows single precision.
    const auto result =
        evaluateEgfr(entries(u"60"_s, Sex::Male, u"1e-40"_s, {}, u"170"_s, u"3e38"_s));
    QVERIFY(std::holds_alternative<FormFailure<EgfrEntry>>(result));
    QCOMPARE(std::get<FormFailure<EgfrEntry>>(result).entry, EgfrEntry::Creatinine);
    QCOMPARE(std::get<FormFailure<EgfrEntry>>(result).message, noEstimateMessage);
}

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
    // clang-format off
    QTest::newRow("none")                     << u"60"_s << u"0.8"_s << u"1.0"_s << u"170"_s << u"60"_s << L{};
    QTest::newRow("age 120")                  << u"120"_s << u"0.8"_s << u""_s << u""_s << u""_s << L{};
    QTest::newRow("age 121")                  << u"121"_s << u"0.8"_s << u""_s << u""_s << u""_s << L{over120};
    QTest::newRow("cystatin C 10.1, young")   << u"18"_s << u""_s << u"10.1"_s << u""_s << u""_s << L{cystatin};
    QTest::newRow("creatinine in µmol/L")     << u"60"_s << u"80"_s << u""_s << u""_s << u""_s
        << L{u"注意：血清Cr値が20 mg/dLを超えています（µmol/Lの値ではありませんか）"_s};
    QTest::newRow("height in metres")         << u"60"_s << u"0.8"_s << u""_s << u"1.6"_s << u"60"_s
        << L{u"注意：身長が30〜230 cmの範囲にありません（cmで入力して下さい）"_s,
             u"注意：身長と体重の組み合わせを確認して下さい（BMI 234375.0）"_s};
    QTest::newRow("weight alone, no BMI")     << u"60"_s << u"0.8"_s << u""_s << u""_s << u"301"_s
        << L{u"注意：体重が300 kgを超えています"_s};
    // eGFRcreat shows 76.5; eGFRcys shows 53.6 (0.7007 of it), 53.1 (0.694), 99.4 (1.2993), 99.6
    // (1.302).
    QTest::newRow("cystatin C 1.32: within 30 %")  << u"60"_s << u"0.8"_s << u"1.32"_s << u""_s << u""_s << L{};
    QTest::newRow("cystatin C 1.33: eGFRcys lower") << u"60"_s << u"0.8"_s << u"1.33"_s << u""_s << u""_s << L{markers};
    QTest::newRow("cystatin C 0.765: within 30 %") << u"60"_s << u"0.8"_s << u"0.765"_s << u""_s << u""_s << L{};
    QTest::newRow("cystatin C 0.764: eGFRcys higher") << u"60"_s << u"0.8"_s << u"0.764"_s << u""_s << u""_s << L{markers};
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

    const Calculated calculated =
        shown(entries(age, Sex::Male, creatinine, cystatinC, height, weight));
    QCOMPARE(calculated.warnings, warnings);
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

    const Calculated calculated = shown(entries(u"60"_s, Sex::Male, creatinine, cystatinC));
    QVERIFY(recordText(calculated.record, {}).contains(u"\nGFR区分 "_s + line + u'\n'));
    // The field shows the category alone.
    QCOMPARE(calculated.text(Figure::GfrCategory), line.left(line.indexOf(u'（')));
}

QTEST_GUILESS_MAIN(EgfrTest)
#include "tst_egfr.moc"
