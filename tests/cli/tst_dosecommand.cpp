/*
 * Runs the dose command on a small fictional table and compares its output lines, error lines and
 * exit status with exact expected text. initTestCase writes the table once and keeps its path in a
 * member, so it must succeed before the tests that look up a drug in that table. Data functions
 * supply arguments and expected text, and the test body of the same name runs them. Status 0 goes
 * with a printed dose, 1 with a drug or value that cannot be matched, and 2 with a refused table
 * or a wrong command line.
 */
#include "CommandLineRun.h"
#include "FictionalDoseTable.h"
#include "TestEnvironment.h"

#include "core/TextCodec.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The lines of a run's output.
QStringList lines(const QByteArray& bytes)
{
    QStringList list = QString::fromUtf8(bytes).split(u'\n');
    // Output ending in a newline splits into one empty piece too many: "a\nb\n" gives "a", "b" and
    // "". One such piece is dropped, so a second blank line at the end still shows as a
    // difference, and no output at all gives an empty list.
    if (!list.isEmpty() && list.last().isEmpty())
        list.removeLast();
    return list;
}

} // namespace

// clcr dose: a drug's band and dose from a hospital's table.
class DoseCommandTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString table;

private Q_SLOTS:
    // Qt Test calls initTestCase first and skips the test functions if it fails.
    void initTestCase();
    void bandAndDose_data();
    void bandAndDose();
    void json();
    void nothingMatches_data();
    void nothingMatches();
    void refusedTableListsEveryFault();
    void usageErrors_data();
    void usageErrors();
};

void DoseCommandTest::initTestCase()
{
    QVERIFY(folder.isValid());
    // The file name is part of the expected text: the last output line and the unknown-drug
    // message quote it without its folder.
    table = clcr::test::writeFile(folder.path(), u"試験用投与量表.csv"_s,
                                  clcr::test::fictionalDoseTable());
    QVERIFY(!table.isEmpty());
}

void DoseCommandTest::bandAndDose_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("output");

    const QString source = u"出典 "_s + clcr::test::fictionalSource;
    // Expected with this same date for each drug, while the 改訂日 line above it differs from drug to
    // drug.
    const QString tableLine = u"投与量表 試験用投与量表.csv （最終改訂日 2024-04-01）"_s;
    QTest::newRow("CCr inside a band")
        << QStringList{u"--drug"_s, u"試験薬A"_s, u"--clcr"_s, u"42"_s}
        << QStringList{u"薬剤 試験薬A"_s,
                       u"指標 CCr"_s,
                       u"CCr 42 mL/min"_s,
                       u"範囲 30 以上 50 未満 mL/min"_s,
                       u"投与量 1回250 mg 1日2回"_s,
                       source,
                       u"改訂日 2024-04-01"_s,
                       tableLine};
    // A band holds its lower limit but not its upper one, so 30.0 belongs to 30–50 and an extra 境界
    // line explains that. The value is echoed as typed, "30.0", and the limit as "30".
    QTest::newRow("CCr on a limit, the drug in hiragana and full width")
        << QStringList{u"--drug"_s, u"試験薬Ａ"_s, u"--clcr"_s, u"30.0"_s}
        << QStringList{
               u"薬剤 試験薬A"_s,
               u"指標 CCr"_s,
               u"CCr 30.0 mL/min"_s,
               u"範囲 30 以上 50 未満 mL/min"_s,
               u"境界 CCr 30.0 は境界の値 30 です：範囲は下限を含み上限を含まないため「30 以上 "
               u"50 未満」に入ります"_s,
               u"投与量 1回250 mg 1日2回"_s,
               source,
               u"改訂日 2024-04-01"_s,
               tableLine};
    // The line break inside the dose makes two output lines. The drug is given in hiragana and
    // found under its katakana name, and the value option may come before --drug.
    QTest::newRow("indexed eGFR, a dose of two lines")
        << QStringList{u"--egfr-indexed"_s, u"20"_s, u"--drug"_s, u"てすとまいしん"_s}
        << QStringList{u"薬剤 テストマイシン"_s,
                       u"指標 eGFR/1.73"_s,
                       u"eGFR 20 mL/min/1.73m²"_s,
                       u"範囲 15 以上 45 未満 mL/min/1.73m²"_s,
                       u"投与量 1回量を半量"_s,
                       u"（透析日は透析後）"_s,
                       u"出典 "_s + clcr::test::fictionalSource,
                       u"改訂日 2023-10-01"_s,
                       tableLine};
    // 59.9 falls in a band with no lower limit, so the 範囲 line names the upper limit alone.
    QTest::newRow("eGFR for the body, below the only limit")
        << QStringList{u"--drug"_s, u"試験薬B"_s, u"--egfr"_s, u"59.9"_s}
        << QStringList{u"薬剤 試験薬B"_s,      u"指標 eGFR"_s,
                       u"eGFR 59.9 mL/min"_s,  u"範囲 60 未満 mL/min"_s,
                       u"投与量 50%に減量"_s,  source,
                       u"改訂日 2024-01-15"_s, tableLine};
}

void DoseCommandTest::bandAndDose()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, output);
    const clcr::test::CommandLineRun run =
        clcr::test::runClcr(QStringList{u"dose"_s, u"--table"_s, table} + arguments);
    // Compared first because QCOMPARE leaves the function on failure: an unexpected error then
    // shows its message and not just a wrong status.
    QCOMPARE(run.errors, QByteArray());
    QCOMPARE(lines(run.output), output);
    QCOMPARE(run.status, 0);
}

void DoseCommandTest::json()
{
    // 50.0 is the upper limit of the 30–50 band, which excludes it, so the next band up is
    // expected, with lower limit 50 and no upper one.
    const clcr::test::CommandLineRun run =
        clcr::test::runClcr({u"dose"_s, u"--table"_s, table, u"--drug"_s, u"試験薬A"_s, u"--clcr"_s,
                             u"50.0"_s, u"--json"_s});
    QCOMPARE(run.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(run.output).object();
    // QJsonObject returns its keys sorted, so this list must stay alphabetical; an added or
    // missing key fails here.
    QCOMPARE(object.keys(), (QStringList{u"basis"_s, u"dose"_s, u"drug"_s, u"lower"_s, u"revised"_s,
                                         u"source"_s, u"upper"_s, u"value"_s}));
    QCOMPARE(object.value(u"drug"_s).toString(), u"試験薬A"_s);
    QCOMPARE(object.value(u"basis"_s).toString(), u"CCr"_s);
    // toString() gives an empty string for a JSON number, so this also requires the value to be a
    // string, with its decimals as typed.
    QCOMPARE(object.value(u"value"_s).toString(), u"50.0"_s);
    QCOMPARE(object.value(u"lower"_s).toString(), u"50"_s);
    // An open end has no limit.
    QVERIFY(object.value(u"upper"_s).isNull());
    QCOMPARE(object.value(u"dose"_s).toString(), u"1回500 mg 1日2回"_s);
    QCOMPARE(object.value(u"source"_s).toString(), clcr::test::fictionalSource);
    QCOMPARE(object.value(u"revised"_s).toString(), u"2024-04-01"_s);
}

void DoseCommandTest::nothingMatches_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("an unknown drug, its nearest names")
        << QStringList{u"--drug"_s, u"試験薬C"_s, u"--clcr"_s, u"42"_s}
        << u"薬剤「試験薬C」は投与量表 試験用投与量表.csv にありません。近い名前：試験薬A、試験薬B、テストマイシン"_s;
    // 42 would fit the 30–50 band as a number, but that band is in CCr, so an eGFR must not be
    // matched against it.
    QTest::newRow("a value of another basis")
        << QStringList{u"--drug"_s, u"試験薬A"_s, u"--egfr"_s, u"42"_s}
        << u"試験薬Aの投与量は CCr で示されています（eGFR の値では照合しません）"_s;
    // The digits at the front are not enough: the whole text has to be a number.
    QTest::newRow("a value that is no number")
        << QStringList{u"--drug"_s, u"試験薬A"_s, u"--clcr"_s, u"42mL"_s}
        << u"--clcr の値「42mL」は 0 より大きい数値にして下さい"_s;
    QTest::newRow("0") << QStringList{u"--drug"_s, u"試験薬A"_s, u"--clcr"_s, u"0"_s}
                       << u"--clcr の値「0」は 0 より大きい数値にして下さい"_s;
}

void DoseCommandTest::nothingMatches()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const clcr::test::CommandLineRun run =
        clcr::test::runClcr(QStringList{u"dose"_s, u"--table"_s, table} + arguments);
    QCOMPARE(run.output, QByteArray());
    // One line, without the "clcr: " prefix that the usage errors and the refused table carry.
    QCOMPARE(lines(run.errors), QStringList{message});
    QCOMPARE(run.status, 1);
}

void DoseCommandTest::refusedTableListsEveryFault()
{
    // The fictional table in Shift_JIS, with one row's limits the wrong way round and a gap.
    QString text = QString::fromUtf8(clcr::test::fictionalDoseTable());
    text.replace(u"試験薬A,CCr,30,50,"_s, u"試験薬A,CCr,50,30,"_s);
    text.replace(u"テストマイシン,eGFR/1.73,15,45,"_s, u"テストマイシン,eGFR/1.73,20,45,"_s);
    TextCodec codec(TextEncoding::ShiftJis);
    bool complete = true;
    const QString bad =
        clcr::test::writeFile(folder.path(), u"bad.csv"_s, codec.encode(text, complete));
    // Asks for a drug whose rows were not altered: faults elsewhere must still refuse the whole
    // table. No encoding option is given, although the file is in Shift_JIS.
    const clcr::test::CommandLineRun run = clcr::test::runClcr(
        {u"dose"_s, u"--table"_s, bad, u"--drug"_s, u"試験薬B"_s, u"--egfr"_s, u"42"_s});
    QCOMPARE(run.output, QByteArray());
    QCOMPARE(lines(run.errors),
             (QStringList{
                 u"clcr: 投与量表 %1 は使えません（誤り 3 件）"_s.arg(bad),
                 u"  3行目：上限 30 は下限 50 より大きくして下さい"_s,
                 u"  4行目：試験薬A（CCr）の範囲に隙間があります：4行目の「30 未満」と2行目の「50 "
                 u"以上」の間の 30 以上 50 未満がどの範囲にも入りません"_s,
                 u"  8行目：テストマイシン（eGFR/1.73）の範囲に隙間があります：8行目の「15 未満」と"
                 u"6行目の「20 以上 45 未満」の間の 15 以上 20 未満がどの範囲にも入りません"_s}));
    QCOMPARE(run.status, 2);
}

void DoseCommandTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");

    QTest::newRow("no table") << QStringList{u"--drug"_s, u"試験薬A"_s, u"--clcr"_s, u"42"_s}
                              << u"clcr: --table is missing"_s;
    QTest::newRow("no drug") << QStringList{u"--table"_s, u"t.csv"_s, u"--clcr"_s, u"42"_s}
                             << u"clcr: --drug is missing"_s;
    // The tests never create t.csv, so getting this message and not "cannot read" shows that the
    // arguments are checked before the table is opened.
    QTest::newRow("no value") << QStringList{u"--table"_s, u"t.csv"_s, u"--drug"_s, u"x"_s}
                              << u"clcr: give one value: --clcr | --egfr | --egfr-indexed"_s;
    QTest::newRow("two values") << QStringList{u"--table"_s, u"t.csv"_s, u"--drug"_s, u"x"_s,
                                               u"--clcr"_s,  u"42"_s,    u"--egfr"_s, u"40"_s}
                                << u"clcr: give one value: --clcr | --egfr | --egfr-indexed"_s;
    QTest::newRow("a table that is not there")
        << QStringList{u"--table"_s, u"/nonexistent/t.csv"_s, u"--drug"_s, u"x"_s, u"--clcr"_s,
                       u"42"_s}
        << u"clcr: cannot read /nonexistent/t.csv: No such file or directory"_s;
}

void DoseCommandTest::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    const clcr::test::CommandLineRun run = clcr::test::runClcr(QStringList{u"dose"_s} + arguments);
    QCOMPARE(run.output, QByteArray());
    // Further lines may follow the problem, so the first alone is compared; value(0) gives an
    // empty string when there are none.
    QCOMPARE(lines(run.errors).value(0), problem);
    QCOMPARE(run.status, 2);
}

CLCR_CORE_TEST_MAIN(DoseCommandTest)
#include "tst_dosecommand.moc"
