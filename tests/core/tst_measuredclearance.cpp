/*
 * Tests the measured creatinine clearance at two levels: the bare arithmetic on numbers, and the
 * form that takes typed texts. For the form, entries turns a list of texts into the entry type,
 * computed runs the calculation and insists on a result, and texts reads the figures back in a
 * fixed order. Rows that must fail go through entries alone, because computed ends the program on
 * a failed check. The record is tested last, from entries and result together.
 */
#include "Exact.h"
#include "FormChecks.h"

#include "core/MeasuredClearance.h"
#include "core/MeasuredClearanceForm.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The entry column of checks_data carries this type. The other columns hold texts and lists, which
// Qt knows already.
Q_DECLARE_METATYPE(MeasuredClearanceEntry)

namespace {

using E = MeasuredClearanceEntry;

// The entries in the window's order: urine creatinine, urine volume, hours, serum creatinine,
// height, weight.
using Typed = QStringList;

// Fills by position, text i into the entry numbered i. A shorter list leaves the rest untouched,
// which the rows use for a missing height and weight; a list longer than the enumeration must not
// be given.
MeasuredClearanceEntries entries(const Typed& typed)
{
    MeasuredClearanceEntries given;
    for (qsizetype i = 0; i < typed.size(); ++i)
        given[E(i)] = typed[i];
    return given;
}

// For rows whose entries must pass; those that must fail belong in checks_data.
FormResult computed(const Typed& typed)
{
    const auto outcome = computeMeasuredClearance(entries(typed));
    // qFatal ends the whole test program, not just the row, so the get below is reached only with
    // a FormResult.
    if (!std::holds_alternative<FormResult>(outcome))
        qFatal("the entries fail a check");
    return std::get<FormResult>(outcome);
}

// The figures in the order of the record.
constexpr std::array<Figure, 6> recordedFigures{
    Figure::MeasuredClearanceMlPerMin,       Figure::BodySurfaceArea,
    Figure::MeasuredClearancePerStandardBsa, Figure::GfrFromMeasuredClearance,
    Figure::CreatinineExcretionPerDay,       Figure::CreatinineExcretionPerKgPerDay,
};

// Asks for the figures by name, so one that the result lacks leaves an empty text in its place and
// the later ones keep their positions. The rows expect {} there.
QStringList texts(const FormResult& result)
{
    QStringList all;
    for (const Figure figure : recordedFigures)
        all << result.text(figure);
    return all;
}

} // namespace

// The clearance of a timed urine collection, its checks, its warnings and its record, against
// values computed apart from this program with the same double operations.
class MeasuredClearanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedValues();
    void figures_data();
    void figures();
    void checks_data();
    void checks();
    void warnings_data();
    void warnings();
    void recordListsEntriesFiguresAndWarnings();
};

void MeasuredClearanceTest::workedValues()
{
    // 85.3 mg/dL in 1230 mL over 24 hours, serum 0.92 mg/dL.
    const MeasuredClearance day = measuredClearance(85.3, 1230.0, 24.0, 0.92);
    // 85.3 × 1230 ÷ (0.92 × 1440 minutes) = 104919 ÷ 1324.8. The expected values carry the full
    // digits of a double, so even a reordered calculation can differ in the last one.
    CLCR_COMPARE_EXACT(day.mlPerMin, 79.19610507246375);
    // 85.3 mg/dL × 12.3 dL: the volume in mL must be divided by 100 to match the concentration.
    CLCR_COMPARE_EXACT(day.creatinineExcretionPerDay, 1049.19);
    CLCR_COMPARE_EXACT(day.urineVolumePerDay, 1230.0);
    // 158 cm, 52.5 kg: the Du Bois area 1.5186595154711788 m².
    CLCR_COMPARE_EXACT(perStandardBodySurface(day.mlPerMin, 1.5186595154711788), 90.21723459379494);

    // Twelve hours count twice towards the day.
    const MeasuredClearance half = measuredClearance(120.0, 800.0, 12.0, 1.5);
    // 120 × 800 ÷ (1.5 × 720) = 88.89. The clearance is already a rate per minute, so unlike the
    // two daily amounts below it is not doubled.
    CLCR_COMPARE_EXACT(half.mlPerMin, 88.88888888888889);
    CLCR_COMPARE_EXACT(half.creatinineExcretionPerDay, 1920.0);
    CLCR_COMPARE_EXACT(half.urineVolumePerDay, 1600.0);
}

// The six texts follow recordedFigures: clearance, body surface, clearance per 1.73 m², GFR,
// excretion per day and excretion per kg.
void MeasuredClearanceTest::figures_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("figures");

    // clang-format off
    QTest::newRow("with height and weight") << Typed{u"85.3"_s, u"1230"_s, u"24"_s, u"0.92"_s, u"158"_s, u"52.5"_s}
        << QStringList{u"79.2"_s, u"1.52"_s, u"90.2"_s, u"56.6"_s, u"1049"_s, u"20.0"_s};
    // 150000 ÷ 1440 = 104.17, × 0.715 = 74.5 for the GFR, and 1500 mg ÷ 60 kg = 25.0.
    QTest::newRow("100 × 1500 / (1.0 × 1440)") << Typed{u"100"_s, u"1500"_s, u"24"_s, u"1.0"_s, u"170"_s, u"60"_s}
        << QStringList{u"104.2"_s, u"1.69"_s, u"106.3"_s, u"74.5"_s, u"1500"_s, u"25.0"_s};
    // The weight alone gives the excretion per kg, but no area.
    QTest::newRow("weight alone, 12 hours") << Typed{u"120"_s, u"800"_s, u"12"_s, u"1.5"_s, {}, u"70"_s}
        << QStringList{u"88.9"_s, {}, {}, u"63.6"_s, u"1920"_s, u"27.4"_s};
    // The GFR needs no body measure: 88.89 × 0.715 = 63.6. Without a weight the excretion per kg
    // is missing as well.
    QTest::newRow("no body")                << Typed{u"120"_s, u"800"_s, u"12"_s, u"1.5"_s}
        << QStringList{u"88.9"_s, {}, {}, u"63.6"_s, u"1920"_s, {}};
    // The last number has an ordinary point between full-width digits, so both widths may occur in
    // one number.
    QTest::newRow("full-width digits")      << Typed{u"１２０"_s, u"８００"_s, u"１２"_s, u"１.５"_s}
        << QStringList{u"88.9"_s, {}, {}, u"63.6"_s, u"1920"_s, {}};
    // clang-format on
}

void MeasuredClearanceTest::figures()
{
    QFETCH(Typed, typed);
    QFETCH(QStringList, figures);
    QCOMPARE(texts(computed(typed)), figures);
}

// The entries are judged one after another, each for emptiness and value, before the next is
// looked at. This differs from the forms in tst_forms.cpp, where emptiness is settled first for
// the whole form.
void MeasuredClearanceTest::checks_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<MeasuredClearanceEntry>("entry");
    QTest::addColumn<QString>("message");

    const QString urineEmpty = u"尿中Cr値を入力して下さい"_s;
    const QString urineInvalid = u"尿中Cr値を正しく入力して下さい"_s;
    const QString volumeEmpty = u"尿量を入力して下さい"_s;
    const QString volumeInvalid = u"尿量を正しく入力して下さい"_s;
    const QString hoursEmpty = u"蓄尿時間を入力して下さい"_s;
    const QString hoursInvalid = u"蓄尿時間を正しく入力して下さい"_s;
    const QString hoursRange = u"1〜48時間の蓄尿時間を入力して下さい"_s;
    const QString scrEmpty = u"血清クレアチニン値を入力して下さい"_s;
    const QString scrInvalid = u"血清Cr値を正しく入力して下さい"_s;
    const QString pair = u"身長と体重を両方入力して下さい"_s;
    const QString htInvalid = u"身長を正しく入力して下さい"_s;
    const QString bwInvalid = u"体重を正しく入力して下さい"_s;
    const QString body = u"身長と体重を確認して下さい"_s;
    const QString noEstimate = u"入力値を確認して下さい"_s;
    // Stands for entries that pass. Such rows put E(), the value 0, in the entry column only to
    // fill it.
    const QString none;

    // urine creatinine, urine volume, hours, serum creatinine, height, weight
    // clang-format off
    QTest::newRow("everything empty")            << Typed{} << E::UrineCreatinine << urineEmpty;
    QTest::newRow("urine creatinine of blanks")  << Typed{u"  "_s, u"1500"_s, u"24"_s, u"1.0"_s} << E::UrineCreatinine << urineInvalid;
    QTest::newRow("urine creatinine 0")          << Typed{u"0"_s, u"1500"_s, u"24"_s, u"1.0"_s} << E::UrineCreatinine << urineInvalid;
    QTest::newRow("urine creatinine with a unit") << Typed{u"100mg"_s, u"1500"_s, u"24"_s, u"1.0"_s} << E::UrineCreatinine << urineInvalid;
    // The volume and the entries after it are empty, yet the wrong first value is what gets
    // reported.
    QTest::newRow("urine creatinine before volume") << Typed{u"-1"_s} << E::UrineCreatinine << urineInvalid;
    QTest::newRow("volume empty")                << Typed{u"100"_s, {}, u"24"_s, u"1.0"_s} << E::UrineVolume << volumeEmpty;
    QTest::newRow("volume -1500")                << Typed{u"100"_s, u"-1500"_s, u"24"_s, u"1.0"_s} << E::UrineVolume << volumeInvalid;
    QTest::newRow("volume a lone point")         << Typed{u"100"_s, u"."_s, u"24"_s, u"1.0"_s} << E::UrineVolume << volumeInvalid;
    QTest::newRow("hours empty")                 << Typed{u"100"_s, u"1500"_s, {}, u"1.0"_s} << E::CollectionHours << hoursEmpty;
    QTest::newRow("hours 0")                     << Typed{u"100"_s, u"1500"_s, u"0"_s, u"1.0"_s} << E::CollectionHours << hoursInvalid;
    // 0.9 is a proper number outside 1 to 48 hours and has the range message; 0 in the row above
    // is no valid duration at all and has the other.
    QTest::newRow("hours 0.9")                   << Typed{u"100"_s, u"1500"_s, u"0.9"_s, u"1.0"_s} << E::CollectionHours << hoursRange;
    // The limit itself is allowed. 60 mL in 60 minutes at 100 to 1.0 gives 100 mL/min, so nothing
    // else fails.
    QTest::newRow("hours 1")                     << Typed{u"100"_s, u"60"_s, u"1"_s, u"1.0"_s} << E() << none;
    QTest::newRow("hours 48")                    << Typed{u"100"_s, u"3000"_s, u"48"_s, u"1.0"_s} << E() << none;
    QTest::newRow("hours 48.1")                  << Typed{u"100"_s, u"3000"_s, u"48.1"_s, u"1.0"_s} << E::CollectionHours << hoursRange;
    QTest::newRow("hours before the serum")      << Typed{u"100"_s, u"1500"_s, u"72"_s} << E::CollectionHours << hoursRange;
    QTest::newRow("serum creatinine empty")      << Typed{u"100"_s, u"1500"_s, u"24"_s} << E::Creatinine << scrEmpty;
    QTest::newRow("serum creatinine 0")          << Typed{u"100"_s, u"1500"_s, u"24"_s, u"0"_s} << E::Creatinine << scrInvalid;
    // A height is of no use alone, so the missing weight is named. A weight alone passes below, as
    // the excretion per kg needs no height.
    QTest::newRow("height without weight")       << Typed{u"100"_s, u"1500"_s, u"24"_s, u"1.0"_s, u"170"_s} << E::Weight << pair;
    QTest::newRow("height 0")                    << Typed{u"100"_s, u"1500"_s, u"24"_s, u"1.0"_s, u"0"_s, u"60"_s} << E::Height << htInvalid;
    QTest::newRow("weight x")                    << Typed{u"100"_s, u"1500"_s, u"24"_s, u"1.0"_s, {}, u"x"_s} << E::Weight << bwInvalid;
    // 1.7 is a valid number; the refusal comes from the height and weight taken together, hence
    // the message naming both.
    QTest::newRow("height in metres")            << Typed{u"100"_s, u"1500"_s, u"24"_s, u"1.0"_s, u"1.7"_s, u"60"_s} << E::Height << body;
    QTest::newRow("weight alone")                << Typed{u"100"_s, u"1500"_s, u"24"_s, u"1.0"_s, {}, u"60"_s} << E() << none;
    // Past what a field shows: the longest entry is the likeliest slip.
    // Urine and serum creatinine swapped: 0.04 mL/min, shown as 0.0.
    QTest::newRow("creatinines swapped: shows 0.0") << Typed{u"0.92"_s, u"1230"_s, u"24"_s, u"85.3"_s} << E::Creatinine << noEstimate;
    // 150000 ÷ (1440 × 1e-30) is about 1e32, too long to show. 1e-30 has five characters, more
    // than the other entries.
    QTest::newRow("serum creatinine 1e-30")      << Typed{u"100"_s, u"1500"_s, u"24"_s, u"1e-30"_s} << E::Creatinine << noEstimate;
    QTest::newRow("a clearance too long to read") << Typed{u"100"_s, u"1500000"_s, u"24"_s, u"0.01"_s} << E::UrineVolume << noEstimate;
    // clang-format on
}

void MeasuredClearanceTest::checks()
{
    QFETCH(Typed, typed);
    QFETCH(MeasuredClearanceEntry, entry);
    QFETCH(QString, message);
    const MeasuredClearanceEntries given = entries(typed);
    // The check alone and the full computation get the same entries, so one row holds both to the
    // same entry and message.
    clcr::test::compareChecks(checkMeasuredClearance(given), computeMeasuredClearance(given), entry,
                              message);
}

void MeasuredClearanceTest::warnings_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("warnings");
    using L = QStringList;

    const QString volume =
        u"注意：1日尿量が400〜5000 mLの範囲にありません（蓄尿の不足・過剰はありませんか）"_s;
    const QString excretion =
        u"注意：尿中Cr排泄量が10〜30 mg/kg/日の範囲にありません（蓄尿が不完全ではありませんか）"_s;
    // Measured, not estimated.
    const QString high = u"注意：実測CCrが200を超えています（入力値と単位を確認して下さい）"_s;
    const QString highCr =
        u"注意：血清Cr値が20 mg/dLを超えています（μmol/Lの値ではありませんか）"_s;
    // The limits from both sides: a limit itself raises none. The volume is counted per day.
    // clang-format off
    QTest::newRow("none")                  << Typed{u"100"_s, u"1500"_s, u"24"_s, u"1.0"_s, u"170"_s, u"60"_s} << L{};
    // Serum creatinine 0.5 gives 55.6 mL/min, far from the clearance limit, and without a weight
    // no excretion per kg is judged, so only the volume counts.
    QTest::newRow("400 mL a day")          << Typed{u"100"_s, u"400"_s, u"24"_s, u"0.5"_s} << L{};
    QTest::newRow("399 mL a day")          << Typed{u"100"_s, u"399"_s, u"24"_s, u"0.5"_s} << L{volume};
    QTest::newRow("5000 mL a day")         << Typed{u"20"_s, u"5000"_s, u"24"_s, u"1.0"_s} << L{};
    QTest::newRow("5001 mL a day")         << Typed{u"20"_s, u"5001"_s, u"24"_s, u"1.0"_s} << L{volume};
    // 250 mL in 12 hours is 500 mL a day and passes, though 250 itself lies below 400. The 199 mL
    // of the next row make 398.
    QTest::newRow("250 mL in 12 hours")    << Typed{u"100"_s, u"250"_s, u"12"_s, u"0.5"_s} << L{};
    QTest::newRow("199 mL in 12 hours")    << Typed{u"100"_s, u"199"_s, u"12"_s, u"0.5"_s} << L{volume};
    // 60 kg: 600 and 1800 mg a day are the limits; shown to one decimal.
    QTest::newRow("10.0 mg/kg")            << Typed{u"50"_s, u"1200"_s, u"24"_s, u"1.0"_s, {}, u"60"_s} << L{};
    // 50 mg/dL × 11.88 dL = 594 mg, and ÷ 60 kg = 9.9. The 1200 mL of the row above give exactly
    // 10.0.
    QTest::newRow("9.9 mg/kg")             << Typed{u"50"_s, u"1188"_s, u"24"_s, u"1.0"_s, {}, u"60"_s} << L{excretion};
    QTest::newRow("30.0 mg/kg")            << Typed{u"120"_s, u"1500"_s, u"24"_s, u"1.0"_s, {}, u"60"_s} << L{};
    QTest::newRow("30.1 mg/kg")            << Typed{u"120"_s, u"1505"_s, u"24"_s, u"1.0"_s, {}, u"60"_s} << L{excretion};
    QTest::newRow("no weight, no excretion warning") << Typed{u"50"_s, u"1188"_s, u"24"_s, u"1.0"_s} << L{};
    // 300 mL hold 300 mg, or 5.0 mg/kg, so both limits are broken; the volume's warning comes
    // first.
    QTest::newRow("a missed collection")   << Typed{u"100"_s, u"300"_s, u"24"_s, u"1.0"_s, {}, u"60"_s} << L{volume, excretion};
    // The serum creatinine in μmol/L: the clearance is then far too low, not too high.
    QTest::newRow("serum creatinine 88")   << Typed{u"100"_s, u"1500"_s, u"24"_s, u"88"_s} << L{highCr};
    // 300000 ÷ (0.5 × 1440) = 416.7. Without height and weight the plain clearance is what raises
    // it.
    QTest::newRow("clearance above 200")   << Typed{u"200"_s, u"1500"_s, u"24"_s, u"0.5"_s} << L{high};
    // 173.6 mL/min of a child of 0.9 m²: above 200 per 1.73 m² alone.
    QTest::newRow("above 200 per 1.73 m²") << Typed{u"100"_s, u"1500"_s, u"24"_s, u"0.6"_s, u"120"_s, u"25"_s} << L{excretion, high};
    // 19.4 ÷ 1.4² = 9.898, shown as 9.9. A day's 1500 mg for 19.4 kg is 77.3 mg/kg, which adds the
    // excretion's warning.
    QTest::newRow("BMI 9.9")               << Typed{u"100"_s, u"1500"_s, u"24"_s, u"1.0"_s, u"140"_s, u"19.4"_s}
        << L{excretion, u"注意：身長と体重の組み合わせを確認して下さい（BMI 9.9）"_s};
    // clang-format on
}

void MeasuredClearanceTest::warnings()
{
    QFETCH(Typed, typed);
    QFETCH(QStringList, warnings);
    QCOMPARE(computed(typed).warnings, warnings);
}

void MeasuredClearanceTest::recordListsEntriesFiguresAndWarnings()
{
    // The blank before 85.3 is in the record's entries alone; the expected line without it shows
    // that the record drops it.
    const MeasuredClearanceEntries given =
        entries({u" 85.3"_s, u"1230"_s, u"24"_s, u"0.92"_s, u"158"_s, u"52.5"_s});
    FormResult result = computed({u"85.3"_s, u"1230"_s, u"24"_s, u"0.92"_s, u"158"_s, u"52.5"_s});
    QCOMPARE(recordText(measuredClearanceRecord(given, result)),
             u"実測CCr（蓄尿）\n"
             u"尿中Cr値 85.3 mg/dL、尿量 1230 mL、蓄尿時間 24 時間、血清Cr値 0.92 mg/dL、"
             u"身長 158 cm、体重 52.5 kg\n"
             u"実測CCr 79.2 mL/min\n"
             u"体表面積 1.52 m²\n"
             u"実測CCr (体表面積補正) 90.2 mL/min/1.73 m²\n"
             u"GFR推定値 (0.715 × 実測CCr、CKD診療ガイド2012) 56.6 mL/min\n"
             u"1日尿中Cr排泄量 1049 mg/日\n"
             u"1日尿中Cr排泄量 (体重あたり) 20.0 mg/kg/日\n"_s);

    // No height and weight here, and 300 mL a day, so the record must leave figures out and end
    // with a warning.
    const FormResult missed = computed({u"100"_s, u"300"_s, u"24"_s, u"1.0"_s});
    const QString text = recordText(
        measuredClearanceRecord(entries({u"100"_s, u"300"_s, u"24"_s, u"1.0"_s}), missed));
    // The leading line feed holds the warning to a line of its own, and endsWith to the last
    // place.
    QVERIFY(text.endsWith(
        u"\n注意：1日尿量が400〜5000 mLの範囲にありません（蓄尿の不足・過剰はありませんか）\n"_s));
    // The word is part of two labels, the area and the clearance corrected for it, so one search
    // shows that neither line is present.
    QVERIFY(!text.contains(u"体表面積"_s));
}

// The tests run without an application object, so computing and recording must not depend on one.
QTEST_APPLESS_MAIN(MeasuredClearanceTest)
#include "tst_measuredclearance.moc"
