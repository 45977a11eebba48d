/*
 * Runs four creatinine clearance forms from typed text to displayed text and compares the outcome
 * with fixed expectations. A data row names an equation and its texts; evaluate fills that form's
 * own entries type, and calculate computes the form and flattens the result into one Outcome, so
 * the test methods need not know the differing types. Texts are given by position, so their order
 * must follow the form's entry enumeration. A failed check yields an entry number and a message; a
 * computed form yields figures, warnings and record lines.
 */
#include "core/CockcroftGaultForm.h"
#include "core/EgfrForm.h"
#include "core/JelliffeForm.h"
#include "core/PaediatricForm.h"
#include "core/SanakaForm.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Selects the branch in evaluate. A further form needs a value here and a case there that builds
// its entries type.
enum class Equation { CockcroftGault, Jelliffe, Sanaka, Paediatric };

// What a form came to, whatever its entries: the failed entry's number and the message, or the
// figures shown and the record's lines.
struct Outcome {
    // Stays -1 when no check fails. Entry numbers start at 0, so a failure at the first entry can
    // be told from a success.
    int entry = -1;
    QString message;
    // In the form's own order: mL/min, then L/hr, and for Jelliffe the value for 70 kg as a third.
    QStringList figures;
    QStringList warnings;
    QStringList record;
};

// What the form computes from the entries, with the record it makes of that.
template <class Entries> Outcome calculate(const Form<Entries>& form, const Entries& entries)
{
    using Entry = typename Entries::Entry;
    // Held by value here, so that the failure pointer and the reference taken from it below stay
    // valid until the return.
    const FormOutcome<Entry> outcome = form.compute(entries);
    // The entry becomes a plain number, which lets forms with different entry enumerations share
    // one column of expected entries. No record is made, as there is no result to make it from.
    if (const auto* failure = std::get_if<FormFailure<Entry>>(&outcome))
        return {int(failure->entry), failure->message.toString(), {}, {}, {}};
    // Reached only when the outcome holds no failure; get would throw if it held anything but a
    // FormResult.
    const FormResult& computed = std::get<FormResult>(outcome);
    Outcome result;
    for (const FigureValue& figure : computed.figures)
        result.figures << figureText(figure);
    result.warnings = computed.warnings;
    // The same entries and result go in as gave the figures, so a row's record and figures
    // describe one calculation.
    result.record = recordText(form.record(entries, computed)).split(u'\n');
    // The empty text after the last line end.
    result.record.removeLast();
    return result;
}

// The form's entries, in the order of its entry enumeration, with the sex and (for Cockcroft &
// Gault) the factor for women as its list shows it.
Outcome evaluate(Equation form, const QStringList& texts, Sex sex = Sex::Male,
                 const QString& femaleFactor = u"0.85"_s)
{
    // The second argument is there for its type alone; its value is unused. Text i goes to the
    // enumerator numbered i, so 60, 50 and 0.8 become age, weight and creatinine in an adult form,
    // but weight, albumin and creatinine in Sanaka. A row must not hold more texts than the form
    // has entries.
    const auto fill = [&texts](auto& entries, auto firstEntry) {
        using Entry = decltype(firstEntry);
        for (qsizetype i = 0; i < texts.size(); ++i)
            entries[Entry(i)] = texts[i];
    };
    // There is no default, so a compiler that checks enumerations can report an Equation left out
    // here.
    switch (form) {
    case Equation::CockcroftGault: {
        CockcroftGaultEntries entries;
        fill(entries, AdultEntry{});
        entries.sex = sex;
        // Passed on as text and read for a woman only: the rows for a man give the same figures
        // with 0.85, 0.80 or a null string.
        entries.femaleFactor = femaleFactor;
        return calculate(cockcroftGaultForm, entries);
    }
    case Equation::Jelliffe: {
        AdultEntries entries;
        fill(entries, AdultEntry{});
        entries.sex = sex;
        return calculate(jelliffeForm, entries);
    }
    case Equation::Sanaka: {
        SanakaEntries entries;
        fill(entries, SanakaEntry{});
        entries.sex = sex;
        return calculate(sanakaForm, entries);
    }
    case Equation::Paediatric: {
        PaediatricEntries entries;
        fill(entries, PaediatricEntry{});
        // The sex argument is not handed on, so the sex column of a paediatric row has no effect.
        return calculate(paediatricForm, entries);
    }
    }
    // Reached only for a value outside the enumeration. The empty Outcome has neither message nor
    // figures, which checks, workedValues and warnings each reject.
    return {};
}

// Messages are compared whole, so a new wording in a form must be made here too. Empty and invalid
// entries have different texts, which lets a row show which of the two checks fired.
const QString ageEmpty = u"年令を入力して下さい"_s;
const QString ageInvalid = u"年令を正しく入力して下さい"_s;
const QString weightEmpty = u"体重を入力して下さい"_s;
const QString weightInvalid = u"体重を正しく入力して下さい"_s;
const QString creatinineEmpty = u"血清クレアチニン値を入力して下さい"_s;
const QString creatinineInvalid = u"血清Cr値を正しく入力して下さい"_s;
// Albumin has one message for both cases: the rows with an empty albumin and with albumin 0 expect
// the same text.
const QString albumin = u"血清アルブミン値を入力して下さい"_s;
const QString heightEmpty = u"身長を入力して下さい"_s;
const QString heightInvalid = u"身長を正しく入力して下さい"_s;
// Expected when the entries pass their own checks but the estimate cannot be shown: it is not
// above 0, would show as 0.0, or is too large.
const QString noEstimate = u"入力値を確認して下さい"_s;

// Written out in digits: near the largest single, and a positive value that narrows to a
// single's smallest.
const QString huge = u"3"_s + QString(38, u'0');
// This is 1e-44. The smallest positive single is about 1.4e-45, so the value stays above 0 and
// passes the check that 1e-50 fails; only the quotient then grows too large.
const QString tiny = u"0."_s + QString(43, u'0') + u"1"_s;

} // namespace

// The data columns carry these types as metatypes. The macro must stand at global scope, hence
// after the anonymous namespace is closed.
Q_DECLARE_METATYPE(Equation)
Q_DECLARE_METATYPE(Sex)

// The four clearance equations as forms, without a window: their checks in order, their worked
// values and their records.
class FormsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the slot with the _data suffix first to fill the table, then the test of the
    // same name once for each row. The two names must be changed together.
    void checks_data();
    void checks();
    void workedValues_data();
    void workedValues();
    void records_data();
    void records();
    void warnings_data();
    void warnings();
};

// A row names the one check that must win. Rows with several faults fix the order: emptiness of
// the entries first, then their values, then the estimate.
void FormsTest::checks_data()
{
    // A streamed value must have exactly the type of its column, hence the L around the lists and
    // plain integers for the entry.
    QTest::addColumn<Equation>("form");
    QTest::addColumn<QStringList>("texts");
    // The entry it fails at, by its number in the form's entries.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("message");

    constexpr auto cg = Equation::CockcroftGault;
    constexpr auto jf = Equation::Jelliffe;
    constexpr auto snk = Equation::Sanaka;
    constexpr auto kid = Equation::Paediatric;
    using L = QStringList;
    // Cockcroft & Gault and Jelliffe: age, weight, creatinine.
    // clang-format off
    QTest::newRow("cg all empty")                 << cg << L{u""_s, u""_s, u""_s}        << 0 << ageEmpty;
    QTest::newRow("cg weight empty")              << cg << L{u"60"_s, u""_s, u"0.8"_s}   << 1 << weightEmpty;
    // Age 0 is invalid too, but the missing creatinine is reported: no value is judged until the
    // entries have been looked at for emptiness.
    QTest::newRow("cg emptiness before values")   << cg << L{u"0"_s, u"50"_s, u""_s}     << 2 << creatinineEmpty;
    QTest::newRow("cg age zero")                  << cg << L{u"0"_s, u"50"_s, u"0.8"_s}  << 0 << ageInvalid;
    QTest::newRow("cg age negative")              << cg << L{u"-3"_s, u"50"_s, u"0.8"_s} << 0 << ageInvalid;
    // Blanks are not an empty entry but something typed that is no number. The lone zero-width
    // space below does count as empty.
    QTest::newRow("cg weight of blanks")          << cg << L{u"60"_s, u"  "_s, u"0.8"_s} << 1 << weightInvalid;
    QTest::newRow("cg creatinine initial word")   << cg << L{u"60"_s, u"50"_s, u"SrCr"_s} << 2 << creatinineInvalid;
    QTest::newRow("cg creatinine two numbers")    << cg << L{u"60"_s, u"50"_s, u"0.8 1"_s} << 2 << creatinineInvalid;
    QTest::newRow("cg creatinine decimal comma")  << cg << L{u"60"_s, u"50"_s, u"0,8"_s} << 2 << creatinineInvalid;
    // 1e-50 is positive as a double but narrows to 0 in single precision, so it is refused like a
    // typed 0.
    QTest::newRow("cg zero in single precision")  << cg << L{u"60"_s, u"50"_s, u"1e-50"_s} << 2 << creatinineInvalid;
    QTest::newRow("cg only invisible characters") << cg << L{u"60"_s, u"50"_s, u"\u200B"_s} << 2 << creatinineEmpty;
    // Each entry is finite and positive, yet 80 × 3e38 ÷ (72 × 1e-44) exceeds the largest single,
    // about 3.4e38. The failure points at the creatinine.
    QTest::newRow("cg estimate beyond single")    << cg << L{u"60"_s, huge, tiny}        << 2 << noEstimate;
    // An age of 3e38 makes 140 − age hugely negative. The age is named, although the weight is the
    // same text.
    QTest::newRow("cg estimate below 0")          << cg << L{huge, huge, u"1"_s}         << 0 << noEstimate;
    QTest::newRow("cg age 140: a clearance of 0") << cg << L{u"140"_s, u"50"_s, u"0.8"_s} << 0 << noEstimate;
    QTest::newRow("cg age 150")                   << cg << L{u"150"_s, u"50"_s, u"0.8"_s} << 0 << noEstimate;
    // Above 0, but shown as 0.0: no clearance either (0.1 is shown, workedValues).
    QTest::newRow("cg age 139.99: shows 0.0")     << cg << L{u"139.99"_s, u"50"_s, u"0.8"_s} << 0 << noEstimate;
    // 1.6 passes the height's own check; it is the estimate, shown as 0.0, that gives the wrong
    // unit away.
    QTest::newRow("kid height in metres: 0.0")    << kid << L{u"1.6"_s, u"16"_s, u"0.4"_s} << 0 << noEstimate;
    // A clearance longer than the seven characters every result field can show, pointing at the
    // longest entry, the likeliest cause: 100000.0 (99999.9 is shown), and 39 digits.
    QTest::newRow("cg shows 100000.0: too long")  << cg << L{u"40"_s, u"36000"_s, u"0.5"_s} << 1 << noEstimate;
    // 80 × 1e38 ÷ 57.6 is about 1.4e38, which a single can still hold, so this row meets the limit
    // on length and not the one on range.
    QTest::newRow("cg weight 1e38: too long")     << cg << L{u"60"_s, u"1e38"_s, u"0.8"_s} << 1 << noEstimate;
    QTest::newRow("kid too long, at the height")  << kid << L{u"1e10"_s, u"16"_s, u"0.4"_s} << 0 << noEstimate;
    // The override U+202E makes the entry invalid, whereas a zero-width space inside a number is
    // ignored (workedValues).
    QTest::newRow("cg override before a number")  << cg << L{u"60"_s, u"50"_s, u"\u202E8.0"_s} << 2 << creatinineInvalid;
    QTest::newRow("cg a lone direction mark")     << cg << L{u"60"_s, u"\u200F"_s, u"0.8"_s} << 1 << weightInvalid;
    QTest::newRow("jf all empty")                 << jf << L{u""_s, u""_s, u""_s}        << 0 << ageEmpty;
    QTest::newRow("jf weight before creatinine")  << jf << L{u"60"_s, u""_s, u""_s}      << 1 << weightEmpty;
    QTest::newRow("jf creatinine zero")           << jf << L{u"60"_s, u"50"_s, u"0"_s}   << 2 << creatinineInvalid;
    QTest::newRow("jf estimate beyond single")    << jf << L{u"20"_s, huge, tiny}        << 2 << noEstimate;
    QTest::newRow("jf age 143")                   << jf << L{u"143"_s, u"50"_s, u"0.8"_s} << 0 << noEstimate;
    // 98 − 0.8 × (142.5 − 20) is 0, so the estimate vanishes although the age is valid by itself.
    QTest::newRow("jf age 142.5: exactly 0")      << jf << L{u"142.5"_s, u"50"_s, u"0.8"_s} << 0 << noEstimate;
    // Sanaka: weight, albumin, creatinine, checked albumin first.
    QTest::newRow("snk all empty")                << snk << L{u""_s, u""_s, u""_s}       << 1 << albumin;
    QTest::newRow("snk albumin zero")             << snk << L{u"50"_s, u"0"_s, u"0.8"_s} << 1 << albumin;
    // Albumin 0 has the same message as an empty albumin, but it is judged later: as a wrong value
    // it waits until the missing weight is reported.
    QTest::newRow("snk albumin zero, no weight")  << snk << L{u""_s, u"0"_s, u"0.8"_s}   << 0 << weightEmpty;
    QTest::newRow("snk creatinine lone point")    << snk << L{u"50"_s, u"4"_s, u"."_s}   << 2 << creatinineInvalid;
    // The two long entries are weight and albumin, yet the creatinine is named: beyond the range
    // of a single the failure does not go to the longest entry.
    QTest::newRow("snk estimate beyond single")   << snk << L{huge, huge, u"1"_s}        << 2 << noEstimate;
    // Paediatric: height, weight, creatinine; weight before height for emptiness, height first
    // for the values.
    QTest::newRow("kid all empty")                << kid << L{u""_s, u""_s, u""_s}      << 1 << weightEmpty;
    QTest::newRow("kid height empty")             << kid << L{u""_s, u"16"_s, u"0.4"_s}  << 0 << heightEmpty;
    QTest::newRow("kid both zero: height first")  << kid << L{u"0"_s, u"0"_s, u"0.4"_s}  << 0 << heightInvalid;
    QTest::newRow("kid height zero, no weight")   << kid << L{u"0"_s, u""_s, u"0.4"_s}   << 1 << weightEmpty;
    QTest::newRow("kid creatinine empty")         << kid << L{u"100"_s, u"16"_s, u""_s}  << 2 << creatinineEmpty;
    QTest::newRow("kid estimate beyond single")   << kid << L{huge, huge, tiny}          << 2 << noEstimate;
    // clang-format on
}

// QCOMPARE leaves the function at the first difference, so a wrong message is reported before a
// wrong entry number.
void FormsTest::checks()
{
    QFETCH(Equation, form);
    QFETCH(QStringList, texts);
    QFETCH(int, entry);
    QFETCH(QString, message);

    const Outcome outcome = evaluate(form, texts);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.entry, entry);
    QCOMPARE(outcome.figures, QStringList());
}

// The expected figures are the displayed texts, so a row holds the rounding as well as the
// arithmetic.
void FormsTest::workedValues_data()
{
    QTest::addColumn<Equation>("form");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<QString>("femaleFactor");
    QTest::addColumn<QStringList>("figures");

    constexpr auto cg = Equation::CockcroftGault;
    constexpr auto jf = Equation::Jelliffe;
    constexpr auto snk = Equation::Sanaka;
    constexpr auto kid = Equation::Paediatric;
    constexpr auto m = Sex::Male;
    constexpr auto f = Sex::Female;
    using L = QStringList;
    // For a man, Cockcroft & Gault gives 80 × 50 ÷ (72 × 0.8) = 69.44. Jelliffe gives (98 − 0.8 ×
    // 40) ÷ 0.8 = 82.5 for 70 kg, and × 50 ÷ 70 = 58.9 for this patient.
    const L cgTexts{u"60"_s, u"50"_s, u"0.8"_s};
    // clang-format off
    QTest::newRow("cg man")                      << cg << cgTexts << m << u"0.85"_s << L{u"69.4"_s, u"4.17"_s};
    QTest::newRow("cg man: the factor unread")   << cg << cgTexts << m << u"0.80"_s << L{u"69.4"_s, u"4.17"_s};
    QTest::newRow("cg woman 0.85")               << cg << cgTexts << f << u"0.85"_s << L{u"59.0"_s, u"3.54"_s};
    // 55.56 × 0.06 is 3.33, while the rounded 55.6 would give 3.34: the hourly figure must come
    // from the unrounded clearance.
    QTest::newRow("cg woman 0.80")               << cg << cgTexts << f << u"0.80"_s << L{u"55.6"_s, u"3.33"_s};
    QTest::newRow("cg full-width and blanks")    << cg << L{u"６０"_s, u" 50 "_s, u"０．８"_s} << m << QString() << L{u"69.4"_s, u"4.17"_s};
    QTest::newRow("cg zero-width space ignored") << cg << L{u"6\u200B0"_s, u"50"_s, u"0.8"_s} << m << QString() << L{u"69.4"_s, u"4.17"_s};
    QTest::newRow("jf man")                      << jf << cgTexts << m << QString() << L{u"58.9"_s, u"3.54"_s, u"82.5"_s};
    // The adjusted value 74.2499… narrows to the single 74.25, which rounds away from zero.
    QTest::newRow("jf woman: a tie in single")   << jf << cgTexts << f << QString() << L{u"53.0"_s, u"3.18"_s, u"74.3"_s};
    // At 70 kg the patient's own estimate and the one for 70 kg agree, so the first and third
    // figures are equal.
    QTest::newRow("jf weight 70")                << jf << L{u"60"_s, u"70"_s, u"0.8"_s} << m << QString() << L{u"82.5"_s, u"4.95"_s, u"82.5"_s};
    // 50 × (19 × 4.0 + 32) ÷ (100 × 0.8) = 67.5. For a woman 13 and 29 replace 19 and 32, which
    // gives 50.6.
    QTest::newRow("snk man")                     << snk << L{u"50"_s, u"4.0"_s, u"0.8"_s} << m << QString() << L{u"67.5"_s, u"4.05"_s};
    QTest::newRow("snk woman")                   << snk << L{u"50"_s, u"4.0"_s, u"0.8"_s} << f << QString() << L{u"50.6"_s, u"3.04"_s};
    QTest::newRow("kid")                         << kid << L{u"100"_s, u"16"_s, u"0.4"_s} << m << QString() << L{u"45.6"_s, u"2.74"_s};
    // 0.1 × 50 ÷ 57.6 is 0.087, shown as 0.1 and accepted. Age 139.99 in checks_data gives 0.009,
    // shown as 0.0 and refused, so the shown value decides.
    QTest::newRow("cg age 139.9: shows 0.1")     << cg << L{u"139.9"_s, u"50"_s, u"0.8"_s} << m << QString() << L{u"0.1"_s, u"0.01"_s};
    // clang-format on
}

void FormsTest::workedValues()
{
    QFETCH(Equation, form);
    QFETCH(QStringList, texts);
    QFETCH(Sex, sex);
    QFETCH(QString, femaleFactor);
    QFETCH(QStringList, figures);

    const Outcome outcome = evaluate(form, texts, sex, femaleFactor);
    // Compared first, so that a row whose entries fail a check reports the form's message and not
    // just missing figures.
    QCOMPARE(outcome.message, QString());
    QCOMPARE(outcome.figures, figures);
}

void FormsTest::records_data()
{
    QTest::addColumn<Equation>("form");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<QStringList>("lines");

    // The blanks typed around 0.8 do not reach the record. The 0.85 is the default argument of
    // evaluate, since records passes no factor.
    QTest::newRow("cg woman, the factor as its list shows it")
        << Equation::CockcroftGault << QStringList{u"60"_s, u"50"_s, u" 0.8 "_s} << Sex::Female
        << QStringList{u"Cockcroft & Gault式"_s,
                       u"年齢 60 歳、体重 50 kg、血清Cr値 0.8 mg/dL、性別 女性 (係数 0.85)"_s,
                       u"推定CLcr 59.0 mL/min"_s, u"推定CLcr 3.54 L/hr"_s};
    QTest::newRow("jf man, with the estimate for 70 kg")
        << Equation::Jelliffe << QStringList{u"60"_s, u"50"_s, u"0.8"_s} << Sex::Male
        << QStringList{u"Jelliffe式"_s, u"年齢 60 歳、体重 50 kg、血清Cr値 0.8 mg/dL、性別 男性"_s,
                       u"推定CLcr 58.9 mL/min"_s, u"推定CLcr 3.54 L/hr"_s,
                       u"体重70kgあたり 82.5 mL/min"_s};
    QTest::newRow("snk woman")
        << Equation::Sanaka << QStringList{u"50"_s, u"4.0"_s, u"0.8"_s} << Sex::Female
        << QStringList{u"Sanaka式"_s,
                       u"体重 50 kg、血清アルブミン値 4.0 g/dL、血清Cr値 0.8 mg/dL、性別 女性"_s,
                       u"推定CLcr 50.6 mL/min"_s, u"推定CLcr 3.04 L/hr"_s};
    // Sex::Male only fills the column; the expected entry line names no sex.
    QTest::newRow("kid, no sex") << Equation::Paediatric << QStringList{u"100"_s, u"16"_s, u"0.4"_s}
                                 << Sex::Male
                                 << QStringList{u"小児 (Traub & Johnson式、体表面積補正)"_s,
                                                u"身長 100 cm、体重 16 kg、血清Cr値 0.4 mg/dL"_s,
                                                u"推定CLcr 45.6 mL/min"_s, u"推定CLcr 2.74 L/hr"_s};
}

void FormsTest::records()
{
    QFETCH(Equation, form);
    QFETCH(QStringList, texts);
    QFETCH(Sex, sex);
    QFETCH(QStringList, lines);

    // Comparing the whole list also shows that no further line, such as a warning, was added.
    QCOMPARE(evaluate(form, texts, sex).record, lines);
}

// A row must compute, so its other entries are chosen to keep the estimate showable and, where a
// single entry warning is meant, at 200 or below.
void FormsTest::warnings_data()
{
    QTest::addColumn<Equation>("form");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("warnings");

    constexpr auto cg = Equation::CockcroftGault;
    constexpr auto jf = Equation::Jelliffe;
    constexpr auto snk = Equation::Sanaka;
    constexpr auto kid = Equation::Paediatric;
    using L = QStringList;
    const QString over120 = u"注意：年齢が120歳を超えています"_s;
    const QString under18 = u"注意：18歳未満です（小児には小児の式を使って下さい）"_s;
    const QString highCr =
        u"注意：血清Cr値が20 mg/dLを超えています（μmol/Lの値ではありませんか）"_s;
    const QString lowCr = u"注意：血清Cr値が0.1 mg/dL未満です"_s;
    const QString heavy = u"注意：体重が300 kgを超えています"_s;
    const QString light = u"注意：体重が25 kg未満です（成人の体重か確認して下さい）"_s;
    const QString high = u"注意：推定値が200を超えています（入力値と単位を確認して下さい）"_s;
    const QString height = u"注意：身長が30〜230 cmの範囲にありません（cmで入力して下さい）"_s;
    const QString highAlb =
        u"注意：血清アルブミン値が6 g/dLを超えています（g/Lの値ではありませんか）"_s;
    const QString lowAlb = u"注意：血清アルブミン値が1 g/dL未満です"_s;
    const auto bmi = [](const char* shown) {
        return u"注意：身長と体重の組み合わせを確認して下さい（BMI %1）"_s.arg(
            QLatin1StringView(shown));
    };
    // Each limit from both sides: the limit itself raises none.
    // clang-format off
    QTest::newRow("cg none")                << cg  << L{u"60"_s, u"50"_s, u"0.8"_s}      << L{};
    QTest::newRow("cg age 120")             << cg  << L{u"120"_s, u"50"_s, u"0.8"_s}     << L{};
    QTest::newRow("cg age 120.5")           << cg  << L{u"120.5"_s, u"50"_s, u"0.8"_s}   << L{over120};
    QTest::newRow("cg age 18")              << cg  << L{u"18"_s, u"50"_s, u"0.8"_s}      << L{};
    QTest::newRow("cg age 17.9")            << cg  << L{u"17.9"_s, u"50"_s, u"0.8"_s}    << L{under18};
    QTest::newRow("jf age 121")             << jf  << L{u"121"_s, u"50"_s, u"0.8"_s}     << L{over120};
    // For 70 kg, 212.0: above 200 though the patient's own is not.
    QTest::newRow("jf age 10")              << jf  << L{u"10"_s, u"30"_s, u"0.5"_s}      << L{under18, high};
    QTest::newRow("cg creatinine 20")       << cg  << L{u"60"_s, u"50"_s, u"20"_s}       << L{};
    QTest::newRow("cg creatinine 20.1")     << cg  << L{u"60"_s, u"50"_s, u"20.1"_s}     << L{highCr};
    // Aged 120 the clearance is 20 × 50 ÷ 7.2 = 138.9. Aged 60 it would be 555.6 and bring in the
    // warning above 200.
    QTest::newRow("cg creatinine 0.1")      << cg  << L{u"120"_s, u"50"_s, u"0.1"_s}     << L{};
    QTest::newRow("cg creatinine 0.09")     << cg  << L{u"120"_s, u"50"_s, u"0.09"_s}    << L{lowCr};
    // 4000 ÷ 6.48 = 617.3, so the estimate's warning follows the entry's.
    QTest::newRow("cg creatinine 0.09, aged 60") << cg << L{u"60"_s, u"50"_s, u"0.09"_s}  << L{lowCr, high};
    QTest::newRow("jf creatinine 80")       << jf  << L{u"60"_s, u"50"_s, u"80"_s}       << L{highCr};
    QTest::newRow("cg weight 300")          << cg  << L{u"100"_s, u"300"_s, u"3"_s}      << L{};
    QTest::newRow("cg weight 300.5")        << cg  << L{u"100"_s, u"300.5"_s, u"3"_s}    << L{heavy};
    QTest::newRow("cg weight 25")           << cg  << L{u"60"_s, u"25"_s, u"0.8"_s}      << L{};
    QTest::newRow("cg weight 24.9")         << cg  << L{u"60"_s, u"24.9"_s, u"0.8"_s}    << L{light};
    QTest::newRow("jf weight 24.9")         << jf  << L{u"60"_s, u"24.9"_s, u"0.8"_s}    << L{light};
    QTest::newRow("snk weight 24.9")        << snk << L{u"24.9"_s, u"4"_s, u"0.8"_s}     << L{light};
    // 20 kg lies below the adult limit of 25 kg, which the paediatric form does not apply.
    QTest::newRow("kid weight 20: a child's") << kid << L{u"120"_s, u"20"_s, u"0.4"_s}  << L{};
    // 100 × 72 ÷ (72 × 0.5) is 200 exactly; 72.04 kg shows 200.1.
    QTest::newRow("cg shows 200.0")         << cg  << L{u"40"_s, u"72"_s, u"0.5"_s}      << L{};
    QTest::newRow("cg shows 200.1")         << cg  << L{u"40"_s, u"72.04"_s, u"0.5"_s}   << L{high};
    // 99999.9, the longest text a window shows, is still shown.
    QTest::newRow("cg shows 99999.9")       << cg  << L{u"40"_s, u"35999.97"_s, u"0.5"_s} << L{heavy, high};
    // The weight is entered before the creatinine but warned about after it: the warnings run age,
    // creatinine, weight.
    QTest::newRow("cg in table order")      << cg  << L{u"15"_s, u"301"_s, u"25"_s}      << L{under18, highCr, heavy};
    QTest::newRow("snk albumin 6")          << snk << L{u"50"_s, u"6"_s, u"0.8"_s}       << L{};
    QTest::newRow("snk albumin 6.1")        << snk << L{u"50"_s, u"6.1"_s, u"0.8"_s}     << L{highAlb};
    QTest::newRow("snk albumin 1")          << snk << L{u"50"_s, u"1"_s, u"0.8"_s}       << L{};
    QTest::newRow("snk albumin 0.9")        << snk << L{u"50"_s, u"0.9"_s, u"0.8"_s}     << L{lowAlb};
    // Creatinine 3 keeps the estimate at 50 × 792 ÷ 300 = 132; with 0.8 it would be 495 and raise
    // a second warning.
    QTest::newRow("snk albumin 40 g/L")     << snk << L{u"50"_s, u"40"_s, u"3"_s}        << L{highAlb};
    QTest::newRow("snk creatinine 0.05")    << snk << L{u"50"_s, u"4"_s, u"0.05"_s}      << L{lowCr, high};
    QTest::newRow("snk weight 400")         << snk << L{u"400"_s, u"4"_s, u"3"_s}        << L{heavy};
    QTest::newRow("kid none")               << kid << L{u"100"_s, u"16"_s, u"0.4"_s}    << L{};
    QTest::newRow("kid height 30")          << kid << L{u"30"_s, u"0.9"_s, u"0.2"_s}     << L{};
    QTest::newRow("kid height 29.9")        << kid << L{u"29.9"_s, u"0.9"_s, u"0.2"_s}   << L{height};
    QTest::newRow("kid height 230")         << kid << L{u"230"_s, u"150"_s, u"1"_s}      << L{};
    QTest::newRow("kid height 230.5")       << kid << L{u"230.5"_s, u"150"_s, u"1"_s}    << L{height};
    // 28.8 ÷ 1.7² is 9.97, below 10 but shown as 10.0, and raises nothing: the limit applies to
    // the rounded BMI. 28.7 kg gives 9.93, shown as 9.9.
    QTest::newRow("kid BMI shows 10.0")     << kid << L{u"170"_s, u"28.8"_s, u"1"_s}    << L{};
    QTest::newRow("kid BMI 9.9")            << kid << L{u"170"_s, u"28.7"_s, u"1"_s}    << L{bmi("9.9")};
    // 173.5 ÷ 2.89 = 60.03 is shown as 60.0 and passes; 173.6 kg gives 60.07, shown as 60.1.
    QTest::newRow("kid BMI shows 60.0")     << kid << L{u"170"_s, u"173.5"_s, u"1"_s}   << L{};
    QTest::newRow("kid BMI 60.1")           << kid << L{u"170"_s, u"173.6"_s, u"1"_s}   << L{bmi("60.1")};
    QTest::newRow("kid values in rows' order") << kid << L{u"100"_s, u"0.9"_s, u"30"_s} << L{highCr, bmi("0.9")};
    // clang-format on
}

void FormsTest::warnings()
{
    QFETCH(Equation, form);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, warnings);

    const Outcome outcome = evaluate(form, texts);
    QCOMPARE(outcome.message, QString());
    QCOMPARE(outcome.warnings, warnings);
    // Shown with the results, and a line each in the record.
    QVERIFY(!outcome.figures.isEmpty());
    // Warnings must be the last lines. The row "jf age 10" has a title, the entries, three figures
    // and two warnings, so mid(5) takes the last two of seven. Without warnings mid starts at the
    // end and gives an empty list.
    QCOMPARE(outcome.record.mid(outcome.record.size() - warnings.size()), warnings);
}

// Makes a main without an application object, so the forms must work without one. The include
// after it brings in the meta-object code of a Q_OBJECT class defined in a source file.
QTEST_APPLESS_MAIN(FormsTest)
#include "tst_forms.moc"
