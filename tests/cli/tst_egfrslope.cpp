/*
 * Runs the egfr-slope command on CSV text and compares its record, JSON, warnings, exit status and
 * PNG chart with what is expected. The main course is held twice, as file bytes and as form
 * entries; computeEgfrTrend and egfrTrendRecord turn the entries into the expected figures and
 * text, so the two copies must change together. CSV reaches the command on standard input when the
 * file argument is "-", or else from a file in a temporary folder. The last test starts the built
 * program as a separate process with the display variables removed.
 */
#include "CommandLineRun.h"
#include "core/EgfrTrendForm.h"
#include "core/ResultRecord.h"
#include "core/TextCodec.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using clcr::test::runClcr;

namespace {

// Five dates of a woman born on 1 April 1950, in the three ways a date is written, cystatin C on
// three of them; out of order in the file.
const QByteArray courseFile = "date,creatinine,cystatin_c\n"
                              "2021/4/1,0.78,\n"
                              "2023-04-01,0.98,1.10\n"
                              "令和4年4月1日,0.85,0.95\n"
                              "2023-10-01,1.05,\n"
                              "2024-04-01,1.21,1.32\n";

// The same course as the window takes it.
EgfrTrendEntries courseEntries()
{
    EgfrTrendEntries entries;
    entries.sex = Sex::Female;
    entries.birthDate = u"1950-04-01"_s;
    // Same order as the file, not sorted by date; empty braces stand for an empty cystatin C cell.
    entries.rows = {{u"2021/4/1"_s, u"0.78"_s, {}},
                    {u"2023-04-01"_s, u"0.98"_s, u"1.10"_s},
                    {u"令和4年4月1日"_s, u"0.85"_s, u"0.95"_s},
                    {u"2023-10-01"_s, u"1.05"_s, {}},
                    {u"2024-04-01"_s, u"1.21"_s, u"1.32"_s}};
    return entries;
}

EgfrTrendResult courseResult()
{
    // std::get throws if the computation returns anything but a result, so the course has to stay
    // valid input.
    return std::get<EgfrTrendResult>(computeEgfrTrend(courseEntries()));
}

// Ends before the file argument: a test adds "-" or a path, and the "no file" case uses the list
// as it is.
const QStringList femaleBorn1950{u"egfr-slope"_s, u"--sex"_s, u"F"_s, u"--birth-date"_s,
                                 u"1950-04-01"_s};

QString writtenFile(const QTemporaryDir& folder, const QString& name, const QByteArray& content)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // QVERIFY cannot be used in a function that returns a value, so a failed or short write ends
    // the program through qFatal.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// How many pixels of the image are of that colour.
int pixelsOf(const QImage& image, QRgb colour)
{
    // Counts exact matches, alpha included, so pixels blended at a smoothed edge are left out. An
    // image that failed to load has no rows and gives 0.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

} // namespace

// clcr egfr-slope: the eGFR course window's figures from a CSV file, its record or JSON, its
// messages with the line at fault, and its chart as a PNG image drawn without a display.
class EgfrSlopeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row.
    void init();
    void printsTheRecordOfTheWindow();
    void json();
    void headersInJapaneseAndShiftJis();
    void failures_data();
    void failures();
    void aSlopeWithinAYearIsAGuideOnly();
    void strictFailsOnAWarning();
    void plotsTheChart();
    void legendListsWhatTheChartShows();
    void plotToAFileThatCannotBeWritten();
    void realProgramPlotsWithoutDisplay();

private:
    // Created with the test object, so failures_data can already build paths in it before init has
    // run.
    QTemporaryDir folder;
};

void EgfrSlopeTest::init()
{
    QVERIFY(folder.isValid());
}

void EgfrSlopeTest::printsTheRecordOfTheWindow()
{
    const clcr::test::CommandLineRun run =
        runClcr(femaleBorn1950 + QStringList{u"-"_s}, courseFile);
    QCOMPARE(run.status, 0);
    const EgfrTrendResult result = courseResult();
    QCOMPARE(QString::fromUtf8(run.output), recordText(egfrTrendRecord(courseEntries(), result)));
    // The warnings on standard error as well, as every command writes them.
    QCOMPARE(QString::fromUtf8(run.errors), result.summary.warnings.join(u'\n') + u'\n');
    // The row dated 令和4年4月1日 has to come out as 2022-04-01, and as that is her birthday, the age
    // is a full 72.
    QVERIFY(run.output.contains("2022-04-01（72歳）"));
}

void EgfrSlopeTest::json()
{
    // Read from a path here, where the record test uses standard input.
    const QString path = writtenFile(folder, u"course.csv"_s, courseFile);
    const clcr::test::CommandLineRun run =
        runClcr(femaleBorn1950 + QStringList{path, u"--json"_s}, {});
    QCOMPARE(run.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(run.output).object();
    const EgfrTrendResult result = courseResult();
    QCOMPARE(object.value(u"equation"_s).toString(), u"egfr-slope"_s);
    QCOMPARE(object.value(u"sex"_s).toString(), u"female"_s);
    for (const FigureRow& row : egfrTrendFigures) {
        // A missing key reads as an empty string and would equal an empty expected text, so the
        // expected figure must first be shown to have content.
        QVERIFY2(!result.summary.text(row.figure).isEmpty(), qPrintable(row.key.toString()));
        QCOMPARE(object.value(row.key).toString(), result.summary.text(row.figure));
    }
    const QJsonArray points = object.value(u"points"_s).toArray();
    QCOMPARE(points.size(), result.points.size());
    // Points come in date order, not file order: index 1 is the 2022 row, which stands third in
    // the file.
    QCOMPARE(points[0].toObject().value(u"date"_s).toString(), u"2021-04-01"_s);
    QCOMPARE(points[1].toObject().value(u"age"_s).toString(), u"72"_s);
    QCOMPARE(points[1].toObject().value(u"egfr_creat"_s).toString(),
             result.points[1].egfr.text(Figure::EgfrCreatinine));
    QCOMPARE(points[1].toObject().value(u"egfr_cys"_s).toString(),
             result.points[1].egfr.text(Figure::EgfrCystatinC));
    // A date without cystatin C leaves the key out instead of giving it an empty value.
    QVERIFY(!points[0].toObject().contains(u"egfr_cys"_s));
    QVERIFY(!object.contains(u"slope_note"_s));
    QCOMPARE(object.value(u"warnings"_s).toVariant().toStringList(), result.summary.warnings);

    // Two values a year apart: no slope, and why.
    const clcr::test::CommandLineRun two =
        runClcr(femaleBorn1950 + QStringList{u"-"_s, u"--json"_s},
                "date,creatinine\n2023-04-01,0.9\n2024-04-01,1.0\n");
    // Two values are fewer than three and one year is less than two, so neither condition for a
    // slope is met, and the note takes the place of the slope key.
    const QJsonObject short_ = QJsonDocument::fromJson(two.output).object();
    QVERIFY(!short_.contains(u"egfr_slope"_s));
    QCOMPARE(short_.value(u"slope_note"_s).toString(),
             u"傾きは3点以上の値か2年以上にわたる値から求めます（2点、観察期間1年）"_s);

    // 730 days: a day short of two years, as the note says, in its JSON and in its record.
    const QByteArray dayShort = "date,creatinine\n2022-04-01,0.9\n2024-03-31,1.0\n";
    // 2022-04-01 to 2024-03-31 is 730 days because 2024 has a 29 February. Dividing by 365 would
    // give exactly 2 years, but by the calendar it is 1 year and 11 months, so no slope may
    // appear.
    const QString note =
        u"傾きは3点以上の値か2年以上にわたる値から求めます（2点、観察期間1年11か月）"_s;
    const QStringList man{u"egfr-slope"_s,     u"--sex"_s, u"M"_s,
                          u"--age-at-first"_s, u"60"_s,    u"-"_s};
    QCOMPARE(QJsonDocument::fromJson(runClcr(man + QStringList{u"--json"_s}, dayShort).output)
                 .object()
                 .value(u"slope_note"_s)
                 .toString(),
             note);
    // The newlines on both sides require the note to stand on a line of its own.
    QVERIFY(QString::fromUtf8(runClcr(man, dayShort).output).contains(u'\n' + note + u'\n'));
}

void EgfrSlopeTest::aSlopeWithinAYearIsAGuideOnly()
{
    // Three values over 41 days, one date in 年月日: no rapid decline, said to be a guide only.
    const QByteArray weeks = "date,creatinine\n2024年4月1日,0.8\n2024-04-21,1.6\n2024-05-12,3.2\n";
    // 1 April to 12 May is 41 days. Three values are enough for a slope even over so short a
    // period, so the command gives one and adds this note.
    const QString note = u"注意：観察期間が1年未満のため傾きは参考値です"_s;
    const clcr::test::CommandLineRun text = runClcr(femaleBorn1950 + QStringList{u"-"_s}, weeks);
    QCOMPARE(text.status, 0);
    QVERIFY(QString::fromUtf8(text.output).contains(u'\n' + note + u'\n'));
    // Creatinine doubles twice here, yet the text must not speak of a rapid decline.
    QVERIFY(!text.output.contains("急速な低下"));
    QCOMPARE(QString::fromUtf8(text.errors),
             u"注意：初回から40%以上低下しています\n"_s + note + u'\n');
    const clcr::test::CommandLineRun json =
        runClcr(femaleBorn1950 + QStringList{u"-"_s, u"--json"_s}, weeks);
    const QJsonObject object = QJsonDocument::fromJson(json.output).object();
    // A missing slope would convert to 0 and fail this check, so it proves both that the slope is
    // there and that it is steep.
    QVERIFY(object.value(u"egfr_slope"_s).toString().toDouble() < -300.0);
    QCOMPARE(object.value(u"warnings"_s).toVariant().toStringList(),
             (QStringList{u"注意：初回から40%以上低下しています"_s, note}));
}

void EgfrSlopeTest::headersInJapaneseAndShiftJis()
{
    // Holds the same values as courseFile under Japanese headers, in another column order and with
    // an extra column 検査値. The record must come out the same, so columns are found by name and the
    // unknown one is ignored.
    const QString text = u"検査値,日付,シスタチンC,血清Cr値\n"
                         u"a,2021/4/1,,0.78\nb,2023-04-01,1.10,0.98\nc,令和4年4月1日,0.95,0.85\n"
                         u"d,2023-10-01,,1.05\ne,2024-04-01,1.32,1.21\n"_s;
    TextCodec codec(TextEncoding::ShiftJis);
    bool complete = true;
    const QString path = writtenFile(folder, u"sjis.csv"_s, codec.encode(text, complete));
    // Guards the test's own input: the text must have been encoded in full before the run means
    // anything.
    QVERIFY(complete);
    const clcr::test::CommandLineRun run =
        runClcr(femaleBorn1950 + QStringList{path, u"--encoding=shift_jis"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromUtf8(run.output),
             recordText(egfrTrendRecord(courseEntries(), courseResult())));
}

void EgfrSlopeTest::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // Valid input for the cases where the options are at fault, so the expected message cannot
    // come from the data.
    const QByteArray good = "date,creatinine\n2023-04-01,0.9\n";
    QTest::newRow("no sex") << QStringList{u"egfr-slope"_s, u"--age-at-first=70"_s, u"-"_s} << good
                            << 1 << u"--sex: 性別を選択して下さい"_s;
    QTest::newRow("no age") << QStringList{u"egfr-slope"_s, u"--sex=F"_s, u"-"_s} << good << 1
                            << u"--birth-date: 生年月日か初回の年齢を入力して下さい"_s;
    QTest::newRow("both ages")
        << (femaleBorn1950 + QStringList{u"--age-at-first=70"_s, u"-"_s}) << good << 1
        << u"--age-at-first: 生年月日と初回の年齢はどちらか一方を入力して下さい"_s;
    QTest::newRow("a date that is none, named by its line")
        << (femaleBorn1950 + QStringList{u"-"_s})
        << QByteArray("date,creatinine\n2023-04-01,0.9\n\n2024-04-31,1.0\n") << 1
        << u"line 4, date: "_s + trendMessage::date.toString();
    // 0023 is taken as the year 23, not as short for 2023, and so falls under the limit of 1900.
    QTest::newRow("a date before 1900")
        << (femaleBorn1950 + QStringList{u"-"_s})
        << QByteArray("date,creatinine\n2023-04-01,0.9\n0023-04-01,1.0\n") << 1
        << u"line 3, date: 日付が1900年より前になっています"_s;
    // The year 9999 keeps this case in the future whenever the test runs. The line named is the
    // one in the file, 2, although this date is the later of the two.
    QTest::newRow("a date after today")
        << (femaleBorn1950 + QStringList{u"-"_s})
        << QByteArray("date,creatinine\n9999-12-31,0.9\n2023-04-01,1.0\n") << 1
        << u"line 2, date: 日付が今日より後になっています"_s;
    // One day before the birth date but well after 1900, so the birth rule alone is broken.
    QTest::newRow("a date before the birth")
        << (femaleBorn1950 + QStringList{u"-"_s})
        << QByteArray("date,creatinine\n2023-04-01,0.9\n1950年3月31日,1.0\n") << 1
        << u"line 3, date: 日付が生年月日より前になっています"_s;
    QByteArray hundredAndOne = "date,creatinine\n";
    // The "<=" makes one row more than the maximum, 101. Weekly dates from 2015-01-01 end on
    // 2016-12-01, so no date rule is broken and the count is the sole fault.
    for (int i = 0; i <= trendMaximumRows; ++i)
        hundredAndOne += QDate(2015, 1, 1).addDays(7 * i).toString(Qt::ISODate).toUtf8() + ",1.0\n";
    QTest::newRow("more than a hundred rows: none taken")
        << (femaleBorn1950 + QStringList{u"-"_s}) << hundredAndOne << 1
        << u"the file: 値は100件まで入力できます（101件あります）"_s;
    QTest::newRow("a creatinine that is none")
        << (femaleBorn1950 + QStringList{u"-"_s})
        << QByteArray("date,creatinine\n2023-04-01,0.9\n2024-04-01,abc\n") << 1
        << u"line 3, creatinine: 血清Cr値を正しく入力して下さい"_s;
    QTest::newRow("no column of dates")
        << (femaleBorn1950 + QStringList{u"-"_s}) << QByteArray("day,creatinine\n2023-04-01,0.9\n")
        << 2 << u"clcr: cannot read -: the header has no column date (or 日付)"_s;
    // Without a header the file cannot be read, which is status 2; a header with no rows, as in
    // the next case, can be read but has nothing to compute, which is status 1.
    QTest::newRow("an empty file") << (femaleBorn1950 + QStringList{u"-"_s}) << QByteArray() << 2
                                   << u"clcr: cannot read -: the file is empty: its first line "
                                      u"names the columns date,creatinine[,cystatin_c]"_s;
    QTest::newRow("no rows") << (femaleBorn1950 + QStringList{u"-"_s})
                             << QByteArray("date,creatinine\n") << 1
                             << u"the file: 日付と血清Cr値を入力して下さい"_s;
    // The message stops after the path because the reason that follows is not compared.
    QTest::newRow("no such file") << (femaleBorn1950 + QStringList{folder.filePath(u"none.csv"_s)})
                                  << QByteArray() << 2
                                  << u"clcr: cannot read %1: "_s.arg(
                                         folder.filePath(u"none.csv"_s));
    QTest::newRow("unknown sex") << QStringList{u"egfr-slope"_s, u"--sex=X"_s,
                                                u"--age-at-first=70"_s, u"-"_s}
                                 << good << 2 << u"clcr: unknown sex \"X\""_s;
    QTest::newRow("no file") << femaleBorn1950 << good << 2 << u"clcr: "_s;
}

void EgfrSlopeTest::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, message);
    const clcr::test::CommandLineRun run = runClcr(arguments, input);
    QCOMPARE(run.status, status);
    // Compares the beginning only, so a row may give just the fixed part of its message; the full
    // error text is shown on failure.
    QVERIFY2(QString::fromUtf8(run.errors).startsWith(message), run.errors.constData());
    QVERIFY(run.output.isEmpty());
}

void EgfrSlopeTest::strictFailsOnAWarning()
{
    // The course raises warnings, which --strict turns into status 3. The single value below
    // raises none and stays at 0, though one value is too few for a slope.
    QCOMPARE(runClcr(femaleBorn1950 + QStringList{u"-"_s, u"--strict"_s}, courseFile).status, 3);
    QCOMPARE(runClcr(femaleBorn1950 + QStringList{u"-"_s, u"--strict"_s},
                     "date,creatinine\n2024-04-01,0.9\n")
                 .status,
             0);
}

void EgfrSlopeTest::plotsTheChart()
{
    const QString png = folder.filePath(u"course.png"_s);
    const clcr::test::CommandLineRun run =
        runClcr(femaleBorn1950 + QStringList{u"-"_s, u"--plot"_s, png}, courseFile);
    QCOMPARE(run.status, 0);
    // --plot adds the chart and does not replace the text output.
    QVERIFY(!run.output.isEmpty());
    const QImage image(png);
    // A PNG that could not be loaded has size 0 by 0 and stops here, before the colours are
    // counted. More than 20 pixels of each colour are then required, so a few stray matches are
    // not enough.
    QCOMPARE(image.size(), QSize(800, 500));
    // The bands of G1 and of G5, the points of eGFRcreat and of eGFRcys, and the fitted line.
    for (const QRgb colour : {0xFFDFF0DFu, 0xFFF6C6C6u, 0xFF1F4E9Eu, 0xFFD0661Au, 0xFFB0202Au})
        QVERIFY2(pixelsOf(image, colour) > 20, qPrintable(QString::number(colour, 16)));
}

void EgfrSlopeTest::legendListsWhatTheChartShows()
{
    // Two values a year apart: eGFRcreat alone, no eGFRcys and no fitted line, in the plot or
    // in its legend.
    const QString png = folder.filePath(u"two.png"_s);
    QCOMPARE(runClcr(femaleBorn1950 + QStringList{u"-"_s, u"--plot"_s, png},
                     "date,creatinine\n2023-04-01,0.9\n2024-04-01,1.0\n")
                 .status,
             0);
    const QImage image(png);
    // Has to come before the two checks for 0, which a missing or unreadable image would also
    // pass.
    QVERIFY(pixelsOf(image, 0xFF1F4E9Eu) > 20);
    QCOMPARE(pixelsOf(image, 0xFFD0661Au), 0);
    QCOMPARE(pixelsOf(image, 0xFFB0202Au), 0);
}

void EgfrSlopeTest::plotToAFileThatCannotBeWritten()
{
    const QString png = folder.filePath(u"no folder/course.png"_s);
    const clcr::test::CommandLineRun run =
        runClcr(femaleBorn1950 + QStringList{u"-"_s, u"--plot"_s, png}, courseFile);
    QCOMPARE(run.status, 2);
    QVERIFY(run.errors.contains("clcr: cannot write " + png.toUtf8()));
    // The results must not appear when the chart fails, so the command cannot print them before
    // the PNG is written.
    QVERIFY(run.output.isEmpty());
    QVERIFY(!QFile::exists(png));
}

void EgfrSlopeTest::realProgramPlotsWithoutDisplay()
{
    const QString csv = writtenFile(folder, u"course.csv"_s, courseFile);
    const QString png = folder.filePath(u"plotted.png"_s);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // Must be set before start(), since a process takes its environment when it is launched.
    program.setProcessEnvironment(environment);
    program.start(QString::fromUtf8(CLCR_PROGRAM),
                  femaleBorn1950 + QStringList{csv, u"--plot"_s, png, u"--json"_s});
    // False if the program did not start or has not ended after 20 seconds, so the exit code below
    // is read from a finished run.
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 0);
    // Anything else printed to standard output would break the parsing, so the JSON must stand
    // alone there even with --plot.
    QVERIFY(QJsonDocument::fromJson(program.readAllStandardOutput()).isObject());
    QCOMPARE(QImage(png).size(), QSize(800, 500));
}

QTEST_MAIN(EgfrSlopeTest)
#include "tst_egfrslope.moc"
