/*
 * Checks the path from the bytes of a dose table to the dose recorded for a patient. The reader
 * returns either a whole table or a list of faults, and small helpers unpack one or the other so
 * that tests can compare plain texts. The lookup tests then take a drug from a fictional table,
 * match a renal value against its bands and follow the match into the text record. The last tests
 * cover the renal values that the calculation forms hand to such a lookup, and the settings file
 * that remembers which table is in use.
 */
#include "FictionalDoseTable.h"
#include "TestEnvironment.h"

#include "core/DoseLookup.h"
#include "core/DoseTable.h"
#include "core/DoseTableSetting.h"
#include "core/RenalValues.h"
#include "core/SearchKey.h"
#include "core/TextCodec.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString header = u"薬剤名,指標,下限,上限,投与量,出典,改訂日"_s;
const QString source = clcr::test::fictionalSource;

// Reads from memory through the same function that takes any device. The copy is needed because
// QBuffer works on a non-const array, and it is declared first so that it outlives the buffer. The
// path gives the table its name: the tests expect the file name 試験用.csv from it.
DoseTableReading read(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readDoseTable(buffer, u"/病棟/試験用.csv"_s);
}

// For tests that need a sound table. If the bytes are refused, the faults go to the log and an
// empty table comes back, so the comparison that fails next has its reason printed above it.
DoseTable table(const QByteArray& bytes)
{
    const DoseTableReading reading = read(bytes);
    if (const auto* faults = std::get_if<QList<DoseTableFault>>(&reading)) {
        for (const DoseTableFault& fault : *faults)
            qWarning() << faultText(fault);
        return {};
    }
    return std::get<DoseTable>(reading);
}

// For tests that expect a refusal. A table that is accepted gives an empty list, which then
// differs from the faults expected.
QStringList faultsOf(const QByteArray& bytes)
{
    const DoseTableReading reading = read(bytes);
    QStringList texts;
    if (const auto* faults = std::get_if<QList<DoseTableFault>>(&reading)) {
        for (const DoseTableFault& fault : *faults)
            texts << faultText(fault);
    }
    return texts;
}

// The header and the rows, a line each; every row ends in the fictional source and a date unless
// it says otherwise.
QByteArray csv(const QStringList& rows)
{
    QString text = header + u'\n';
    for (const QString& row : rows)
        text += row + u'\n';
    return text.toUtf8();
}

// A drug's bands as "range: dose" texts, in order.
QStringList bandsOf(const DoseDrug& drug)
{
    // Goes through the schedules, one for each basis, and through the bands of each in the order
    // the table holds them. The result therefore shows sorting as well as content, for example
    // "CCr 30 未満: 半量" before "CCr 30 以上: 通常量".
    QStringList bands;
    for (const DoseSchedule& schedule : drug.schedules) {
        for (const DoseBand& band : schedule.bands)
            bands << doseBasisName(schedule.basis).name.toString() + u' ' + bandRangeText(band) +
                         u": "_s + band.dose;
    }
    return bands;
}

// Dereferences the optional without a test, so the text must be one that givenRenalValue accepts,
// such as "42.0".
RenalValue value(DoseBasis basis, const QString& text)
{
    return *givenRenalValue(basis, text);
}

// The completeness flag is not looked at, so pass only text that Shift_JIS can represent.
QByteArray shiftJis(const QString& text)
{
    TextCodec codec(TextEncoding::ShiftJis);
    bool complete = true;
    return codec.encode(text, complete);
}

} // namespace

// The hospital's dose table: how it is read, what refuses it, how a drug is found and a band
// matched.
class DoseTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAsASpreadsheetWritesIt_data();
    void readsAsASpreadsheetWritesIt();
    void fictionalTableInOrder();
    void refusedWholeWithEveryFault_data();
    void refusedWholeWithEveryFault();
    void aFileThatIsNoTable();
    void matchesTheBandThatHoldsTheValue_data();
    void matchesTheBandThatHoldsTheValue();
    void searchFoldsWidthKanaAndCase_data();
    void searchFoldsWidthKanaAndCase();
    void nearestNamesOfAnUnknownDrug();
    void recordOfAMatch();
    void valuesOfTheCalculations();
    void settingIsRememberedInAFileOfItsOwn();
};

void DoseTableTest::readsAsASpreadsheetWritesIt_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The upper band comes first and the two dates are written differently, on purpose. The test
    // expects the band below 30 first and a single revision, 2024-04-01, so the reader has to sort
    // the bands and bring the dates to one form. One arg() call fills both %1 places.
    const QString rows = u"試験薬A,CCr,30,,通常量,%1,2024-04-01\n"
                         u"試験薬A,CCr,,30,半量,%1,2024/4/1\n"_s.arg(source);
    const QString japanese = header + u'\n' + rows;
    QTest::newRow("UTF-8, LF") << japanese.toUtf8();
    QTest::newRow("UTF-8 with a byte-order mark, CRLF")
        << QByteArray("\xEF\xBB\xBF" + QString(japanese).replace(u"\n"_s, u"\r\n"_s).toUtf8());
    QTest::newRow("Shift_JIS, CRLF") << shiftJis(QString(japanese).replace(u"\n"_s, u"\r\n"_s));
    // Columns are found by their header, not by position, and the unknown column "note" is passed
    // over. The second row also has its date, basis and limit in full-width characters, which must
    // read as 2024-04-01, CCr and 30.
    QTest::newRow("English headers in another order, quoted, an extra column")
        << (u"Revised,DOSE,basis,Drug,note,lower,upper,source\n"
            u"2024-04-01,\"通常量\",CCr,試験薬A,備考,30,,%1\n"
            u"２０２４年４月１日,半量,ｃｃｒ,試験薬A,,,３０,%1\n"_s.arg(source))
               .toUtf8();
    // Rows of nothing but commas, and a blank line, are skipped instead of being reported as rows
    // with missing cells. Two of the headers have blanks around them, which must not keep them
    // from being recognised.
    QTest::newRow("full-width headers, rows a spreadsheet left empty")
        << (u"ｄｒｕｇ, ｂａｓｉｓ ,ｌｏｗｅｒ,ｕｐｐｅｒ,ｄｏｓｅ,ｓｏｕｒｃｅ,ｒｅｖｉｓｅｄ\n"_s +
            rows + u",,,,,,\n\n,,,,,,\n"_s)
               .toUtf8();
}

void DoseTableTest::readsAsASpreadsheetWritesIt()
{
    QFETCH(QByteArray, bytes);
    const DoseTable read = table(bytes);
    QCOMPARE(read.fileName, u"試験用.csv"_s);
    QCOMPARE(read.drugs.size(), 1);
    QCOMPARE(read.drugs[0].name, u"試験薬A"_s);
    QCOMPARE(bandsOf(read.drugs[0]),
             (QStringList{u"CCr 30 未満: 半量"_s, u"CCr 30 以上: 通常量"_s}));
    QCOMPARE(read.drugs[0].revisions(), QStringList{u"2024-04-01"_s});
    QCOMPARE(read.sources(), QStringList{source});
}

void DoseTableTest::fictionalTableInOrder()
{
    const DoseTable read = table(clcr::test::fictionalDoseTable());
    QCOMPARE(read.drugs.size(), 3);
    QCOMPARE(bandsOf(read.drugs[0]), (QStringList{u"CCr 30 未満: 1回250 mg 1日1回"_s,
                                                  u"CCr 30 以上 50 未満: 1回250 mg 1日2回"_s,
                                                  u"CCr 50 以上: 1回500 mg 1日2回"_s}));
    // A line break inside the quotes is the dose's own.
    QCOMPARE(bandsOf(read.drugs[1]),
             (QStringList{u"eGFR/1.73 15 未満: 投与しない"_s,
                          u"eGFR/1.73 15 以上 45 未満: 1回量を半量\n（透析日は透析後）"_s,
                          u"eGFR/1.73 45 以上: 通常量"_s}));
    QCOMPARE(read.drugs[1].schedules[0].bands[1].line, 6);
    QCOMPARE(read.drugs[2].schedules[0].basis, DoseBasis::Egfr);
    QCOMPARE(read.latestRevision(), u"2024-04-01"_s);
}

void DoseTableTest::refusedWholeWithEveryFault_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("faults");

    // Adds the source and the date to five given cells, which makes the seven columns of the
    // header. Rows that need an unsound source or date are written out in full instead.
    const auto row = [](const QString& cells) { return cells + u',' + source + u",2024-04-01"_s; };
    // "drug" is the English name of 薬剤名, so columns 1 and 6 are the same column twice. With the
    // header unsound, only its own faults are reported, and not also that there are no drug rows.
    QTest::newRow("a column missing, one twice")
        << u"薬剤名,指標,下限,上限,投与量,drug,出典\n"_s.toUtf8()
        << QStringList{u"1行目：列「薬剤名（drug）」が2つあります（1列目と6列目）"_s,
                       u"1行目：列「改訂日（revised）」がありません"_s};
    QTest::newRow("every cell of a row unsound")
        << csv({row(u"試験薬A,CCr,,,通常量"_s), u",CLcr,三十,-5,,,4/1"_s})
        << QStringList{u"3行目：薬剤名がありません"_s,
                       u"3行目：指標「CLcr」は CCr、eGFR、eGFR/1.73 のいずれかにして下さい"_s,
                       u"3行目：下限「三十」は 0 以上の数値にして下さい"_s,
                       u"3行目：上限「-5」は 0 以上の数値にして下さい"_s,
                       u"3行目：投与量がありません"_s,
                       u"3行目：出典がありません"_s,
                       u"3行目：改訂日「4/1」は日付にして下さい（2024-04-01、2024/4/1 または "
                       u"2024年4月1日の形）"_s};
    // Limits must be bare numbers, the upper must exceed the lower, and a date must exist in the
    // calendar, which 30 February does not.
    QTest::newRow("a limit with its unit, a date that is none, upper below lower")
        << csv({row(u"試験薬A,CCr,30 mL/min,,通常量"_s), row(u"試験薬A,CCr,50,30,半量"_s),
                u"試験薬B,CCr,,,通常量,%1,2024-02-30"_s.arg(source)})
        << QStringList{
               u"2行目：下限「30 mL/min」は 0 以上の数値にして下さい"_s,
               u"3行目：上限 30 は下限 50 より大きくして下さい"_s,
               u"4行目：改訂日「2024-02-30」は日付にして下さい（2024-04-01、2024/4/1 または "
               u"2024年4月1日の形）"_s};
    // The bands are 30 to 60, from 50, and below 30. The first two share 50 to 60. The last one
    // only touches 30, and since an upper limit is excluded and a lower one included, that is no
    // overlap.
    QTest::newRow("overlap")
        << csv({row(u"試験薬A,CCr,30,60,通常量"_s), row(u"試験薬A,CCr,50,,増量"_s),
                row(u"試験薬A,CCr,,30,半量"_s)})
        << QStringList{
               u"3行目：試験薬A（CCr）の範囲「50 以上」が2行目の範囲「30 以上 60 未満」と重なって"
               u"います"_s};
    QTest::newRow("gap") << csv({row(u"試験薬A,CCr,,30,半量"_s), row(u"試験薬A,CCr,40,,通常量"_s)})
                         << QStringList{u"3行目：試験薬A（CCr）の範囲に隙間があります：2行目の「30 "
                                        u"未満」と3行目の「40 以上」"
                                        u"の間の 30 以上 40 未満がどの範囲にも入りません"_s};
    // Two bands open at the same end always overlap. The expected faults say nothing of the values
    // these drugs leave uncovered, from 50 up for the first and below 10 for the second.
    QTest::newRow("two open lower ends, two open upper ends")
        << csv({row(u"試験薬A,CCr,,30,半量"_s), row(u"試験薬A,CCr,,50,減量"_s),
                row(u"試験薬B,eGFR,10,,通常量"_s), row(u"試験薬B,eGFR,20,,増量"_s)})
        << QStringList{
               u"3行目：試験薬A（CCr）の範囲「50 未満」が2行目の範囲「30 未満」と重なっています"_s,
               u"5行目：試験薬B（eGFR）の範囲「20 以上」が4行目の範囲「10 以上」と重なっています"_s};
    QTest::newRow("the same band twice")
        << csv({row(u"試験薬A,CCr,,,通常量"_s), row(u"試験薬A,CCr,,,半量"_s)})
        << QStringList{
               u"3行目：試験薬A（CCr）の範囲「すべての値」が2行目の範囲「すべての値」と重なっています"_s};
    QTest::newRow("bases are checked each on their own")
        << csv({row(u"試験薬A,CCr,,30,半量"_s), row(u"試験薬A,eGFR,,30,半量"_s),
                row(u"試験薬A,CCr,30,,通常量"_s), row(u"試験薬A,eGFR,20,,通常量"_s)})
        << QStringList{
               u"5行目：試験薬A（eGFR）の範囲「20 以上」が3行目の範囲「30 未満」と重なっています"_s};
    // The ranges would fit together, below 30 and from 30. The table is refused because the two
    // names differ only in the width of one letter, which the search treats as the same.
    QTest::newRow("one drug written two ways")
        << csv({row(u"試験薬A,CCr,,30,半量"_s), row(u"試験薬Ａ,CCr,30,,通常量"_s)})
        << QStringList{u"3行目：薬剤名「試験薬Ａ」が2行目の「試験薬A」と表記だけ違います（同じ薬剤"
                       u"は同じ表記に"
                       u"して下さい）"_s};
    QTest::newRow("cells too few, too many, a quote never closed")
        << csv({u"試験薬A,CCr,,,通常量"_s, row(u"試験薬A,CCr,,,通常量,備考"_s),
                row(u"試験薬B,CCr,,,\"通常量"_s)})
        << QStringList{u"2行目：列の数が見出しの行と違います（見出しは7列、この行は5列）"_s,
                       u"3行目：列の数が見出しの行と違います（見出しは7列、この行は8列）"_s,
                       u"4行目：行が読めません（a quoted field is never closed）"_s};
    QTest::newRow("only the header") << csv({}) << QStringList{u"薬剤の行がありません"_s};
    QTest::newRow("empty") << QByteArray()
                           << QStringList{u"ファイルが空です（見出しの行がありません）"_s};
}

void DoseTableTest::refusedWholeWithEveryFault()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, faults);
    QCOMPARE(faultsOf(bytes), faults);
}

void DoseTableTest::aFileThatIsNoTable()
{
    QTemporaryDir folder;
    // Takes the fault list out with std::get, which throws if the file was accepted after all.
    const auto faults = [](const QString& path) {
        const DoseTableReading reading = readDoseTableFile(path);
        QStringList texts;
        for (const DoseTableFault& fault : std::get<QList<DoseTableFault>>(reading))
            texts << faultText(fault);
        return texts;
    };
    QCOMPARE(faults(folder.filePath(u"ない.csv"_s)), QStringList{u"ファイルがありません"_s});
    QCOMPARE(faults(folder.path()), QStringList{u"通常のファイルではありません"_s});
    // Bytes that are neither UTF-8 nor Shift_JIS.
    const QString binary = clcr::test::writeFile(folder.path(), u"image.csv"_s,
                                                 QByteArray("drug\x80\xFF,basis\n", 13));
    QCOMPARE(faults(binary),
             QStringList{u"1行目：見出しの行が読めません（not valid Shift_JIS text）"_s});
    const QString fictional =
        clcr::test::writeFile(folder.path(), u"t.csv"_s, clcr::test::fictionalDoseTable());
    QVERIFY(std::holds_alternative<DoseTable>(readDoseTableFile(fictional)));
}

void DoseTableTest::matchesTheBandThatHoldsTheValue_data()
{
    QTest::addColumn<QString>("drug");
    // Kept as a plain int in the table and turned back into a DoseBasis in the test.
    QTest::addColumn<int>("basis");
    QTest::addColumn<QString>("given");
    // The band's range, or the mismatch's message.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("limitNote");

    const int ccr = int(DoseBasis::Clearance);
    const int indexed = int(DoseBasis::EgfrIndexed);
    // clang-format off
    QTest::newRow("inside a band")            << u"試験薬A"_s << ccr << u"42.0"_s << u"30 以上 50 未満"_s << QString();
    // A band includes its lower limit and excludes its upper one: 30.0 belongs to "30 以上 50 未満"
    // while 29.9 falls below it. A value that lies exactly on a limit also gets a note that says
    // so; the rows with other values expect none.
    QTest::newRow("on a lower limit")         << u"試験薬A"_s << ccr << u"30.0"_s << u"30 以上 50 未満"_s
                                              << u"CCr 30.0 は境界の値 30 です：範囲は下限を含み上限を含まないため「30 以上 50 未満」に入ります"_s;
    QTest::newRow("just below a limit")       << u"試験薬A"_s << ccr << u"29.9"_s << u"30 未満"_s << QString();
    QTest::newRow("on the last lower limit")  << u"試験薬A"_s << ccr << u"50"_s << u"50 以上"_s
                                              << u"CCr 50 は境界の値 50 です：範囲は下限を含み上限を含まないため「50 以上」に入ります"_s;
    QTest::newRow("far up an open end")       << u"試験薬A"_s << ccr << u"250"_s << u"50 以上"_s << QString();
    QTest::newRow("far down an open end")     << u"試験薬A"_s << ccr << u"0.1"_s << u"30 未満"_s << QString();
    QTest::newRow("another basis")            << u"試験薬A"_s << indexed << u"42.0"_s
                                              << u"試験薬Aの投与量は CCr で示されています（eGFR/1.73 の値では照合しません）"_s << QString();
    QTest::newRow("indexed eGFR")             << u"テストマイシン"_s << indexed << u"15"_s << u"15 以上 45 未満"_s
                                              << u"eGFR 15 は境界の値 15 です：範囲は下限を含み上限を含まないため「15 以上 45 未満」に入ります"_s;
    // clang-format on
}

void DoseTableTest::matchesTheBandThatHoldsTheValue()
{
    QFETCH(QString, drug);
    QFETCH(int, basis);
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QFETCH(QString, limitNote);
    const DoseTable read = table(clcr::test::fictionalDoseTable());
    const DoseDrug* found = read.drugNamed(drug);
    QVERIFY(found);
    const DoseLookup lookup = lookUpDose(*found, value(DoseBasis(basis), given));
    // A value on another basis than the drug's is not converted or matched; the lookup returns a
    // message instead. There is no band to look at then, so the test ends here.
    if (const auto* mismatch = std::get_if<DoseMismatch>(&lookup)) {
        QCOMPARE(mismatch->message, expected);
        return;
    }
    const DoseMatch& match = std::get<DoseMatch>(lookup);
    QCOMPARE(bandRangeText(*match.band), expected);
    // The leading :: is needed because the fetched string of the same name hides the function. A
    // match without a note compares as an empty string.
    QCOMPARE(::limitNote(match).value_or(QString()), limitNote);
}

void DoseTableTest::searchFoldsWidthKanaAndCase_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");

    const QStringList tests{u"試験薬A"_s, u"試験薬B"_s};
    // clang-format off
    QTest::newRow("nothing typed")       << QString()      << QStringList{u"試験薬A"_s, u"テストマイシン"_s, u"試験薬B"_s};
    QTest::newRow("a part of a name")    << u"験薬"_s      << tests;
    QTest::newRow("full-width Latin")    << u"薬Ａ"_s      << QStringList{u"試験薬A"_s};
    QTest::newRow("lower case")          << u"薬b"_s       << QStringList{u"試験薬B"_s};
    QTest::newRow("hiragana")            << u"てすとまい"_s << QStringList{u"テストマイシン"_s};
    QTest::newRow("half-width katakana") << u"ﾃｽﾄﾏｲｼﾝ"_s   << QStringList{u"テストマイシン"_s};
    QTest::newRow("a blank between")     << u"試験 薬A"_s  << QStringList{u"試験薬A"_s};
    QTest::newRow("nothing of it")       << u"ゾ"_s        << QStringList{};
    // clang-format on
}

void DoseTableTest::searchFoldsWidthKanaAndCase()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    const DoseTable read = table(clcr::test::fictionalDoseTable());
    QStringList names;
    for (const DoseDrug* drug : read.drugsFound(typed))
        names << drug->name;
    QCOMPARE(names, found);
    // In half-width katakana the voiced sound is written as two characters, ﾃ and ﾞ, and must fold
    // to the same key as the single で.
    QCOMPARE(searchKey(u"ﾃﾞｷｽﾄﾗﾝ"_s), searchKey(u"でキストらん"_s));
}

void DoseTableTest::nearestNamesOfAnUnknownDrug()
{
    const DoseTable read = table(clcr::test::fictionalDoseTable());
    QVERIFY(!read.drugNamed(u"試験薬C"_s));
    // An exact lookup by name folds its text as the search does, so a name typed in hiragana finds
    // the katakana entry.
    QCOMPARE(read.drugNamed(u"てすとまいしん"_s)->name, u"テストマイシン"_s);
    // 試験薬C is one character away from both names, and the tie is listed in table order. The next
    // two lines leave characters out at the end and in the middle of a name.
    QCOMPARE(read.nearestNames(u"試験薬C"_s, 2), (QStringList{u"試験薬A"_s, u"試験薬B"_s}));
    QCOMPARE(read.nearestNames(u"テストマイ"_s, 1), QStringList{u"テストマイシン"_s});
    QCOMPARE(read.nearestNames(u"テスマイシン"_s, 1), QStringList{u"テストマイシン"_s});
}

void DoseTableTest::recordOfAMatch()
{
    const DoseTable read = table(clcr::test::fictionalDoseTable());
    // The value lies on a limit so that the record gets its 境界 line. The derivation set by hand
    // below must appear in brackets after the value.
    RenalValue given = value(DoseBasis::Clearance, u"30.0"_s);
    given.derivation = u"Cockcroft-Gault、補正体重、Cr 0.6として計算"_s;
    const DoseMatch match = std::get<DoseMatch>(lookUpDose(*read.drugNamed(u"試験薬A"_s), given));
    QStringList lines =
        recordText(doseRecord(read, match, u"推算GFR（日本人）ウィンドウ"_s), {}).split(u'\n');
    // The last two pieces of the split text are left out of the comparison, which ends with the
    // line naming the table.
    lines.removeLast();
    lines.removeLast();
    QCOMPARE(lines,
             (QStringList{
                 u"腎機能別投与量"_s,
                 u"薬剤 試験薬A、指標 CCr、CCr 30.0 mL/min（Cockcroft-Gault、補正体重、Cr "
                 u"0.6として計算）、計算元 推算GFR（日本人）ウィンドウ"_s,
                 u"範囲 30 以上 50 未満 mL/min"_s,
                 u"境界 CCr 30.0 は境界の値 30 です：範囲は下限を含み上限を含まないため「30 以上 "
                 u"50 未満」に入ります"_s,
                 u"投与量 1回250 mg 1日2回"_s,
                 u"出典 "_s + source,
                 u"改訂日 2024-04-01"_s,
                 u"投与量表 試験用.csv （最終改訂日 2024-04-01）"_s,
             }));
}

void DoseTableTest::valuesOfTheCalculations()
{
    // The worked man of 70 years, 170 cm, 95 kg, Cr 1.2: CCr by each weight, eGFRs.
    EgfrEntries egfr;
    egfr[EgfrEntry::Age] = u"70"_s;
    egfr[EgfrEntry::Creatinine] = u"1.2"_s;
    egfr[EgfrEntry::Height] = u"170"_s;
    egfr[EgfrEntry::Weight] = u"95"_s;
    egfr.sex = Sex::Male;
    const FormResult calculated = std::get<FormResult>(computeEgfr(egfr));
    QStringList texts;
    for (const RenalValue& v : egfrRenalValues(egfr, calculated))
        texts << renalValueText(v);
    QCOMPARE(texts.size(), 10);
    // 70 × 95 / (72 × 1.2) = 76.97, shown as 77.0. Entries 2 and 4 repeat this with the ideal and
    // the adjusted weight in place of 95.
    QCOMPARE(texts[0], u"CCr 77.0 mL/min（Cockcroft-Gault、実体重、酵素法Cr）"_s);
    QCOMPARE(texts[2], u"CCr 53.4 mL/min（Cockcroft-Gault、理想体重、酵素法Cr）"_s);
    QCOMPARE(texts[4], u"CCr 62.8 mL/min（Cockcroft-Gault、補正体重、酵素法Cr）"_s);
    QVERIFY2(texts[6].startsWith(u"eGFRcreat "_s) &&
                 texts[6].contains(
                     u" mL/min（日本腎臓学会の推算式、血清Cr値 1.2 mg/dL（酵素法）、体表面積 "_s),
             qPrintable(texts[6]));
    QVERIFY2(texts[7].startsWith(u"eGFRcreat "_s) &&
                 texts[7].contains(u"mL/min/1.73m²（日本腎臓学会の推算式"_s),
             qPrintable(texts[7]));

    // The example of a woman of 85 years whose low creatinine is counted as 0.6.
    egfr[EgfrEntry::Age] = u"85"_s;
    egfr[EgfrEntry::Creatinine] = u"0.45"_s;
    egfr[EgfrEntry::Height] = u"148"_s;
    egfr[EgfrEntry::Weight] = u"38"_s;
    egfr.sex = Sex::Female;
    egfr.roundUpCreatinine = true;
    const QList<RenalValue> rounded =
        egfrRenalValues(egfr, std::get<FormResult>(computeEgfr(egfr)));
    QCOMPARE(renalValueText(rounded[0]),
             u"CCr 41.1 mL/min（Cockcroft-Gault、実体重、Cr 0.6として計算）"_s);
    QCOMPARE(renalValueText(rounded[2]),
             u"CCr 41.1 mL/min（Cockcroft-Gault、実体重：理想体重未満のため、Cr 0.6として計算）"_s);
    // The value is the rounded figure the user reads, not the 41.12 behind it. A lookup therefore
    // decides on the same number that is displayed.
    QCOMPARE(rounded[0].value, 41.1);

    CockcroftGaultEntries cg;
    cg[AdultEntry::Age] = u"60"_s;
    cg[AdultEntry::Weight] = u"50"_s;
    // The blanks around the entry must be gone from the derivation, which reads 0.8 mg/dL.
    cg[AdultEntry::Creatinine] = u" 0.8 "_s;
    cg.sex = Sex::Female;
    const QList<RenalValue> clearance =
        cockcroftGaultRenalValues(cg, std::get<FormResult>(computeCockcroftGault(cg)));
    QCOMPARE(clearance.size(), 1);
    QCOMPARE(
        renalValueText(clearance[0]),
        u"CCr 59.0 mL/min（Cockcroft-Gault、体重 50 kg、血清Cr値 0.8 mg/dL、女性 係数 0.85）"_s);
}

void DoseTableTest::settingIsRememberedInAFileOfItsOwn()
{
    const QString setting = doseTableSettingFile();
    QCOMPARE(setting, clcr::test::preferencesFolder() + u"/CLcr投与量表"_s);
    // Removes what an earlier run may have left, so that the state with nothing remembered can be
    // checked first.
    QFile::remove(setting);
    QCOMPARE(rememberedDoseTable(), std::nullopt);
    // Kept as absolute paths: on Windows with the drive.
    const QString ward = QFileInfo(u"/病棟/投与量表.csv"_s).absoluteFilePath();
    const QString pharmacy = QFileInfo(u"/薬剤部/新しい表.csv"_s).absoluteFilePath();
    QVERIFY(rememberDoseTable(ward));
    QCOMPARE(rememberedDoseTable(), ward);
    // The second path replaces the first; the setting holds one table and no list.
    QVERIFY(rememberDoseTable(pharmacy));
    QCOMPARE(rememberedDoseTable(), pharmacy);
    // The preference file is not touched.
    QVERIFY(!QFile::exists(clcr::test::preferencesFolder() + u"/Varnel15初期設定"_s));
}

CLCR_CORE_TEST_MAIN(DoseTableTest)
#include "tst_dosetable.moc"
