// The calculations over columns that the bindings hand over: each value written as the text of a
// CSV cell, each row computed by its command (or the batch's row), its figures as they are shown.

#include "columns/ColumnCalculation.h"
#include "columns/TableCalculation.h"
#include "columns/TrendCalculation.h"
#include "commands/EquationCommands.h"

#include <QTest>
#include <bit>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The pointer found is dereferenced at once, so the name must be one that equationCommandNamed
// knows.
const EquationCommand& cockcroftGault()
{
    return *equationCommandNamed(u"cockcroft-gault");
}

// The command's outcome on the texts, as the batch computes a row of them.
Outcome outcomeOf(const EquationCommand& command,
                  const std::initializer_list<std::pair<Input, QString>>& texts)
{
    // An input that the texts leave out is never set on the patient. The expected rows below use
    // this to stand for an empty cell.
    Patient patient;
    for (const auto& [input, text] : texts)
        patient.set(input, text);
    return command.calculate(patient, Detail::Figures);
}

} // namespace

// Expected values come from two sides: figures written out here, and the outcome of the same
// command on the texts a cell would hold. The second keeps the column calculation tied to the row
// calculation, whatever the command computes.
class ColumnsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numberAsItsCell_data();
    void numberAsItsCell();
    void rowsAreTheCommandsOutcomes();
    void columnsThatDoNotFit();
    void wordsAndRepeatedTexts();
    void tableAsTheBatch();
    void courseAsEgfrSlope();
};

void ColumnsTest::numberAsItsCell_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("cell");
    QTest::newRow("whole") << 60.0 << u"60"_s;
    QTest::newRow("the shortest text that reads back") << 0.1 << u"0.1"_s;
    QTest::newRow("decimals of a measurement") << 74.25 << u"74.25"_s;
    QTest::newRow("below one") << 0.05 << u"0.05"_s;
    QTest::newRow("a large whole number, without an exponent") << 100000.0 << u"100000"_s;
    QTest::newRow("more decimals than a measurement has") << 0.1 + 0.2 << u"0.30000000000000004"_s;
    QTest::newRow("very large, with an exponent") << 1e300 << u"1e+300"_s;
    QTest::newRow("tiny, with an exponent") << 1e-30 << u"1e-30"_s;
    // The sign of zero has to survive. The test compares bit patterns, because 0.0 and -0.0 are
    // equal as numbers.
    QTest::newRow("negative zero") << -0.0 << u"-0"_s;
    QTest::newRow("missing: an empty cell")
        << std::numeric_limits<double>::quiet_NaN() << QString();
    // Infinity still gets a text, unlike a missing value. The reading back is checked for finite
    // values only.
    QTest::newRow("infinite: no number") << std::numeric_limits<double>::infinity() << u"inf"_s;
}

void ColumnsTest::numberAsItsCell()
{
    QFETCH(double, value);
    QFETCH(QString, cell);
    // The text starts out filled, so the comparison also shows that writeNumber replaces what was
    // there and does not append to it.
    QString text = u"longer text before"_s;
    writeNumber(value, text);
    QCOMPARE(text, cell);
    // The text reads back as the value itself.
    if (!cell.isEmpty() && std::isfinite(value))
        QCOMPARE(std::bit_cast<quint64>(text.toDouble()), std::bit_cast<quint64>(value));
}

void ColumnsTest::rowsAreTheCommandsOutcomes()
{
    // Each age has its purpose: 60 is a plain row, 68 gives a tie ((140 - 68) x 74.25 / 72 =
    // 74.25), NaN is a missing cell, and 1e39 becomes a text with an exponent. The column holds
    // only a span of this vector, so the vector must live through the calculation.
    const std::vector<double> ages{60, 68, std::nan(""), 1e39};
    // The four forms a column can take, mixed in one call: a span of numbers, a single number, a
    // single text and coded cells. Code -1 is an empty cell, so the third row has neither sex nor
    // age.
    const std::vector<GivenColumn> columns{
        {Input::Age, std::span<const double>(ages)},
        {Input::Weight, 74.25},
        {Input::Creatinine, u"１"_s},
        {Input::Sex, CodedCells{{u"M"_s, u"女"_s}, {0, 0, -1, 1}}},
    };
    const ColumnResults results = calculateColumns(cockcroftGault(), columns);
    QVERIFY(results.problem.isEmpty());
    QCOMPARE(results.rows, 4);
    QCOMPARE(results.figures.size(), std::size_t(2));
    // The same four rows as single patients. The values given once, weight and creatinine, are
    // repeated in each of them, and the third row leaves out age and sex.
    const QList<Outcome> expected{
        outcomeOf(cockcroftGault(), {{Input::Age, u"60"_s},
                                     {Input::Weight, u"74.25"_s},
                                     {Input::Creatinine, u"１"_s},
                                     {Input::Sex, u"M"_s}}),
        outcomeOf(cockcroftGault(), {{Input::Age, u"68"_s},
                                     {Input::Weight, u"74.25"_s},
                                     {Input::Creatinine, u"１"_s},
                                     {Input::Sex, u"M"_s}}),
        outcomeOf(cockcroftGault(), {{Input::Weight, u"74.25"_s}, {Input::Creatinine, u"１"_s}}),
        outcomeOf(cockcroftGault(), {{Input::Age, u"1e+39"_s},
                                     {Input::Weight, u"74.25"_s},
                                     {Input::Creatinine, u"１"_s},
                                     {Input::Sex, u"女"_s}}),
    };
    for (qsizetype row = 0; row < 4; ++row) {
        const Outcome& outcome = expected[row];
        // Messages are stored once per distinct text, and each row holds a code that indexes these
        // texts. The warnings below are read in the same way.
        const QString message = results.messages.texts()[results.messages.codes()[row]];
        QCOMPARE(message, outcome.message);
        const QString warnings = results.warnings.texts()[results.warnings.codes()[row]];
        // A row's warnings are one text, joined as the batch joins them in its single cell.
        QCOMPARE(warnings, outcome.result.warnings.join(u" / "));
        const FigureValue* estimate = outcome.result.value(Figure::ClearanceMlPerMin);
        // A row without an estimate still has its place in the column, filled with NaN, so the row
        // numbers of figures and messages stay the same.
        const double shown = results.figures[0].numbers()[std::size_t(row)];
        if (estimate)
            QCOMPARE(shown, figureText(*estimate).toDouble());
        else
            QVERIFY(std::isnan(shown));
    }
    // The tie at 74.25 is shown as the window shows it.
    QCOMPARE(results.figures[0].numbers()[1], 74.3);
    // Code 0 is the empty text: the first row has no message, while the third, without age and
    // sex, has one.
    QVERIFY(results.messages.codes()[0] == 0 && results.messages.codes()[2] != 0);
}

void ColumnsTest::columnsThatDoNotFit()
{
    const std::vector<double> two{60, 70};
    const std::vector<double> three{50, 60, 70};
    const auto problemOf = [](const std::vector<GivenColumn>& columns) {
        return calculateColumns(cockcroftGault(), columns).problem;
    };
    QVERIFY(problemOf({{Input::Age, std::span<const double>(two)},
                       {Input::Weight, std::span<const double>(three)}})
                .contains(u"differ in length"));
    // The problem names the command with an underscore, although it is looked up with a hyphen.
    QCOMPARE(problemOf({{Input::Height, 170.0}}), u"cockcroft_gault takes no height"_s);
    // Two single values cannot differ in length, so only the check for repeated inputs can refuse
    // this call.
    QCOMPARE(problemOf({{Input::Age, 60.0}, {Input::Age, 70.0}}), u"age is given twice"_s);
    // Single values fit any column.
    QVERIFY(
        problemOf({{Input::Age, std::span<const double>(two)}, {Input::Weight, 50.0}}).isEmpty());
}

void ColumnsTest::wordsAndRepeatedTexts()
{
    const EquationCommand& egfr = *equationCommandNamed(u"egfr");
    // The rows give a category, none, the first category again, and a different one.
    const std::vector<double> creatinine{0.8, std::nan(""), 0.8, 3.0};
    const ColumnResults results =
        calculateColumns(egfr, std::vector<GivenColumn>{
                                   {Input::Age, 60.0},
                                   {Input::Sex, u"male"_s},
                                   {Input::Creatinine, std::span<const double>(creatinine)},
                               });
    // The column is searched by its figure, so the test does not depend on the order of the
    // command's figures.
    const auto category = std::ranges::find_if(results.figures, [](const FigureColumn& column) {
        return column.row().figure == Figure::GfrCategory;
    });
    // The comparison with end() must come first, since the iterator is dereferenced right after
    // it.
    QVERIFY(category != results.figures.end() && category->isWord());
    QVERIFY(category->numbers().empty());
    const DistinctTexts& words = category->words();
    QCOMPARE(words.texts()[words.codes()[0]], u"G2"_s);
    // No word where the row gives none; the same word once however many rows have it.
    QCOMPARE(words.codes()[1], 0);
    QCOMPARE(words.codes()[2], words.codes()[0]);
    // The three texts are the empty one at code 0, G2, and the category of creatinine 3.0.
    QCOMPARE(words.texts().size(), 3);
}

void ColumnsTest::tableAsTheBatch()
{
    const std::vector<double> ages{60, 70};
    // A table fed back in: its clcr_ml_min column is written again, its note kept.
    const std::vector<TableColumn> table{
        {u"式"_s, u"cockcroft-gault"_s},
        {u"年齢"_s, std::span<const double>(ages)},
        {u"weight"_s, 50.0},
        {u"creatinine"_s, 0.8},
        {u"sex"_s, u"M"_s},
        {u"note"_s, CodedCells{{u"a"_s}, {0, -1}}},
        {u"clcr_ml_min"_s, 1.0},
    };
    // The Japanese and English column names are mixed on purpose: both must lead to the same
    // inputs.
    const TableResults results = calculateTable(table);
    QVERIFY(results.problem.isEmpty());
    QCOMPARE(results.header.mid(0, 7),
             (QStringList{u"式"_s, u"年齢"_s, u"weight"_s, u"creatinine"_s, u"sex"_s, u"note"_s,
                          u"clcr_ml_min"_s}));
    QCOMPARE(results.header.last(), u"warnings"_s);
    // For each output column, kept gives the table's column to copy, or -1 where the calculation
    // writes the cells itself.
    QCOMPARE(results.kept[5], 5);
    QCOMPARE(results.kept[6], -1);
    // Figures are looked up by output column. For age 60, 80 x 50 / (72 x 0.8) = 69.4; for age 70,
    // 70 x 50 / 57.6 = 60.8. The old value 1.0 is gone.
    QCOMPARE(results.figures.at(6).numbers(), (std::vector<double>{69.4, 60.8}));
    QCOMPARE(results.header[results.messageColumn], u"message"_s);

    const std::vector<TableColumn> noEquation{{u"age"_s, 60.0}};
    QCOMPARE(calculateTable(noEquation).problem, u"the header names no \"equation\" column"_s);
}

void ColumnsTest::courseAsEgfrSlope()
{
    const CodedCells dates{{u"2024-01-01"_s, u"2024-07-01"_s, u"2025-01-01"_s}, {0, 1, 2}};
    const std::vector<double> creatinine{1.0, 1.1, 1.2};
    TrendInputs inputs{dates,  std::span<const double>(creatinine), std::nullopt, u"M"_s, {},
                       u"60"_s};
    const TrendResults course = calculateTrend(inputs);
    QVERIFY(course.problem.isEmpty() && course.message.isEmpty());
    // A course has one value per figure, not one per row, so the first number is the whole column.
    const auto figure = [&course](Figure wanted) {
        return std::ranges::find_if(
                   course.figures,
                   [wanted](const FigureColumn& column) { return column.row().figure == wanted; })
            ->numbers()[0];
    };
    // eGFRcreat 59.9, 54.0 and 48.8 over a year, as egfr-slope gives them.
    QCOMPARE(figure(Figure::TrendValueCount), 3.0);
    // The fall from 59.9 to 48.8 within one year, shown to one decimal.
    QCOMPARE(figure(Figure::EgfrSlope), -11.1);
    QVERIFY(course.warnings.startsWith(u"注意："));

    // Only the second value fails, and the message counts rows from 1.
    const std::vector<double> failing{1.0, 0.0, 1.2};
    inputs.creatinine = std::span<const double>(failing);
    QCOMPARE(calculateTrend(inputs).message,
             u"row 2, creatinine: 血清Cr値を正しく入力して下さい"_s);
    // The creatinine of 0.0 is still in place, so this also shows that the sex is reported ahead
    // of a failing row.
    inputs.sex = u"x"_s;
    QCOMPARE(calculateTrend(inputs).message, u"unknown sex \"x\""_s);
    const std::vector<double> two{1.0, 1.1};
    // Two values against three dates do not fit together. That is a problem of the call, kept
    // apart from the message about a value.
    inputs.creatinine = std::span<const double>(two);
    QVERIFY(!calculateTrend(inputs).problem.isEmpty());
}

QTEST_APPLESS_MAIN(ColumnsTest)
#include "tst_columns.moc"
