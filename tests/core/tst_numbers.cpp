/*
 * Checks how numbers are read from text and written as text, on rows that pair an input with its
 * expected result. Two tables at file scope feed both the row-by-row tests and a further pass that
 * walks them again under German, French and Japanese locales, the first two of which write a
 * decimal comma. Smaller tests cover the reading of a whole text, the dropping of invisible
 * characters, and the comparison of a rounded value with a limit, which joins writing and reading.
 * The locale test changes process-wide settings, so it has to put them back before it reports.
 */
#include "TestEnvironment.h"

#include "core/InvisibleCharacters.h"
#include "core/StringFormat.h"
#include "core/StringVal.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct StringValCase {
    // Labels the row in Qt Test's output and in the warnings of the locale test.
    const char* name;
    QString text;
    double value;
};

// The rows expect a reading that takes the longest start of the text that forms a number and
// ignores the rest: "1.2.3" gives 1.2, and "1e" gives 1.0 because an exponent without digits is
// left out. Where no number starts, the result is a plain 0.0, even after a lone minus. Too large
// a value becomes infinity with its sign, too small a one zero.
const StringValCase stringValCases[] = {
    {"integer", u"60"_s, 60.0},
    {"decimal", u"0.8"_s, 0.8},
    {"leading blanks", u"  \t50"_s, 50.0},
    {"leading ideographic space", u"\u30001.5"_s, 1.5},
    {"plus sign", u"+5"_s, 5.0},
    {"minus sign", u"-3"_s, -3.0},
    {"sign then blank", u"- 5"_s, 0.0},
    {"point first", u".5"_s, 0.5},
    {"point last", u"5."_s, 5.0},
    {"lone point", u"."_s, 0.0},
    {"lone sign", u"-"_s, 0.0},
    {"sign and point", u"-."_s, 0.0},
    {"empty", QString(), 0.0},
    {"blanks", u"   "_s, 0.0},
    {"letters", u"abc"_s, 0.0},
    {"initial word", u"SrCr"_s, 0.0},
    {"trailing text", u"12abc"_s, 12.0},
    {"second point ends the number", u"1.2.3"_s, 1.2},
    {"inner blank ends the number", u"1 000"_s, 1.0},
    {"comma is not a point", u"1,5"_s, 1.0},
    {"exponent", u"1.5e2"_s, 150.0},
    {"capital exponent with sign", u"2E-1"_s, 0.2},
    {"exponent without digits", u"1e"_s, 1.0},
    {"exponent sign without digits", u"1e+"_s, 1.0},
    {"exponent then text", u"3e1kg"_s, 30.0},
    {"overflow", u"1e999"_s, inf},
    {"negative overflow", u"-1e999"_s, -inf},
    {"huge exponent", u"1e99999999999999999999999"_s, inf},
    {"underflow", u"1e-999"_s, 0.0},
    {"zero with huge exponent", u"0e99999999999999999999999"_s, 0.0},
    // Exponents at the edge of 64 bits, where adding the place of the first digit would overflow.
    {"largest 64-bit exponent after two digits", u"10e9223372036854775807"_s, inf},
    {"negative largest 64-bit exponent after a fraction", u"0.01e-9223372036854775807"_s, 0.0},
    {"subnormal", u"5e-324"_s, 5e-324},
    {"hexadecimal is not read", u"0x10"_s, 0.0},
    {"infinity word is not read", u"inf"_s, 0.0},
    {"nan word is not read", u"nan"_s, 0.0},
    {"full-width digits and point", u"\uFF16\uFF10\uFF0E\uFF15"_s, 60.5},
    {"full-width minus", u"\uFF0D\uFF13"_s, -3.0},
    {"full-width plus", u"\uFF0B\uFF17"_s, 7.0},
    {"mathematical minus is not a sign", u"\u22123"_s, 0.0},
};

struct FormatCase {
    const char* name;
    double value;
    // Zeros after the point set the number of decimals, and zeros before it the least number of
    // integer digits: 7.0 under 000.0 gives 007.0. The stars add nothing to the expected texts, as
    // 0.04 under **0.0 gives 0.0.
    QString pattern;
    QString text;
};

// Rounding goes by the exact binary value, with ties away from zero. 74.25 is held exactly, so it
// is a true tie and gives 74.3, but 9.95 is held slightly below its decimal value and gives 9.9,
// while 99.95 is held slightly above and gives 100.0. A minus sign appears only if a digit other
// than zero is left: -0.04 gives 0.0, -0.05 gives -0.1.
const FormatCase formatCases[] = {
    {"estimate", double(69.44444274902344f), u"**0.0"_s, u"69.4"_s},
    {"litres per hour", 4.166666564941406, u"*0.00"_s, u"4.17"_s},
    {"exact tie rounds away from zero", 74.25, u"**0.0"_s, u"74.3"_s},
    {"negative tie", -74.25, u"**0.0"_s, u"-74.3"_s},
    {"tie at two decimals", 0.125, u"*0.00"_s, u"0.13"_s},
    {"below a decimal tie", 9.95, u"**0.0"_s, u"9.9"_s},
    {"above a decimal tie", 99.95, u"**0.0"_s, u"100.0"_s},
    {"just above a tie", 3.0375, u"*0.00"_s, u"3.04"_s},
    {"below a tie at two decimals", 1.005, u"*0.00"_s, u"1.00"_s},
    {"carry through nines", 9.99, u"**0.0"_s, u"10.0"_s},
    {"more integer digits than the pattern", 1234.56, u"**0.0"_s, u"1234.6"_s},
    {"leading zero kept", 0.04, u"**0.0"_s, u"0.0"_s},
    {"zero", 0.0, u"**0.0"_s, u"0.0"_s},
    {"negative zero shows no sign", -0.0, u"**0.0"_s, u"0.0"_s},
    {"negative rounding to zero shows no sign", -0.04, u"**0.0"_s, u"0.0"_s},
    {"negative rounding away from zero", -0.05, u"**0.0"_s, u"-0.1"_s},
    {"negative", -12.5, u"**0.0"_s, u"-12.5"_s},
    {"tiny", 5e-324, u"*0.00"_s, u"0.00"_s},
    {"large exact integer", 1e22, u"**0.0"_s, u"10000000000000000000000.0"_s},
    {"largest double", std::numeric_limits<double>::max(), u"*0.00"_s,
     u"17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863"
     u"27668781715404589535143824642343213268894641827684675467035375169860499105765512820762454900"
     u"90389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177"
     u"18091929988125040402618412485836"
     u"8.00"_s},
    {"infinity", inf, u"**0.0"_s, u"INF"_s},
    {"negative infinity", -inf, u"*0.00"_s, u"-INF"_s},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), u"**0.0"_s, u"NAN"_s},
    {"no decimals", 2.5, u"**0"_s, u"3"_s},
    {"several integer zeros", 7.0, u"000.0"_s, u"007.0"_s},
};

} // namespace

class NumbersTest : public QObject {
    Q_OBJECT

private:
    // Kept out of the slots section because Qt Test would run a private slot without arguments as
    // a test of its own.
    void addStringValRows();
    void addStringFormatRows();

private Q_SLOTS:
    void stringVal_data() { addStringValRows(); }
    void stringVal();
    void runCDblReadsThePopupItems();
    void readsWhole_data();
    void readsWhole();
    void invisibleCharactersAreDropped_data();
    void invisibleCharactersAreDropped();

    void stringFormat_data() { addStringFormatRows(); }
    void stringFormat();
    void stringFormatRejectsOtherPatterns();
    void shownComparedWithLimit_data();
    void shownComparedWithLimit();

    void sameResultsUnderOtherLocales_data();
    void sameResultsUnderOtherLocales();
};

void NumbersTest::addStringValRows()
{
    // Columns are filled by position, so the order and types here must match the values streamed
    // into each row below.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    for (const auto& row : stringValCases)
        QTest::newRow(row.name) << row.text << row.value;
}

void NumbersTest::stringVal()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double read = StringVal(text);
    QCOMPARE(read, value);
    // QCOMPARE takes 0.0 and -0.0 as equal, so the sign is compared apart. The row "-." expects
    // 0.0, and a reading of -0.0 would fail only here.
    QCOMPARE(std::signbit(read), std::signbit(value));
}

void NumbersTest::runCDblReadsThePopupItems()
{
    QCOMPARE(float(runCDbl(u"0.85")), 0.85f);
    QCOMPARE(float(runCDbl(u"0.80")), 0.8f);
    // Narrowed to single, both lie slightly above the decimal value.
    QVERIFY(double(float(runCDbl(u"0.85"))) > 0.85);
    // In single precision 0.8 is held as about 0.800000012. The strict comparison in double would
    // fail if the value were rounded down or kept in double.
    QVERIFY(double(float(runCDbl(u"0.80"))) > 0.8);
}

void NumbersTest::readsWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::newRow("integer") << u"60"_s << true;
    QTest::newRow("blanks around") << u" 60 "_s << true;
    QTest::newRow("ideographic spaces around") << u"\u300060\u3000"_s << true;
    QTest::newRow("full-width") << u"\uFF16\uFF10"_s << true;
    QTest::newRow("plus") << u"+60"_s << true;
    QTest::newRow("point first") << u".5"_s << true;
    QTest::newRow("point last") << u"5."_s << true;
    QTest::newRow("exponent") << u"1e2"_s << true;
    QTest::newRow("negative") << u"-3"_s << true;
    QTest::newRow("two numbers") << u"6 5"_s << false;
    QTest::newRow("unit") << u"60kg"_s << false;
    QTest::newRow("decimal comma") << u"1,2"_s << false;
    QTest::newRow("two points") << u"1.2.3"_s << false;
    QTest::newRow("bare exponent") << u"1e"_s << false;
    QTest::newRow("word") << u"SrCr"_s << false;
    QTest::newRow("point alone") << u"."_s << false;
    QTest::newRow("blanks only") << u"  "_s << false;
    QTest::newRow("empty") << QString() << false;
    // The reading does not drop invisible characters itself. This same text becomes "1.5" in
    // withoutInvisibleCharacters, so a caller that wants it accepted has to clean it first.
    QTest::newRow("zero-width space inside") << u"1\u200B.5"_s << false;
}

void NumbersTest::readsWhole()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    // Only acceptance is compared, not the number. A text such as "60kg", from which StringVal
    // would still take its leading digits, must give no value here.
    QCOMPARE(wholeStringVal(text).has_value(), whole);
}

void NumbersTest::invisibleCharactersAreDropped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("visible");
    QTest::newRow("zero-width space") << u"1\u200B.5"_s << u"1.5"_s;
    QTest::newRow("soft hyphen") << u"1\u00AD.5"_s << u"1.5"_s;
    QTest::newRow("byte-order mark") << u"\uFEFF1.5"_s << u"1.5"_s;
    QTest::newRow("word joiner") << u"1\u2060.5"_s << u"1.5"_s;
    // They change what is displayed: the reading sees them and refuses the text.
    QTest::newRow("direction marks and override kept")
        << u"\u200E1\u202E.5\u200F"_s << u"\u200E1\u202E.5\u200F"_s;
    QTest::newRow("isolate and Arabic letter mark kept")
        << u"\u20661\u061C.5\u2069"_s << u"\u20661\u061C.5\u2069"_s;
    // This character takes two UTF-16 units, and both must go; half of the pair left behind would
    // make the result differ from "1.5". The last row is the counterpart, a visible pair that must
    // stay whole.
    QTest::newRow("tag character, outside the basic plane") << u"1\U000E0041.5"_s << u"1.5"_s;
    QTest::newRow("visible text kept") << u"体重 60 kg\u3000"_s << u"体重 60 kg\u3000"_s;
    QTest::newRow("character outside the basic plane kept") << u"1\U0001F600"_s << u"1\U0001F600"_s;
}

void NumbersTest::invisibleCharactersAreDropped()
{
    QFETCH(QString, text);
    QFETCH(QString, visible);
    QCOMPARE(withoutInvisibleCharacters(text), visible);
}

void NumbersTest::addStringFormatRows()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    for (const auto& row : formatCases)
        QTest::newRow(row.name) << row.value << row.pattern << row.text;
}

void NumbersTest::stringFormat()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(StringFormat(value, pattern), text);
}

void NumbersTest::stringFormatRejectsOtherPatterns()
{
    // Grouping commas and # are not part of the accepted patterns, and the refusal is an exception
    // rather than some fallback text.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StringFormat(1.0, u"#,##0.0"));
}

void NumbersTest::shownComparedWithLimit_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("limit");
    QTest::addColumn<int>("side");
    QTest::newRow("far below") << 150.0 << 1 << 200.0 << -1;
    QTest::newRow("a whole unit below") << 199.0 << 1 << 200.0 << -1;
    // The value is compared as it is shown: 199.96 with one decimal reads 200.0, so it counts as
    // equal to the limit although the number itself is below it.
    QTest::newRow("below, rounding up to it") << 199.96 << 1 << 200.0 << 0;
    QTest::newRow("above, rounding down to it") << 200.04 << 1 << 200.0 << 0;
    QTest::newRow("just above, rounding up") << 200.05 << 1 << 200.0 << 1;
    QTest::newRow("a whole unit above") << 201.0 << 1 << 200.0 << 1;
    // A tie rounds away from zero, so 99999.5 is shown as 100000 and meets the limit.
    QTest::newRow("no decimals, a half below") << 99999.5 << 0 << 100000.0 << 0;
    QTest::newRow("two decimals, just below") << 99.994 << 2 << 100.0 << -1;
    QTest::newRow("two decimals, rounding up to it") << 99.996 << 2 << 100.0 << 0;
}

// The side of the limit the value's shown text is on, as the text itself read again says.
void NumbersTest::shownComparedWithLimit()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, limit);
    QFETCH(int, side);
    const NumberPattern read{1, decimals};
    // Derives the side from the written text first, which proves the row's expectation before
    // shownComparedWith is held to it. Both use the same pattern, so both round to the same
    // decimals.
    const double shown = StringVal(StringFormat(value, read));
    QCOMPARE(shown < limit ? -1 : shown > limit ? 1 : 0, side);
    // An unordered result would also be mapped to 0 below, so a row with a NaN could not be told
    // from equality.
    const std::partial_ordering compared = shownComparedWith(value, read, limit);
    QCOMPARE(compared < 0 ? -1 : compared > 0 ? 1 : 0, side);
}

void NumbersTest::sameResultsUnderOtherLocales_data()
{
    // The C library's name of the locale (Windows' own names there), and Qt's.
    QTest::addColumn<QByteArray>("locale");
    // The C library and Qt keep separate default locales, so both have to be switched.
    QTest::addColumn<QString>("qtLocale");
#ifdef Q_OS_WIN
    QTest::newRow("German") << QByteArray("German_Germany.1252") << u"de_DE"_s;
    QTest::newRow("French") << QByteArray("French_France.1252") << u"fr_FR"_s;
    QTest::newRow("Japanese") << QByteArray("Japanese_Japan.932") << u"ja_JP"_s;
#else
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << u"de_DE"_s;
    QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << u"fr_FR"_s;
    QTest::newRow("Japanese") << QByteArray("ja_JP.UTF-8") << u"ja_JP"_s;
#endif
}

void NumbersTest::sameResultsUnderOtherLocales()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, qtLocale);
    // Copied at once, because the returned pointer refers to storage that a later setlocale call
    // may overwrite.
    const QByteArray previous = std::setlocale(LC_ALL, nullptr);
    const QLocale previousQtLocale;
    // A failed setlocale leaves the locale as it was, so returning from here needs no restoring.
    QVERIFY2(std::setlocale(LC_ALL, locale.constData()),
             "the locale is missing; the set-up script generates it");
    QLocale::setDefault(QLocale(qtLocale));

    // Every row of both tables again, under this locale.
    bool same = true;
    for (const auto& row : stringValCases) {
        const double read = StringVal(row.text);
        // Exact comparison, stricter than QCOMPARE, which allows doubles a small relative
        // difference. NaN differs from itself, hence the extra condition. The sign of a zero is
        // not looked at here.
        if (read != row.value && !(std::isnan(read) && std::isnan(row.value))) {
            qWarning() << "StringVal" << row.name << read;
            // Only noted, since a failing check macro would return at once and leave the foreign
            // locale set for whatever runs next.
            same = false;
        }
    }
    for (const auto& row : formatCases) {
        const QString text = StringFormat(row.value, row.pattern);
        if (text != row.text) {
            qWarning() << "StringFormat" << row.name << text;
            same = false;
        }
    }
    // Both settings go back before the final check, which returns from the function when it fails.
    std::setlocale(LC_ALL, previous.constData());
    QLocale::setDefault(previousQtLocale);
    QVERIFY(same);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
