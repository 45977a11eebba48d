// A batch's rows without a file: the header's names to the layout, and one row's cells to what it
// computes and the columns its figures go into, as the command line's batch and the bindings use
// them.

#include "commands/BatchRow.h"
#include "core/AsciiText.h"

#include <QTest>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A row's cells as a reader gives them, from their texts.
class Cells {
public:
    explicit Cells(const QStringList& texts)
    {
        for (const QString& text : texts) {
            bytes.push_back(text.toUtf8());
            ascii.push_back(isAsciiText(QStringView(text)));
        }
        for (const QByteArray& cell : bytes)
            views.emplace_back(cell);
    }
    RowCells row() const
    {
        return {views, false, std::span<const bool>(ascii.constData(), std::size_t(ascii.size()))};
    }

private:
    std::vector<QByteArray> bytes;
    std::vector<QByteArrayView> views;
    QList<bool> ascii;
};

// The figures' texts by the names of their columns, in the order of the columns.
QStringList figuresByColumn(const BatchLayout& layout, const Outcome& outcome)
{
    QMap<qsizetype, QString> byColumn;
    for (const FigureValue& value : outcome.result.figures)
        byColumn.insert(layout.columnOf(value),
                        layout.outputHeader[layout.columnOf(value)] + u'=' + writtenText(value));
    return byColumn.values();
}

// The columns the program adds after a file's own: a result column for every figure, then the
// message and the warnings.
qsizetype addedColumns()
{
    QString problem;
    return batchLayout({u"equation"_s}, problem)->outputHeader.size() - 1;
}

} // namespace

class TestBatchRow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutOfHeader_data();
    void layoutOfHeader();
    void refusedHeader_data();
    void refusedHeader();
    void rowOutcome_data();
    void rowOutcome();
};

void TestBatchRow::layoutOfHeader_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<qsizetype>("equation");
    QTest::addColumn<qsizetype>("weight");
    QTest::addColumn<qsizetype>("clearance");
    QTest::addColumn<qsizetype>("message");
    QTest::addColumn<qsizetype>("outputWidth");
    QTest::addColumn<QList<qsizetype>>("written");

    const qsizetype added = addedColumns();
    QTest::newRow("English") << QStringList{u"equation"_s, u"sex"_s, u"weight"_s} << qsizetype(0)
                             << qsizetype(2) << qsizetype(3) << qsizetype(1 + added)
                             << qsizetype(3 + added) << QList<qsizetype>{};
    QTest::newRow("Japanese, any case, blanks around")
        << QStringList{u" 体重 "_s, u"EQUATION"_s} << qsizetype(1) << qsizetype(0) << qsizetype(2)
        << qsizetype(added) << qsizetype(2 + added) << QList<qsizetype>{};
    // A file fed back in: its result, message and warnings columns are written into, not added
    // again, and a row's own cells there are left for them.
    QTest::newRow("fed back in") << QStringList{u"式"_s, u"clcr_ml_min"_s, u"message"_s,
                                                u"warnings"_s}
                                 << qsizetype(0) << qsizetype(-1) << qsizetype(1) << qsizetype(2)
                                 << qsizetype(4 + added - 3) << QList<qsizetype>{1, 3};
}

void TestBatchRow::layoutOfHeader()
{
    QFETCH(QStringList, header);
    QFETCH(qsizetype, equation);
    QFETCH(qsizetype, weight);
    QFETCH(qsizetype, clearance);
    QFETCH(qsizetype, message);
    QFETCH(qsizetype, outputWidth);
    QFETCH(QList<qsizetype>, written);
    QString problem;
    const std::optional<BatchLayout> layout = batchLayout(header, problem);
    QVERIFY2(layout, qPrintable(problem));
    QCOMPARE(layout->width, header.size());
    QCOMPARE(layout->equation, equation);
    QCOMPARE(layout->inputs[std::size_t(Input::Weight)], weight);
    QCOMPARE(layout->results.front(), clearance);
    QCOMPARE(layout->outputHeader[clearance], layout->figures.front()->key.toString());
    QCOMPARE(layout->message, message);
    QCOMPARE(layout->outputHeader.size(), outputWidth);
    QCOMPARE(layout->outputHeader.mid(0, header.size()), header);
    QCOMPARE(layout->outputHeader[layout->warnings],
             header.contains(u"warnings"_s) ? u"warnings"_s : layout->outputHeader.back());
    QCOMPARE(layout->inputColumnsWritten, written);
}

void TestBatchRow::refusedHeader_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no equation") << QStringList{u"sex"_s, u"age"_s}
                                 << u"the header names no \"equation\" column"_s;
    QTest::newRow("in both languages") << QStringList{u"equation"_s, u"weight"_s, u"体重"_s}
                                       << u"the column \"体重\" appears twice"_s;
    QTest::newRow("a result twice")
        << QStringList{u"bmi"_s, u"equation"_s, u"BMI "_s} << u"the column \"BMI\" appears twice"_s;
}

void TestBatchRow::refusedHeader()
{
    QFETCH(QStringList, header);
    QFETCH(QString, problem);
    QString said;
    QVERIFY(!batchLayout(header, said));
    QCOMPARE(said, problem);
}

void TestBatchRow::rowOutcome_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("warnings");

    // The header: equation, sex, age, weight, creatinine, a note the program does not read.
    QTest::newRow("Cockcroft-Gault")
        << QStringList{u"cockcroft-gault"_s, u"M"_s, u"60"_s, u"50"_s, u"0.8"_s, u"a"_s}
        << QStringList{u"clcr_ml_min=69.4"_s, u"clcr_l_hr=4.17"_s} << QString() << QString();
    QTest::newRow("in Japanese, the equation in capitals")
        << QStringList{u" Jelliffe "_s, u"女性"_s, u"６０"_s, u"50"_s, u"0.8"_s, u"田中"_s}
        << QStringList{u"clcr_ml_min=53.0"_s, u"clcr_l_hr=3.18"_s, u"clcr_70kg_ml_min=74.3"_s}
        << QString() << QString();
    QTest::newRow("warnings in one cell")
        << QStringList{u"cockcroft-gault"_s, u"M"_s, u"60"_s, u"350"_s, u"0.05"_s, u""_s}
        << QStringList{u"clcr_ml_min=7777.8"_s, u"clcr_l_hr=466.67"_s} << QString()
        << u"注意：血清Cr値が0.1 mg/dL未満です / 注意：体重が300 kgを超えています / "
           "注意：推定値が200を超えています（入力値と単位を確認して下さい）"_s;
    QTest::newRow("a check's message")
        << QStringList{u"cockcroft-gault"_s, u"M"_s, u""_s, u"50"_s, u"0.8"_s, u""_s}
        << QStringList{} << u"年令を入力して下さい"_s << QString();
    QTest::newRow("control characters in the message are escapes")
        << QStringList{u"\x1b[2J"_s, u"M"_s, u"60"_s, u"50"_s, u"0.8"_s, u""_s} << QStringList{}
        << u"unknown equation \"\\x1b[2J\""_s << QString();
    QTest::newRow("no equation") << QStringList{u" "_s, u"M"_s, u"60"_s, u"50"_s, u"0.8"_s, u""_s}
                                 << QStringList{} << u"no equation given"_s << QString();
    QTest::newRow("empty row asks for nothing")
        << QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u""_s} << QStringList{} << QString()
        << QString();
    // Sanaka's column is not in the header: its input is empty, as a field left empty.
    QTest::newRow("an input without a column")
        << QStringList{u"sanaka"_s, u"F"_s, u"60"_s, u"50"_s, u"0.8"_s, u""_s} << QStringList{}
        << u"血清アルブミン値を入力して下さい"_s << QString();
}

void TestBatchRow::rowOutcome()
{
    QFETCH(QStringList, cells);
    QFETCH(QStringList, figures);
    QFETCH(QString, message);
    QFETCH(QString, warnings);
    QString problem;
    const std::optional<BatchLayout> layout = batchLayout(
        {u"equation"_s, u"sex"_s, u"age"_s, u"weight"_s, u"creatinine"_s, u"note"_s}, problem);
    QVERIFY2(layout, qPrintable(problem));
    BatchRow row(*layout);
    // A row after another of a different command computes from its own cells alone.
    const Cells earlier({u"egfr"_s, u"F"_s, u"70"_s, u"40"_s, u"1.2"_s, u""_s});
    row.calculate(earlier.row());
    const Cells given(cells);
    const Outcome outcome = row.calculate(given.row());
    QCOMPARE(figuresByColumn(*layout, outcome), figures);
    QCOMPARE(messageText(outcome), message);
    QCOMPARE(warningsText(outcome), warnings);
}

QTEST_GUILESS_MAIN(TestBatchRow)
#include "tst_batchrow.moc"
