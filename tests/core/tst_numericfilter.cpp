/*
 * Checks what may enter a numeric text field, by key and by paste. Key events are first reduced to
 * character codes, and a code together with the field's text and selection start gives a verdict.
 * Other tests judge a single character at its place in a text, clean a whole text by removing what
 * does not fit, and take the one number out of a pasted text or refuse it. Each test reads its
 * rows from the data function of the same name, and apart from the key codes they share three
 * settings.
 */
#include "TestEnvironment.h"

#include "core/NumericFilter.h"
#include "core/PastedNumber.h"

using namespace Qt::StringLiterals;

using NumericFilter::KeyVerdict;
using NumericFilter::Settings;

// Lets both types serve as test-data columns. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(KeyVerdict)
Q_DECLARE_METATYPE(Settings)

namespace NumericFilter {
// Names the verdicts in failure messages.
char* toString(KeyVerdict verdict)
{
    // Indexed by the verdict's numeric value, so the order must follow the enumeration, and a new
    // verdict needs its name here or the lookup runs past the end.
    static const char* const names[] = {"Swallow", "Pass", "PassUnfiltered", "PassSilently"};
    // Qt Test frees the returned text with delete[], so it must be a heap copy and not the literal
    // itself. QCOMPARE finds this function because it stands in the namespace of the verdict type.
    return qstrdup(names[int(verdict)]);
}
} // namespace NumericFilter

namespace {
// Positional values: the first, when true, rules out a point or comma; the second allows a leading
// sign. So '.' is swallowed under integers, and '-' at the start is swallowed under noSigns.
constexpr Settings working{false, true};
constexpr Settings integers{true, true};
constexpr Settings noSigns{false, false};
} // namespace

class TestNumericFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyCodes_data();
    void keyCodes();
    void keyVerdict_data();
    void keyVerdict();
    void checkchar_data();
    void checkchar();
    void filterText_data();
    void filterText();
    void pastedNumber_data();
    void pastedNumber();
};

void TestNumericFilter::keyCodes_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    // The arrows map to the consecutive codes 28 to 31, which the verdict rows below let pass.
    QTest::newRow("left arrow") << int(Qt::Key_Left) << QString() << 28;
    QTest::newRow("right arrow") << int(Qt::Key_Right) << QString() << 29;
    QTest::newRow("up arrow") << int(Qt::Key_Up) << QString() << 30;
    QTest::newRow("down arrow") << int(Qt::Key_Down) << QString() << 31;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << u"\b"_s << 8;
    QTest::newRow("forward delete") << int(Qt::Key_Delete) << u"\x7f"_s << 127;
    QTest::newRow("tab") << int(Qt::Key_Tab) << u"\t"_s << 9;
    QTest::newRow("shift tab") << int(Qt::Key_Backtab) << QString() << 9;
    QTest::newRow("return") << int(Qt::Key_Return) << u"\r"_s << 13;
    // Enter and Return carry the same text "\r" but must give 3 and 13, so the key has to be
    // looked at before its text.
    QTest::newRow("enter is not return") << int(Qt::Key_Enter) << u"\r"_s << 3;
    QTest::newRow("escape") << int(Qt::Key_Escape) << u"\x1b"_s << 27;
    QTest::newRow("home") << int(Qt::Key_Home) << QString() << 1;
    QTest::newRow("end") << int(Qt::Key_End) << QString() << 4;
    QTest::newRow("digit by its text") << int(Qt::Key_5) << u"5"_s << int('5');
    QTest::newRow("letter by its text") << int(Qt::Key_A) << u"a"_s << int('a');
    QTest::newRow("shifted key by its text") << int(Qt::Key_Plus) << u"+"_s << int('+');
    // Only the first character of the text counts: here the accent, 0xB4, and not the e.
    QTest::newRow("first character of a longer text") << int(Qt::Key_E) << u"\u00b4e"_s << 0xb4;
    QTest::newRow("comma by its text") << int(Qt::Key_Comma) << u","_s << int(',');
    // A key with neither a code of its own nor text gives 0, which keyVerdict is expected to
    // swallow.
    QTest::newRow("key without text") << int(Qt::Key_PageUp) << QString() << 0;
}

void TestNumericFilter::keyCodes()
{
    QFETCH(int, qtKey);
    QFETCH(QString, text);
    QFETCH(int, code);
    // Tests the two steps as a chain: the key and its text become a string, and the code is taken
    // from that string.
    QCOMPARE(NumericFilter::keyCode(NumericFilter::keyString(qtKey, text)), code);
}

void TestNumericFilter::keyVerdict_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<KeyVerdict>("verdict");

    // The int parameter also converts the character literals. Streamed directly, '0' would be a
    // char and would not match the int column.
    const auto row = [](const char* name, int code, const QString& text, int start,
                        Settings settings, KeyVerdict verdict) {
        QTest::newRow(name) << code << text << start << settings << verdict;
    };
    row("digit zero", '0', u"12"_s, 2, working, KeyVerdict::PassUnfiltered);
    row("digit nine", '9', QString(), 0, noSigns, KeyVerdict::PassUnfiltered);
    // The slash (47) and the colon (58) lie directly beside the digits 48 to 57, so these two rows
    // catch a range that is one too wide at either end.
    row("slash below the digits", '/', u"12"_s, 2, working, KeyVerdict::Swallow);
    row("colon above the digits", ':', u"12"_s, 2, working, KeyVerdict::Swallow);
    row("left arrow", 28, u"12"_s, 2, working, KeyVerdict::Pass);
    row("down arrow", 31, u"12"_s, 2, working, KeyVerdict::Pass);
    row("home", 1, u"12"_s, 2, working, KeyVerdict::Pass);
    row("end", 4, u"12"_s, 0, working, KeyVerdict::Pass);
    // The keys that pass are single codes and not one range: 1 and 4 pass, 5 does not.
    row("code between end and backspace", 5, u"12"_s, 2, working, KeyVerdict::Swallow);
    row("space", ' ', u"12"_s, 2, working, KeyVerdict::Pass);
    row("exclamation mark above the space", '!', u"12"_s, 2, working, KeyVerdict::Swallow);
    row("escape below the arrows", 27, u"12"_s, 2, working, KeyVerdict::Swallow);
    row("backspace", 8, u"12"_s, 0, working, KeyVerdict::PassUnfiltered);
    row("forward delete", 127, u"12"_s, 2, working, KeyVerdict::PassUnfiltered);
    row("tab", 9, u"12"_s, 2, working, KeyVerdict::PassSilently);
    row("return", 13, u"12"_s, 2, working, KeyVerdict::Swallow);
    row("enter", 3, u"12"_s, 2, working, KeyVerdict::Swallow);
    row("key without text", 0, u"12"_s, 2, working, KeyVerdict::Swallow);
    row("letter", 'a', u"12"_s, 2, working, KeyVerdict::Swallow);
    // A full-width digit is swallowed as a key, although checkchar keeps one and filterText turns
    // it into its plain form.
    row("full-width digit key", 0xFF11, u"12"_s, 2, working, KeyVerdict::Swallow);
    row("first point", '.', u"12"_s, 1, working, KeyVerdict::PassUnfiltered);
    row("point into empty text", '.', QString(), 0, working, KeyVerdict::PassUnfiltered);
    row("second point", '.', u"1.2"_s, 3, working, KeyVerdict::Swallow);
    // Only the start of the selection is handed over, not its length. The point in the text
    // therefore counts as present, even if the typed one would replace it.
    row("point over the selected point", '.', u"1.2"_s, 1, working, KeyVerdict::Swallow);
    row("point with integers only", '.', u"12"_s, 2, integers, KeyVerdict::Swallow);
    // A comma is treated as a decimal point: it passes as the first one, and is swallowed once the
    // text holds a point.
    row("comma as the first point", ',', u"12"_s, 1, working, KeyVerdict::PassUnfiltered);
    row("comma into empty text", ',', QString(), 0, working, KeyVerdict::PassUnfiltered);
    row("comma after a point", ',', u"1.2"_s, 3, working, KeyVerdict::Swallow);
    row("comma over the selected point", ',', u"1.2"_s, 1, working, KeyVerdict::Swallow);
    row("comma with integers only", ',', u"12"_s, 2, integers, KeyVerdict::Swallow);
    row("full-width comma", 0xFF0C, u"12"_s, 2, working, KeyVerdict::PassUnfiltered);
    row("full-width comma after a point", 0xFF0C, u"1.2"_s, 3, working, KeyVerdict::Swallow);
    row("semicolon beside the comma", ';', u"12"_s, 2, working, KeyVerdict::Swallow);
    row("ideographic comma", 0x3001, u"12"_s, 2, working, KeyVerdict::Swallow);
    row("minus at the start", '-', u"5"_s, 0, working, KeyVerdict::PassUnfiltered);
    row("plus at the start", '+', u"5"_s, 0, working, KeyVerdict::PassUnfiltered);
    // A sign is judged by the selection start alone. At 0 it passes even before another sign,
    // which would make "--5"; filterText reduces that text to "-5".
    row("minus before a minus", '-', u"-5"_s, 0, working, KeyVerdict::PassUnfiltered);
    row("minus after the start", '-', u"5"_s, 1, working, KeyVerdict::Swallow);
    row("plus at the end", '+', u"5"_s, 1, working, KeyVerdict::Swallow);
    row("minus without signs", '-', u"5"_s, 0, noSigns, KeyVerdict::Swallow);
    row("plus without signs", '+', QString(), 0, noSigns, KeyVerdict::Swallow);
}

void TestNumericFilter::keyVerdict()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(Settings, settings);
    QFETCH(KeyVerdict, verdict);
    QCOMPARE(NumericFilter::keyVerdict(code, text, selectionStart, settings), verdict);
}

void TestNumericFilter::checkchar_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<bool>("removed");

    // The position counts from 1: in "1.2.3" the first point is at 2 and the second at 4. The
    // expected value is true where the character has to go.
    const auto row = [](const char* name, int code, int position, const QString& text,
                        Settings settings, bool removed) {
        QTest::newRow(name) << code << position << text << settings << removed;
    };
    row("digit", '7', 1, u"7"_s, working, false);
    row("space", ' ', 2, u"1 2"_s, working, false);
    // Codes of the arrows, Backspace and Delete are kept as characters too, while the codes of Tab
    // and Home are removed although those keys pass.
    row("arrow code", 28, 1, u"\x1c"_s, working, false);
    row("backspace code", 8, 1, u"\b"_s, working, false);
    row("delete code", 127, 1, u"\x7f"_s, working, false);
    row("tab", 9, 2, u"1\t2"_s, working, true);
    row("letter", 'a', 1, u"a1"_s, working, true);
    row("first point", '.', 2, u"1.2.3"_s, working, false);
    row("later point", '.', 4, u"1.2.3"_s, working, true);
    row("point with integers only", '.', 2, u"1.2"_s, integers, true);
    row("comma as the first point", ',', 2, u"1,2.3"_s, working, false);
    // The comma before it has already taken the place of the decimal point, so this point is one
    // too many.
    row("point after a comma", '.', 4, u"1,2.3"_s, working, true);
    row("comma after a point", ',', 4, u"1.2,3"_s, working, true);
    row("full-width comma first", 0xFF0C, 2, u"1\uFF0C2"_s, working, false);
    row("comma with integers only", ',', 2, u"1,2"_s, integers, true);
    row("full-width digit", 0xFF17, 1, u"\uFF17"_s, working, false);
    row("zero-width space", 0x200B, 2, u"1\u200B2"_s, working, true);
    row("home code", 1, 1, u"\x01"_s, working, true);
    row("sign first", '-', 1, u"-5"_s, working, false);
    // Only position 1 may hold a sign. What stands before it does not matter, so the second minus
    // of "--5" goes.
    row("sign second", '-', 2, u"--5"_s, working, true);
    row("plus later", '+', 3, u"12+"_s, working, true);
    row("sign first without signs", '+', 1, u"+5"_s, noSigns, true);
}

void TestNumericFilter::checkchar()
{
    QFETCH(int, code);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(Settings, settings);
    QFETCH(bool, removed);
    QCOMPARE(NumericFilter::checkchar(code, position, text, settings), removed);
}

void TestNumericFilter::filterText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("result");

    const auto row = [](const char* name, const QString& text, Settings settings,
                        const QString& result) {
        QTest::newRow(name) << text << settings << result;
    };
    row("clean number", u"-12.5"_s, working, u"-12.5"_s);
    row("empty", QString(), working, QString());
    // The a goes, the first point stays, the second point goes, and the minus goes because it is
    // not first. What is left of "a1.2.3-4" is 1, point, 2, 3, 4.
    row("letter, second point and inner sign", u"a1.2.3-4"_s, working, u"1.234"_s);
    row("doubled minus", u"--5"_s, working, u"-5"_s);
    row("minus after plus", u"+-5"_s, working, u"+5"_s);
    row("trailing minus", u"5-"_s, working, u"5"_s);
    row("sign without signs", u"-5"_s, noSigns, u"5"_s);
    // Removing the point joins the digits, so 1.5 becomes 15. pastedNumber refuses the same text
    // under the same settings.
    row("point with integers only", u"1.5"_s, integers, u"15"_s);
    row("points only", u"..."_s, working, u"."_s);
    // Plain spaces stay, also at the ends, while the ideographic space, tabs and line breaks in
    // the next rows are removed.
    row("spaces stay", u" 1 000 "_s, working, u" 1 000 "_s);
    row("ideographic space", u"1\u30002"_s, working, u"12"_s);
    row("tab and line break", u"1\t2\r\n3"_s, working, u"123"_s);
    row("label word", u"年齢"_s, working, QString());
    row("label word then digit", u"年齢5"_s, working, u"5"_s);
    row("full-width number", u"\uFF16\uFF10\uFF0E\uFF15"_s, working, u"60.5"_s);
    row("full-width minus", u"\uFF0D\uFF13"_s, working, u"-3"_s);
    row("full-width plus", u"\uFF0B\uFF17"_s, working, u"+7"_s);
    row("full-width point after a point", u"1.2\uFF0E3"_s, working, u"1.23"_s);
    row("full-width minus not first", u"1\uFF0D2"_s, working, u"12"_s);
    row("character outside the basic plane", u"1\U0001F600 2"_s, working, u"1 2"_s);
    // A long run in which each point after the first has to be recognised as a later one.
    row("many points", QString(16000, u'.'), working, u"."_s);
    row("decimal comma", u"0,9"_s, working, u"0.9"_s);
    row("commas after the first", u"1,2,3"_s, working, u"1.23"_s);
    row("leading comma", u",5"_s, working, u".5"_s);
    // Whichever of point and comma comes first becomes the decimal point, and later ones are
    // dropped: "1.5,2" and "1,5.2" both give "1.52".
    row("comma after a point", u"1.5,2"_s, working, u"1.52"_s);
    row("point after a comma", u"1,5.2"_s, working, u"1.52"_s);
    row("full-width comma", u"0\uFF0C9"_s, working, u"0.9"_s);
    row("full-width comma after a comma", u"1,2\uFF0C3"_s, working, u"1.23"_s);
    row("comma with integers only", u"1,5"_s, integers, u"15"_s);
    row("ideographic comma", u"1\u30015"_s, working, u"15"_s);
    row("zero-width space inside", u"5\u200B0"_s, working, u"50"_s);
    // The invisible character must not count towards the position. If it did, the minus would be
    // second and would be dropped, leaving 5 instead of -5.
    row("zero-width space before the sign", u"\u200B-5"_s, working, u"-5"_s);
    row("byte-order mark before the sign", u"\uFEFF+5"_s, working, u"+5"_s);
    row("soft hyphen between sign and digit", u"-\u00AD5"_s, working, u"-5"_s);
    row("word joiner before the point", u"\u2060.5"_s, working, u".5"_s);
    // Direction marks are dropped here, whereas withoutInvisibleCharacters keeps them.
    row("direction marks", u"\u200F-1\u200E.5"_s, working, u"-1.5"_s);
    row("direction override", u"\u202E-2\u202C"_s, working, u"-2"_s);
    row("format character outside the basic plane", u"\U000E0001-3"_s, working, u"-3"_s);
    row("format characters only", u"\u200B\u00AD\uFEFF"_s, working, QString());
}

void TestNumericFilter::filterText()
{
    QFETCH(QString, text);
    QFETCH(Settings, settings);
    QFETCH(QString, result);
    QCOMPARE(NumericFilter::filterText(text, settings), result);
}

void TestNumericFilter::pastedNumber_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<Settings>("settings");
    // Empty where the paste is refused whole.
    QTest::addColumn<QString>("number");

    // An empty last argument stands for refusal, and the test turns a missing result into the same
    // empty text.
    const auto row = [](const char* name, const QString& pasted, Settings settings,
                        const QString& number) {
        QTest::newRow(name) << pasted << settings << number;
    };
    // Texts that a filter would have made into another number.
    row("exponent", u"6e1"_s, working, {});
    row("decimal comma and exponent", u"1,5e1"_s, working, {});
    row("letter, two points and a sign", u"a1.2.3-4"_s, working, {});
    // Filtering would drop the minus and the second point and leave "0.911", a number that nobody
    // wrote. The paste is therefore refused whole.
    row("range", u"0.9-1.1"_s, working, {});
    row("two points", u"1.2.3"_s, working, {});
    row("two decimal commas", u"1,2,3"_s, working, {});
    row("point and comma", u"1.5,2"_s, working, {});
    row("two numbers", u"6 5"_s, working, {});
    row("number after a word", u"Cr 0.8"_s, working, {});
    row("two unit words", u"60 kg kg"_s, working, {});
    // Digits inside the unit could belong to a second number, so this text is refused, while
    // "0.8mg/dL" is accepted.
    row("unit with a digit", u"1.2 mL/min/1.73m2"_s, working, {});
    row("fraction", u"1/2"_s, working, {});
    row("slash without a letter", u"60/"_s, working, {});
    row("unit word alone", u"kg"_s, working, {});
    row("sign alone", u"-"_s, working, {});
    row("point alone", u"."_s, working, {});
    row("empty", QString(), working, {});
    row("blanks only", u" \t "_s, working, {});
    row("sign apart from its digits", u"- 60"_s, working, {});
    row("sign after the number", u"60-"_s, working, {});
    // Full-width digits are read as plain ones, but full-width letters are not accepted as a unit.
    row("full-width letters", u"60\uFF4B\uFF47"_s, working, {});
    row("micro sign", u"70 \u00B5mol/L"_s, working, {});
    // The override changes the order in which the digits are displayed, so the text is refused.
    // Zero-width spaces, soft hyphens and byte-order marks are merely dropped, as further rows
    // show.
    row("override before the number", u"\u202E8.0"_s, working, {});
    // Refused instead of losing its sign: filterText makes 5 out of this text, a different value.
    row("minus where no sign is allowed", u"-5"_s, noSigns, {});
    row("point where integers only", u"1.5"_s, integers, {});
    // Texts that hold one number.
    row("unit after a blank", u"60 kg"_s, working, u"60"_s);
    row("full-width with blanks around", u" \uFF16\uFF10\uFF0E\uFF15 "_s, working, u"60.5"_s);
    row("decimal comma", u"0,9"_s, working, u"0.9"_s);
    row("full-width decimal comma", u"0\uFF0C9"_s, working, u"0.9"_s);
    // The mathematical minus is accepted here and comes out as a plain one, although StringVal
    // does not read it as a sign.
    row("minus sign", u"\u221260"_s, working, u"-60"_s);
    row("full-width minus", u"\uFF0D5"_s, working, u"-5"_s);
    row("plus", u"+7"_s, working, u"+7"_s);
    row("years", u"60歳"_s, working, u"60"_s);
    row("years, the short form", u"60 才"_s, working, u"60"_s);
    row("months", u"3か月"_s, working, u"3"_s);
    row("unit with a slash", u"0.8mg/dL"_s, working, u"0.8"_s);
    row("line end of a copied cell", u"1.2\r\n"_s, working, u"1.2"_s);
    row("tab and ideographic space", u"\t45\u3000kg"_s, working, u"45"_s);
    row("no-break space before the unit", u"50\u00A0kg"_s, working, u"50"_s);
    row("point first", u".5"_s, working, u".5"_s);
    // The number is handed on as written, without adding or removing a zero around the point.
    row("point last", u"5."_s, working, u"5."_s);
    row("zero-width space and soft hyphen", u"\u200B6\u00AD0"_s, working, u"60"_s);
    row("byte-order mark before the number", u"\uFEFF0.8"_s, working, u"0.8"_s);
    row("whole number where integers only", u"12 kg"_s, integers, u"12"_s);
    // A laboratory's flags beside a value out of its range, before or after its unit.
    row("flag H after a blank", u"1.21 H"_s, working, u"1.21"_s);
    row("flag L after the unit", u"0.38 mg/dL L"_s, working, u"0.38"_s);
    row("flag before the unit", u"1.21 H mg/dL"_s, working, u"1.21"_s);
    row("asterisk next to the number", u"1.21*"_s, working, u"1.21"_s);
    row("full-width asterisk", u"1.21\uFF0A"_s, working, u"1.21"_s);
    row("arrow after the unit", u"1.21 mg/dL ↑"_s, working, u"1.21"_s);
    // Two arrows side by side pass as a mark beside the number, whereas two asterisks with a blank
    // between them are refused further down.
    row("two arrows", u"4.2↓↓"_s, working, u"4.2"_s);
    row("flag alone", u"H"_s, working, {});
    row("arrow alone", u"↑"_s, working, {});
    row("asterisk before the unit", u"60 *kg"_s, working, u"60"_s);
    // H alone can be a flag, but after the asterisk it can still be read as the unit. Two
    // asterisks leave nothing to be a unit, so the next row is refused.
    row("asterisk before a one-letter unit", u"60 * H"_s, working, u"60"_s);
    row("two flags, no unit", u"60 * *"_s, working, {});
    // A flag may stand before the unit or after it, but not in both places.
    row("flags before and after the unit", u"1.21 H mg/dL H"_s, working, {});
    row("flag before the number", u"H 1.21"_s, working, {});
    row("no sign where none is allowed", u"5"_s, noSigns, u"5"_s);
}

void TestNumericFilter::pastedNumber()
{
    QFETCH(QString, pasted);
    QFETCH(Settings, settings);
    QFETCH(QString, number);
    // The leading :: is needed because this slot has the same name and would hide the function. A
    // refusal becomes an empty text to match the rows, so a row for an accepted paste must name a
    // number that is not empty.
    QCOMPARE(::pastedNumber(pasted, settings).value_or(QString()), number);
}

CLCR_CORE_TEST_MAIN(TestNumericFilter)
#include "tst_numericfilter.moc"
