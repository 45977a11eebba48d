/*
 * Runs the batch command in this process and compares its error text, its output bytes and its
 * exit status with expected ones. The inline cases write a small CSV file through fileWith() and
 * put the expected output together with outHeader() and out(), which share one list of result
 * columns, so a new column is added in one place; the fixture cases take input and output from
 * files under data/. The remaining tests cover standard input, unreadable paths, a record past the
 * length limit and an output device that refuses its writes. In the expected results a row with a
 * message gives status 1, a run refused as a whole 2, warnings under --strict 3, and the rest 0.
 */
#include "CommandLineRun.h"
#include "core/CsvReader.h"
#include "core/EgfrForm.h"
#include "core/Quantity.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using clcr::test::runClcr;

namespace {

// The columns the output adds after the file's own, in their order.
const QList<QByteArray> resultColumns{"clcr_ml_min",
                                      "clcr_l_hr",
                                      "clcr_70kg_ml_min",
                                      "egfr_creat",
                                      "egfr_cys",
                                      "egfr_mean",
                                      "gfr_category",
                                      "bsa",
                                      "egfr_creat_ml_min",
                                      "egfr_cys_ml_min",
                                      "egfr_mean_ml_min",
                                      "clcr_cg_ml_min",
                                      "clcr_cg_jaffe_ml_min",
                                      "bmi",
                                      "ideal_weight",
                                      "adjusted_weight",
                                      "clcr_cg_ideal_ml_min",
                                      "clcr_cg_ideal_jaffe_ml_min",
                                      "clcr_cg_adjusted_ml_min",
                                      "clcr_cg_adjusted_jaffe_ml_min",
                                      "egfr_ckdepi2021",
                                      "egfr_ckdepi2021_ml_min",
                                      "reference_creatinine",
                                      "egfr_b2mg",
                                      "egfr_b2mg_ml_min",
                                      "actual_weight_percent_of_ideal",
                                      "recommended_weight",
                                      "clcr_measured_ml_min",
                                      "clcr_measured_per_173",
                                      "gfr_from_clcr",
                                      "creatinine_excretion_mg_day",
                                      "creatinine_excretion_mg_kg_day"};

using Figures = QList<std::pair<QByteArray, QByteArray>>;

// A line of the output, without its line end: the input's fields, then the figures in their
// columns (the names of the columns in the header line), the message and the warnings.
QByteArray out(const QByteArray& fields, const Figures& figures = {},
               const QByteArray& message = {}, const QByteArray& warnings = {})
{
    // The fields, the message and the warnings go in exactly as given, with no quoting added. A
    // caller whose message holds a quote or a comma must write it in its CSV form itself.
    QByteArray line = fields;
    for (const QByteArray& column : resultColumns) {
        // The comma comes whether or not a figure is found, so the cells stay under their columns.
        // With no figures, message or warnings a row gains 34 commas: 32 for the result columns
        // and one each for message and warnings.
        line += ',';
        for (const auto& [name, value] : figures) {
            // Figures are matched by name, so a caller may list them in any order. A name that is
            // not among the result columns adds nothing to the line, and one listed twice would
            // have both values run together in its cell.
            if (name == column)
                line += value;
        }
    }
    return line + ',' + message + ',' + warnings;
}

// The output's header and empty cells from the column after the first few result columns on,
// for a file that has those already.
QByteArray addedAfter(qsizetype count)
{
    // No comma stands before or after the joined names, so the caller writes its own. A count of 2
    // starts at clcr_70kg_ml_min, for a file that has clcr_ml_min and clcr_l_hr already; 0 gives
    // all the names.
    return resultColumns.mid(count).join(',');
}

// One comma for each column left, each opening an empty cell: a count of 2 gives 30 commas. It
// follows a cell already written, and the comma before the warnings cell is the caller's to add.
QByteArray emptyAfter(qsizetype count)
{
    return QByteArray(resultColumns.size() - count, ',');
}

// The output's header line, without its line end, for a file whose header has none of the
// columns the output adds.
QByteArray outHeader(const QByteArray& header)
{
    // The order here, results, then message, then warnings, must stay the one out() writes, or the
    // expected rows would stand under the wrong names.
    return header + ',' + resultColumns.join(',') + ",message,warnings";
}

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// The file is opened without text translation, so CRLF line ends and Shift_JIS bytes reach the
// comparison as they are on disk. A file that cannot be opened ends the whole test program, since
// a comparison with an empty array would hide the cause.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// A device that takes nothing, as a full disk does, and counts the writes it refused.
class FullDevice : public QIODevice {
public:
    // The test reads this after the run to tell whether the command stopped at the first refusal
    // or tried again.
    int writes = 0;

protected:
    // QIODevice declares this pure virtual, so it must be defined even for a device that is opened
    // for writing alone; -1 reports an error.
    qint64 readData(char*, qint64) override { return -1; }
    // Returning -1 makes QIODevice::write() fail for the caller. The count goes up before the
    // refusal, so a refused write is counted too.
    qint64 writeData(const char*, qint64) override
    {
        ++writes;
        return -1;
    }
};

} // namespace

// CSV files of patients: read in their encoding and form, one row at a time, every row written
// back with its results or its message, and a bad row never stopping the others.
class BatchTest : public QObject {
    Q_OBJECT

private:
    // The folder and what is in it are removed when the test object is destroyed. It is shared by
    // all the tests here that need a path on disk.
    QTemporaryDir folder;
    QString fileWith(const QByteArray& bytes);

private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name ending in _data: the data slot fills the
    // table once, then the test slot runs for each row of it.
    void files_data();
    void files();
    void fixtures_data();
    void fixtures();
    void standardInput();
    void fileThatCannotBeRead();
    void quoteNeverClosedStopsAtItsLimit();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
};

// The same path is written over at each call, so the returned path stands for the latest bytes
// only. A test must run the command on it before it asks for another file.
QString BatchTest::fileWith(const QByteArray& bytes)
{
    const QString path = folder.filePath(u"patients.csv"_s);
    QFile file(path);
    // Truncate matters because the name is reused: without it a shorter file could keep the tail
    // of a longer one. A short write counts as a failure too, as the command would otherwise be
    // tested on half a file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    return path;
}

void BatchTest::files_data()
{
    // QFETCH in files() finds these columns by name and type, so both must be changed together.
    // The output is held as bytes because some cases expect Shift_JIS, while the error text is
    // compared as a string.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<int>("status");

    // Cockcroft-Gault for a man of 60, 50 kg, creatinine 0.8: (140 - 60) × 50 / (72 × 0.8) = 69.44
    // mL/min, shown as 69.4. Times 0.06 that is 4.17 L/h. Most cases below use this patient, so
    // that a good row is known at sight beside a bad one.
    const Figures cgMale{{"clcr_ml_min", "69.4"}, {"clcr_l_hr", "4.17"}};
    // Jelliffe for a woman of 60, creatinine 0.8: (98 - 0.8 × 40) / 0.8 = 82.5, times 0.9 is
    // 74.25, the figure for 70 kg. Scaled to 50 kg, 74.25 × 50 / 70 = 53.04 mL/min, or 3.18 L/h.
    const Figures jfFemale{
        {"clcr_ml_min", "53.0"}, {"clcr_l_hr", "3.18"}, {"clcr_70kg_ml_min", "74.3"}};
    // Nine columns, so each row below needs eight commas, the unused cells left empty. With one
    // comma too few a row would get the message on its number of fields instead of its figures.
    const QByteArray header = "equation,age,sex,weight,creatinine,female_factor,albumin,height,"
                              "cystatin_c";
    const QByteArray cg = "cockcroft-gault,60,M,50,0.8,,,,";
    // The female_factor cell replaces the usual 0.85: 69.44 × 0.80 = 55.56, expected as 55.6.
    const QByteArray cgFemale80 = "cockcroft-gault,60,F,50,0.8,0.80,,,";
    const QByteArray jf = "jelliffe,60,female,50,0.8,,,,";
    // Age is left empty because this equation does not use it: 50 × (19 × 4.0 + 32) / (100 × 0.8)
    // = 67.5.
    const QByteArray snk = "sanaka,,male,50,0.8,,4.0,,";
    const QByteArray kid = "paediatric,,,16,0.4,,,100,";
    // The actual weight, 60 kg, is below the ideal 65.9, and the ideal-weight clearances equal the
    // actual-weight ones: 80 × 60 / 57.6 = 83.3, where 65.9 kg would give 91.5. The body surface
    // area is carried on unrounded: 76.5 × 1.69 / 1.73 would be 74.7, not the 74.9 expected.
    const QByteArray egfr = "egfr,60,M,60,0.8,,,170,1.0";
    // Neither height nor weight is given, which is allowed: the figures that depend on body size
    // stay empty. Without cystatin C there is no mean either, and the category comes from
    // eGFRcreat alone, 56.5 being G3a.
    const QByteArray egfrCreatinineOnly = "egfr,60,F,,0.8,,,,";
    // No sex taken for granted: a blank one is the row's message.
    const QByteArray jfWithoutSex = "jelliffe,60,,50,0.8,,,,";
    // One row for each equation in a single file, with a row that cannot be computed at its end:
    // that one message makes the status 1 though the seven rows before it have their figures.
    QTest::newRow("utf-8, every equation")
        << header + "\n" + cg + "\n" + cgFemale80 + "\n" + jf + "\n" + snk + "\n" + kid + "\n" +
               egfr + "\n" + egfrCreatinineOnly + "\n" + jfWithoutSex + "\n"
        << QStringList()
        << outHeader(header) + "\n" + out(cg, cgMale) + "\n" +
               out(cgFemale80, {{"clcr_ml_min", "55.6"}, {"clcr_l_hr", "3.33"}}) + "\n" +
               out(jf, jfFemale) + "\n" +
               out(snk, {{"clcr_ml_min", "67.5"}, {"clcr_l_hr", "4.05"}}) + "\n" +
               out(kid, {{"clcr_ml_min", "45.6"}, {"clcr_l_hr", "2.74"}}) + "\n" +
               out(egfr, {{"egfr_creat", "76.5"},
                          {"egfr_cys", "73.8"},
                          {"egfr_mean", "75.1"},
                          {"gfr_category", "G2"},
                          {"bsa", "1.69"},
                          {"egfr_creat_ml_min", "74.9"},
                          {"egfr_cys_ml_min", "72.3"},
                          {"egfr_mean_ml_min", "73.6"},
                          {"clcr_cg_ml_min", "83.3"},
                          {"clcr_cg_jaffe_ml_min", "66.7"},
                          {"bmi", "20.8"},
                          {"ideal_weight", "65.9"},
                          {"clcr_cg_ideal_ml_min", "83.3"},
                          {"clcr_cg_ideal_jaffe_ml_min", "66.7"},
                          {"egfr_ckdepi2021", "101.3"},
                          {"egfr_ckdepi2021_ml_min", "99.3"},
                          {"actual_weight_percent_of_ideal", "91"},
                          {"recommended_weight", "ideal"}}) +
               "\n" +
               out(egfrCreatinineOnly,
                   {{"egfr_creat", "56.5"}, {"gfr_category", "G3a"}, {"egfr_ckdepi2021", "84.3"}}) +
               "\n" + out(jfWithoutSex, {}, utf8(u"性別を入力して下さい"_s)) + "\n"
        << u"clcr: 1 of 8 rows have a message\n"_s << 1;
    QTest::newRow("utf-8 with a byte-order mark, kept in the output")
        << "\xEF\xBB\xBF" + header + "\n" + cg + "\n"
        << QStringList() << "\xEF\xBB\xBF" + outHeader(header) + "\n" + out(cg, cgMale) + "\n"
        << QString() << 0;
    // 女性 and 女 must give the same figures. The man's are the woman's without the factor 0.9: 82.5
    // for 70 kg, and 82.5 × 50 / 70 = 58.9. The sex cells are written back in Japanese as they
    // were read.
    QTest::newRow("sex in Japanese")
        << utf8(u"equation,sex,age,weight,creatinine\n"
                "jelliffe,女性,60,50,0.8\njelliffe,女,60,50,0.8\njelliffe,男性,60,50,0.8\n"_s)
        << QStringList()
        << outHeader("equation,sex,age,weight,creatinine") + "\n" +
               out(utf8(u"jelliffe,女性,60,50,0.8"_s), jfFemale) + "\n" +
               out(utf8(u"jelliffe,女,60,50,0.8"_s), jfFemale) + "\n" +
               out(utf8(u"jelliffe,男性,60,50,0.8"_s),
                   {{"clcr_ml_min", "58.9"}, {"clcr_l_hr", "3.54"}, {"clcr_70kg_ml_min", "82.5"}}) +
               "\n"
        << QString() << 0;
    // The measured clearance under its Japanese headers: an empty or absent 蓄尿時間 is a day's
    // collection; a 72-hour one is refused.
    const QByteArray measuredHeader = utf8(u"equation,尿中Cr,尿量,蓄尿時間,血清Cr値,体重"_s);
    // First row: 100 mg/dL × 1500 mL / (1.0 mg/dL × 1440 min) = 104.2. Second: 120 × 800 / (1.5 ×
    // 720) = 88.9, its 960 mg in 12 hours making 1920 mg a day. It has no weight, so its excretion
    // per kg stays empty.
    QTest::newRow("measured clearance, Japanese headers")
        << measuredHeader + "\nmeasured-clearance,100,1500,,1.0,60\n"
                            "measured-clearance,120,800,12,1.5,\n"
                            "measured-clearance,100,1500,72,1.0,60\n"
        << QStringList()
        << outHeader(measuredHeader) + "\n" +
               out("measured-clearance,100,1500,,1.0,60",
                   {{"clcr_measured_ml_min", "104.2"},
                    {"gfr_from_clcr", "74.5"},
                    {"creatinine_excretion_mg_day", "1500"},
                    {"creatinine_excretion_mg_kg_day", "25.0"}}) +
               "\n" +
               out("measured-clearance,120,800,12,1.5,",
                   {{"clcr_measured_ml_min", "88.9"},
                    {"gfr_from_clcr", "63.6"},
                    {"creatinine_excretion_mg_day", "1920"}}) +
               "\n" +
               out("measured-clearance,100,1500,72,1.0,60", {},
                   utf8(u"1〜48時間の蓄尿時間を入力して下さい"_s)) +
               "\n"
        << u"clcr: 1 of 3 rows have a message\n"_s << 1;

    // 男 is 92 6A and 女性 8F 97 90 AB in Shift_JIS; 田中 93 63 92 86; ① 87 40, one of the
    // characters Windows adds.
    const QByteArray sjisHeader = "name,equation,sex,weight,albumin,creatinine";
    // A hexadecimal escape takes in each hexadecimal digit that follows it, so these literals work
    // because a comma comes after each run of escapes. Text starting with a digit or a letter from
    // A to F would need a new literal.
    const QByteArray sjisMale = "\x93\x63\x92\x86\x87\x40,sanaka,\x92\x6A,50,4.0,0.8";
    const QByteArray sjisFemale = "\x93\x63\x92\x86,sanaka,\x8F\x97\x90\xAB,50,4.0,abc";
    // No output encoding is given, so the output is in the input's, message included. The expected
    // message is broken before "Cr" on purpose: the C would otherwise be read as part of the
    // escape \xB4.
    QTest::newRow("shift_jis, CRLF")
        << sjisHeader + "\r\n" + sjisMale + "\r\n" + sjisFemale + "\r\n"
        << QStringList{u"--encoding"_s, u"shift_jis"_s}
        << outHeader(sjisHeader) + "\r\n" +
               out(sjisMale, {{"clcr_ml_min", "67.5"}, {"clcr_l_hr", "4.05"}}) + "\r\n" +
               // 血清Cr値を正しく入力して下さい
               out(sjisFemale, {},
                   "\x8C\x8C\x90\xB4"
                   "Cr\x92\x6C\x82\xF0\x90\xB3\x82\xB5\x82\xAD\x93\xFC\x97\xCD"
                   "\x82\xB5\x82\xC4\x89\xBA\x82\xB3\x82\xA2") +
               "\r\n"
        << u"clcr: 1 of 2 rows have a message\n"_s << 1;
    // The row is flagged, and its bytes are written back as they were read.
    QTest::newRow("shift_jis read as utf-8")
        << sjisHeader + "\r\n" + sjisMale + "\r\n"
        << QStringList()
        << outHeader(sjisHeader) + "\r\n" +
               out(sjisMale, {},
                   utf8(u"line 2: not valid UTF-8 text（Shift_JISのファイルは --encoding shift_jis "
                        u"を付けて下さい）"_s)) +
               "\r\n"
        << u"clcr: 1 of 1 rows have a message\n"_s << 1;

    // Despite its name this header has five columns, which is the 5 in the messages on the number
    // of fields below.
    const QByteArray four = "equation,sex,age,weight,creatinine";
    const QByteArray good = "cockcroft-gault,M,60,50,0.8";
    // Only the mark at the very start of the file is the file's; in a cell it is text, as on the
    // command line, and the message quotes the cell as it is.
    const QByteArray mark = "\xEF\xBB\xBF";
    // These messages hold quotes, so their cell is quoted as a whole and the quotes inside are
    // doubled: sex "M" becomes "sex ""M"" …". out() does no quoting, so the expected text is
    // written in that form here.
    QTest::newRow("a byte-order mark inside cells")
        << "\xEF\xBB\xBF" + four + "\ncockcroft-gault," + mark + "M,60,50,0.8\n" + mark + good +
               "\ncockcroft-gault,M," + mark + "60,50,0.8\n"
        << QStringList()
        << "\xEF\xBB\xBF" + outHeader(four) + "\n" +
               out("cockcroft-gault," + mark + "M,60,50,0.8", {},
                   "\"sex \"\"" + mark + "M\"\" is neither male nor female\"") +
               "\n" +
               out(mark + good, {}, "\"unknown equation \"\"" + mark + "cockcroft-gault\"\"\"") +
               "\n" +
               // A number is read as its field reads it: what shows nothing decides nothing.
               out("cockcroft-gault,M," + mark + "60,50,0.8", cgMale) + "\n"
        << u"clcr: 2 of 3 rows have a message\n"_s << 1;
    // Files joined with cat: the second one's mark and header are a row of the first.
    QTest::newRow("files joined, each with its mark")
        << "\xEF\xBB\xBF" + four + "\n" + good + "\n" + "\xEF\xBB\xBF" + four + "\n" + good + "\n"
        << QStringList()
        << "\xEF\xBB\xBF" + outHeader(four) + "\n" + out(good, cgMale) + "\n" +
               out(mark + four, {}, "\"unknown equation \"\"" + mark + "equation\"\"\"") + "\n" +
               out(good, cgMale) + "\n"
        << u"clcr: 1 of 3 rows have a message\n"_s << 1;
    // The line end read from the input is used for the output, and stands after the added columns,
    // not between them and the file's own.
    QTest::newRow("CRLF line ends kept")
        << four + "\r\n" + good + "\r\n"
        << QStringList() << outHeader(four) + "\r\n" + out(good, cgMale) + "\r\n"
        << QString() << 0;
    // Cells are quoted afresh as their content needs: "60" comes back as 60, while the cells with
    // a comma, a quote or a line break keep their quotes. The CRLF inside a cell is data and
    // stays, although the lines of this file end with LF.
    QTest::newRow("quoted fields: commas, quotes and a line break")
        << QByteArray("id,equation,sex,age,weight,creatinine,note\n"
                      "\"Tanaka, Ichiro\",cockcroft-gault,M,\"60\",50,0.8,\"says \"\"hi\"\"\"\n"
                      "\"two\r\nlines\",cockcroft-gault,M,60,50,0.8,\n")
        << QStringList()
        << outHeader("id,equation,sex,age,weight,creatinine,note") + "\n" +
               out("\"Tanaka, Ichiro\",cockcroft-gault,M,60,50,0.8,\"says \"\"hi\"\"\"", cgMale) +
               "\n" + out("\"two\r\nlines\",cockcroft-gault,M,60,50,0.8,", cgMale) + "\n"
        << QString() << 0;
    // Columns are found by their names, not their places. This equation asks for no sex or age, so
    // a file without those columns gives its row no message.
    QTest::newRow("columns in any order, unused ones absent")
        << QByteArray("creatinine,weight,height,equation\n0.4,16,100,paediatric\n") << QStringList()
        << outHeader("creatinine,weight,height,equation") + "\n" +
               out("0.4,16,100,paediatric", {{"clcr_ml_min", "45.6"}, {"clcr_l_hr", "2.74"}}) + "\n"
        << QString() << 0;
    // The last record counts though no line end closes it, and the output ends it with one.
    QTest::newRow("no line end at the end")
        << four + "\n" + good << QStringList() << outHeader(four) + "\n" + out(good, cgMale) + "\n"
        << QString() << 0;
    // A line with nothing on it is dropped, but a row of empty cells is a record and is written
    // back, without figures or a message. It differs from a row that has some values but no
    // equation, which is given the message "no equation given".
    QTest::newRow("blank lines and a row of empty cells")
        << four + "\n\n" + good + "\n,,,,\n\n"
        << QStringList() << outHeader(four) + "\n" + out(good, cgMale) + "\n" + out(",,,,") + "\n"
        << QString() << 0;
    // The columns the file has already stay in their places and only the others are added, so
    // message comes before the 30 new columns here. In the second row the old 1.0 and 2.00 must be
    // cleared, as the creatinine is missing and nothing is computed.
    QTest::newRow("an output read again: results and message in their own columns")
        << QByteArray("equation,sex,age,weight,creatinine,clcr_ml_min,clcr_l_hr,message\n"
                      "cockcroft-gault,M,60,50,0.8,1.0,2.00,old message\n"
                      "cockcroft-gault,M,60,50,,1.0,2.00,\n")
        << QStringList()
        << "equation,sex,age,weight,creatinine,clcr_ml_min,clcr_l_hr,message," + addedAfter(2) +
               ",warnings\ncockcroft-gault,M,60,50,0.8,69.4,4.17," + emptyAfter(2) + ",\n" +
               utf8(u"cockcroft-gault,M,60,50,,,,"_s +
                    quantity::creatinine.emptyMessage.toString()) +
               emptyAfter(2) + ",\n"
        << u"clcr: 1 of 2 rows have a message\n"_s << 1;

    // The old message is written over: what Shift_JIS cannot write of it refuses nothing.
    QTest::newRow("an output read again into shift_jis, its old message not writable there")
        << utf8(
               u"equation,sex,age,weight,creatinine,message\ncockcroft-gault,M,60,50,0.8,old 😀\n"_s)
        << QStringList{u"--output-encoding=shift_jis"_s}
        << "equation,sex,age,weight,creatinine,message," + addedAfter(0) +
               ",warnings\ncockcroft-gault,M,60,50,0.8,,69.4,4.17" + emptyAfter(2) + ",\n"
        << QString() << 0;
    // Without a header there are no columns to write back, so the output is empty and the reason
    // goes to the error text with status 2, not into a message cell.
    QTest::newRow("empty file") << QByteArray() << QStringList() << QByteArray()
                                << u"clcr: the input is empty: its first line must name the "
                                   "columns\n"_s
                                << 2;
    // A file without patients is no error: the header still gains its columns and the status is 0.
    QTest::newRow("header only") << four + "\n"
                                 << QStringList() << outHeader(four) + "\n"
                                 << QString() << 0;
    // What is wrong with the header stops the run before anything is written, unlike what is wrong
    // with a row, which is told in that row's message cell.
    QTest::newRow("no equation column")
        << QByteArray("age,weight,creatinine\n60,50,0.8\n") << QStringList() << QByteArray()
        << u"clcr: line 1: the header names no \"equation\" column\n"_s << 2;
    // The header is the record that meets the carriage return, so the whole file is refused with
    // status 2. The next case has the same character in a row, where it costs that row alone.
    QTest::newRow("line ends of CR alone")
        << QByteArray("equation,sex,age,weight,creatinine\rcockcroft-gault,M,60,50,0.8\r")
        << QStringList() << QByteArray()
        << u"clcr: line 1: a carriage return outside quotes: save the file with CRLF or LF line "
           "ends\n"_s
        << 2;
    // The record is not split at the carriage return: the cell comes back whole as "60\r0", now in
    // quotes, and the cells after it keep their places.
    QTest::newRow("a carriage return inside a field")
        << four + "\ncockcroft-gault,M,60\r0,50,0.8\n"
        << QStringList()
        << outHeader(four) + "\n" +
               out("cockcroft-gault,M,\"60\r0\",50,0.8", {},
                   "line 2: a carriage return outside quotes: save the file with CRLF or LF line "
                   "ends") +
               "\n"
        << u"clcr: 1 of 1 rows have a message\n"_s << 1;
    // A name the output encoding cannot hold refuses the run, because the header is needed for all
    // the rows. The message gives the name itself, as the error text is UTF-8 whatever the
    // output's encoding.
    QTest::newRow("a column name shift_jis cannot write")
        << utf8(u"名前😀,equation\n田中,paediatric\n"_s)
        << QStringList{u"--output-encoding=shift_jis"_s} << QByteArray()
        << u"clcr: line 1: Shift_JISで表せない文字があります：列 名前😀\n"_s << 2;
    // Column names are compared without regard to case, so Age repeats age. The message gives the
    // second one as the file spells it.
    QTest::newRow("a column twice")
        << QByteArray("equation,age,Age\ncockcroft-gault,60,70\n") << QStringList() << QByteArray()
        << u"clcr: line 1: the column \"Age\" appears twice\n"_s << 2;

    QTest::newRow("a short row among good ones")
        << four + "\n" + good + "\ncockcroft-gault,M,60\n" + good + "\n"
        << QStringList()
        << outHeader(four) + "\n" + out(good, cgMale) + "\n" +
               out("cockcroft-gault,M,60,,", {}, "line 3: 3 fields where the header has 5") + "\n" +
               out(good, cgMale) + "\n"
        << u"clcr: 1 of 3 rows have a message\n"_s << 1;
    // The cell too many goes after the warnings, past the last named column, so it is kept without
    // pushing the message out of its place.
    QTest::newRow("a long row among good ones")
        << four + "\n" + good + "\n" + good + ",9\n"
        << QStringList()
        << outHeader(four) + "\n" + out(good, cgMale) + "\n" +
               out(good, {}, "line 3: 6 fields where the header has 5") + ",9\n"
        << u"clcr: 1 of 2 rows have a message\n"_s << 1;
    // The weight is 5 and the letter O, not 50. The row after it is computed as usual, which shows
    // that one bad row does not stop the run.
    QTest::newRow("a bad number among good ones")
        << four + "\n" + good + "\ncockcroft-gault,M,60,5O,0.8\n" + good + "\n"
        << QStringList()
        << outHeader(four) + "\n" + out(good, cgMale) + "\n" +
               out("cockcroft-gault,M,60,5O,0.8", {},
                   utf8(quantity::weight.invalidMessage.toString())) +
               "\n" + out(good, cgMale) + "\n"
        << u"clcr: 1 of 3 rows have a message\n"_s << 1;
    // The cell is read as 60, its quotes dropped and the 0 joined on, and is written back so. The
    // row is still refused: it gets the message and no figures, even though its cells now look
    // sound.
    QTest::newRow("text after a closing quote")
        << four + "\ncockcroft-gault,M,\"6\"0,50,0.8\n" + good + "\n"
        << QStringList()
        << outHeader(four) + "\n" +
               out(good, {}, "line 2: text after the closing quote of a field") + "\n" +
               out(good, cgMale) + "\n"
        << u"clcr: 1 of 2 rows have a message\n"_s << 1;
    // The open cell takes in the rest of the file, line end included, so the record has three
    // cells and two empty ones are added to reach five. The line named is the one the record
    // starts on.
    QTest::newRow("a quote never closed")
        << four + "\n" + good + "\ncockcroft-gault,M,\"60,50,0.8\n"
        << QStringList()
        << outHeader(four) + "\n" + out(good, cgMale) + "\n" +
               out("cockcroft-gault,M,\"60,50,0.8\n\",,", {},
                   "line 3: a quoted field is never closed") +
               "\n"
        << u"clcr: 1 of 2 rows have a message\n"_s << 1;
    // A misspelt name and an empty one have messages of their own. The second has no quote or
    // comma in it, so its cell needs no quotes.
    QTest::newRow("unknown equation and no equation")
        << four + "\ngault,M,60,50,0.8\n,M,60,50,0.8\n" + good + "\n"
        << QStringList()
        << outHeader(four) + "\n" +
               out("gault,M,60,50,0.8", {}, "\"unknown equation \"\"gault\"\"\"") + "\n" +
               out(",M,60,50,0.8", {}, "no equation given") + "\n" + out(good, cgMale) + "\n"
        << u"clcr: 2 of 3 rows have a message\n"_s << 1;
    // An empty sex asks for one, while a cell that cannot be read as either sex is quoted in its
    // message.
    QTest::newRow("sanaka without a sex, a sex that is neither")
        << QByteArray(
               "equation,sex,weight,albumin,creatinine\nsanaka,,50,4,0.8\nsanaka,x,50,4,0.8\n")
        << QStringList()
        << outHeader("equation,sex,weight,albumin,creatinine") + "\n" +
               out("sanaka,,50,4,0.8", {}, utf8(u"性別を入力して下さい"_s)) + "\n" +
               out("sanaka,x,50,4,0.8", {}, "\"sex \"\"x\"\" is neither male nor female\"") + "\n"
        << u"clcr: 2 of 2 rows have a message\n"_s << 1;
    // The column names a Japanese spreadsheet gives them.
    QTest::newRow("Japanese column names")
        << utf8(u"式,年齢,性別,体重,血清Cr値,女性係数,血清アルブミン値,身長,シスタチンC\n"
                "cockcroft-gault,60,女性,50,0.8,0.80,,,\negfr,60,男性,,0.8,,,,1.0\n"_s)
        << QStringList()
        << outHeader(
               utf8(u"式,年齢,性別,体重,血清Cr値,女性係数,血清アルブミン値,身長,シスタチンC"_s)) +
               "\n" +
               out(utf8(u"cockcroft-gault,60,女性,50,0.8,0.80,,,"_s),
                   {{"clcr_ml_min", "55.6"}, {"clcr_l_hr", "3.33"}}) +
               "\n" +
               out(utf8(u"egfr,60,男性,,0.8,,,,1.0"_s), {{"egfr_creat", "76.5"},
                                                         {"egfr_cys", "73.8"},
                                                         {"egfr_mean", "75.1"},
                                                         {"gfr_category", "G2"},
                                                         {"egfr_ckdepi2021", "101.3"}}) +
               "\n"
        << QString() << 0;
    // The low-creatinine choice: 1/0, yes/no in any case, empty for no; anything else is the
    // row's message. A woman of 85, 148 cm, 38 kg, Scr 0.45: 0.6 in the clearances when chosen.
    const QByteArray thin = "egfr,F,85,38,0.45,148,";
    // These figures are the same whichever choice is made: the eGFR takes 0.45 as entered in both
    // cases. The clearances, which do change, are added by the function below.
    const Figures thinSheet{{"egfr_creat", "96.0"},
                            {"gfr_category", "G1"},
                            {"bsa", "1.26"},
                            {"egfr_creat_ml_min", "70.0"},
                            {"bmi", "17.3"},
                            {"ideal_weight", "41.5"},
                            {"egfr_ckdepi2021", "94.2"},
                            {"egfr_ckdepi2021_ml_min", "68.8"},
                            {"actual_weight_percent_of_ideal", "92"},
                            {"recommended_weight", "actual"}};
    // The same pair fills the actual-weight and the ideal-weight columns, since her 38 kg is below
    // the ideal 41.5. The adjusted-weight columns are left out and so expected empty.
    const auto withClearances = [&thinSheet](const QByteArray& enzymatic, const QByteArray& jaffe) {
        return thinSheet + Figures{{"clcr_cg_ml_min", enzymatic},
                                   {"clcr_cg_jaffe_ml_min", jaffe},
                                   {"clcr_cg_ideal_ml_min", enzymatic},
                                   {"clcr_cg_ideal_jaffe_ml_min", jaffe}};
    };
    // With 0.45 as entered: 55 × 38 / (72 × 0.45) × 0.85 = 54.8. The Jaffe figure adds 0.2 to the
    // creatinine: 55 × 38 / (72 × 0.65) × 0.85 = 38.0.
    const Figures entered = withClearances("54.8", "38.0");
    // The rounding up comes before the 0.2 of the Jaffe figure: 0.6 gives 2090 / (72 × 0.6) × 0.85
    // = 41.1, and 0.8 gives 2090 / (72 × 0.8) × 0.85 = 30.8. In the other order, 0.65 would not be
    // raised and the Jaffe figure would stay at 38.0.
    const Figures roundedUp = withClearances("41.1", "30.8");
    // The choice is the seventh and last column, and the row's text above ends with a comma, so
    // each cell tried below is simply put after it.
    const QByteArray choiceHeader = "equation,sex,age,weight,creatinine,height,round_up_creatinine";
    QByteArray choiceFile = choiceHeader + "\n";
    QByteArray choiceOutput = outHeader(choiceHeader) + "\n";
    // The spaces around YES are passed over when the cell is read but are written back, so the
    // expected row holds the cell unchanged.
    for (const auto& [cell, figures] : QList<std::pair<QByteArray, Figures>>{{"1", roundedUp},
                                                                             {"yes", roundedUp},
                                                                             {" YES ", roundedUp},
                                                                             {"0", entered},
                                                                             {"no", entered},
                                                                             {"No", entered},
                                                                             {"", entered}}) {
        choiceFile += thin + cell + "\n";
        choiceOutput += out(thin + cell, figures) + "\n";
    }
    // The eighth row, after the seven of the loop, is the one with a message that the case counts.
    choiceFile += thin + "maybe\n";
    choiceOutput += out(thin + "maybe", {},
                        "\"round_up_creatinine \"\"maybe\"\" is neither yes nor no (1 or 0)\"") +
                    "\n";
    QTest::newRow("the low-creatinine choice") << choiceFile << QStringList() << choiceOutput
                                               << u"clcr: 1 of 8 rows have a message\n"_s << 1;
    QTest::newRow("the low-creatinine choice, its Japanese column name")
        << utf8(u"式,性別,年齢,体重,血清Cr値,身長,Cr0.6切り上げ\negfr,F,85,38,0.45,148,1\n"_s)
        << QStringList()
        << outHeader(utf8(u"式,性別,年齢,体重,血清Cr値,身長,Cr0.6切り上げ"_s)) + "\n" +
               out(thin + "1", roundedUp) + "\n"
        << QString() << 0;
    // The row's warnings in their column; the run succeeds, unless --strict.
    const QByteArray micromoles = "cockcroft-gault,M,15,50,80";
    // Both warnings of one row share a cell, with " / " between them in this order: the age of 15
    // first, then the creatinine of 80.
    const QByteArray twoWarnings =
        utf8(u"注意：18歳未満です（小児には小児の式を使って下さい） / 注意：血清Cr値が20 "
             u"mg/dLを超えています（μmol/Lの値ではありませんか）"_s);
    // The output and the error text must be the same in both runs; --strict changes the status
    // alone, from 0 to 3. The figures are still written: 125 × 50 / (72 × 80) = 1.09, shown as
    // 1.1, and 0.065 L/h as 0.07.
    for (const bool strict : {false, true})
        QTest::newRow(strict ? "warnings, strict" : "warnings")
            << four + "\n" + good + "\n" + micromoles + "\n"
            << (strict ? QStringList{u"--strict"_s} : QStringList())
            << outHeader(four) + "\n" + out(good, cgMale) + "\n" +
                   out(micromoles, {{"clcr_ml_min", "1.1"}, {"clcr_l_hr", "0.07"}}, {},
                       twoWarnings) +
                   "\n"
            << u"clcr: 1 of 2 rows have a warning\n"_s << (strict ? 3 : 0);
    // An end-stage row: its incalculable eGFRcys cell stays empty beside eGFRcreat.
    const QByteArray endStage = "egfr,F,88,,7.5";
    // A figure that cannot be worked out is a warning here, not a message, so the rest of the row
    // is still given. The mean stays empty along with eGFRcys, and the category rests on
    // eGFRcreat: 4.4 is G5.
    QTest::newRow("an incalculable eGFRcys: its cell empty")
        << QByteArray("equation,sex,age,weight,creatinine,cystatin_c\n") + endStage + ",8.2\n"
        << QStringList()
        << outHeader("equation,sex,age,weight,creatinine,cystatin_c") + "\n" +
               out(endStage + ",8.2",
                   {{"egfr_creat", "4.4"}, {"gfr_category", "G5"}, {"egfr_ckdepi2021", "4.8"}}, {},
                   utf8(
                       u"注意：eGFRcysが算出できない低値です（シスタチンCの値を確認して下さい）"_s)) +
               "\n"
        << u"clcr: 1 of 1 rows have a warning\n"_s << 0;
    // A clearance too long for any window to show is the row's message, as it is the window's.
    const QByteArray tooLong = "cockcroft-gault,M,60,1e38,0.8";
    // 1e38 is read as a number, and the clearance would be about 1.4e38, some 39 digits long. The
    // row then has no figures at all, not even the litres per hour.
    QTest::newRow("a clearance too long to be read")
        << four + "\n" + good + "\n" + tooLong + "\n"
        << QStringList()
        << outHeader(four) + "\n" + out(good, cgMale) + "\n" +
               out(tooLong, {}, utf8(u"入力値を確認して下さい"_s)) + "\n"
        << u"clcr: 1 of 2 rows have a message\n"_s << 1;
    // That output read again, its warnings column holding warnings of other values: each row's
    // own warnings replace the cell, so that no stale warning stands beside new results.
    const QByteArray stale = utf8(u"注意：年齢が120歳を超えています"_s);
    // The input has all the added columns already, so its header comes back unchanged. The good
    // row's stale warning must be emptied, and the second row's 9.9 replaced by 1.1.
    QTest::newRow("an output read again: each row's own warnings replace the cell")
        << outHeader(four) + "\n" + out(good, cgMale, {}, stale) + "\n" +
               out(micromoles, {{"clcr_ml_min", "9.9"}}, {}, stale) + "\n"
        << QStringList()
        << outHeader(four) + "\n" + out(good, cgMale) + "\n" +
               out(micromoles, {{"clcr_ml_min", "1.1"}, {"clcr_l_hr", "0.07"}}, {}, twoWarnings) +
               "\n"
        << u"clcr: 1 of 2 rows have a warning\n"_s << 0;
    // The columns under their English names, and the same result columns as the adult eGFR's.
    QTest::newRow("paediatric eGFR, English column names")
        << QByteArray("equation,sex,age,months,height,weight,creatinine,cystatin_c,"
                      "beta2_microglobulin\npaediatric-egfr,M,1,6,80,10.5,0.20,1.1,2.2\n")
        << QStringList()
        << outHeader("equation,sex,age,months,height,weight,creatinine,cystatin_c,"
                     "beta2_microglobulin") +
               "\n" +
               out("paediatric-egfr,M,1,6,80,10.5,0.20,1.1,2.2", {{"reference_creatinine", "0.23"},
                                                                  {"egfr_creat", "125.3"},
                                                                  {"egfr_cys", "86.8"},
                                                                  {"egfr_b2mg", "76.9"},
                                                                  {"bsa", "0.47"},
                                                                  {"egfr_creat_ml_min", "33.9"},
                                                                  {"egfr_cys_ml_min", "23.5"},
                                                                  {"egfr_b2mg_ml_min", "20.8"}}) +
               "\n"
        << QString() << 0;
    // The first row is refused for its age of 12, the second because it has a height without a
    // weight. Both or neither of these must be given; the first case of this table has a row with
    // neither.
    QTest::newRow("egfr checks")
        << QByteArray("equation,sex,age,creatinine,height,weight\negfr,M,12,0.8,,\n"
                      "egfr,M,60,0.8,170,\n")
        << QStringList()
        << outHeader("equation,sex,age,creatinine,height,weight") + "\n" +
               out("egfr,M,12,0.8,,", {}, utf8(egfrMessage::underAge.toString())) + "\n" +
               out("egfr,M,60,0.8,170,", {}, utf8(egfrMessage::heightAndWeight.toString())) + "\n"
        << u"clcr: 2 of 2 rows have a message\n"_s << 1;
}

void BatchTest::files()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, output);
    QFETCH(QString, errors);
    QFETCH(int, status);

    // The options follow the path, so these cases also show that the command takes them after its
    // file.
    const auto run = runClcr(QStringList{u"batch"_s, fileWith(file)} + options);
    // QCOMPARE leaves the function at the first difference. The error text is compared first
    // because it tells the most about a run that went wrong, the bare status least.
    QCOMPARE(QString::fromUtf8(run.errors), errors);
    QCOMPARE(run.output, output);
    QCOMPARE(run.status, status);
}

// The same shape as the table above, but input and expected name files under data/, for bytes that
// would be hard to read as literals.
void BatchTest::fixtures_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<int>("status");

    const QStringList shiftJis{u"--encoding"_s, u"shift_jis"_s};
    // A1 has a sixth cell under a header of five: no cell is lost, and the output read again is
    // refused again rather than computed from a shifted row.
    QTest::newRow("more cells than the header: refused, the extra cell kept after the message")
        << u"more-cells.csv"_s << QStringList() << u"more-cells.expected.csv"_s
        << u"clcr: 1 of 2 rows have a message\n"_s << 1;
    // The expected output of the case before is the input here, so a change to the output's form
    // has to be made in both files.
    QTest::newRow("that output read again: refused again")
        << u"more-cells.expected.csv"_s << QStringList() << u"more-cells.again.csv"_s
        << u"clcr: 1 of 2 rows have a message\n"_s << 1;
    // 0xA0, 0x80 and 0xFD are no character in code page 932, nor a lead byte before a comma or a
    // 0xFF in a number: each line is flagged, and its bytes come back as they were.
    QTest::newRow("shift_jis: every line with an undecodable byte flagged, its bytes kept")
        << u"shift-jis-undecodable.csv"_s << shiftJis << u"shift-jis-undecodable.expected.csv"_s
        << u"clcr: 5 of 6 rows have a message\n"_s << 1;
    // 0xED40 and 0xFA5C are both 纊, 0x8790 and 0x81E0 both ≒, 0xFA54, 0xEEF9 and 0x81CA all ￢
    // …: each keeps its code. 0xF040 is the first character of the user's own area.
    QTest::newRow("shift_jis: the NEC and IBM characters keep their codes")
        << u"shift-jis-extensions.csv"_s << shiftJis << u"shift-jis-extensions.expected.csv"_s
        << QString() << 0;
    // The input of the case before with another output encoding: the characters whose Shift_JIS
    // codes were kept there are now expected as UTF-8.
    QTest::newRow("shift_jis written as utf-8")
        << u"shift-jis-extensions.csv"_s << shiftJis + QStringList{u"--output-encoding=utf-8"_s}
        << u"shift-jis-extensions.utf-8.csv"_s << QString() << 0;
    // 😀 has no code in Shift_JIS, and 〜 (U+301C) only one that reads back as ～ (U+FF5E): each
    // row refused, naming the column, the character written as an escape, never as "?". The
    // program's own warning writes its µ as the μ Shift_JIS has.
    QTest::newRow("utf-8 written as shift_jis: a character without a code of its own refused")
        << u"utf-8-to-shift-jis.csv"_s << QStringList{u"--output-encoding"_s, u"shift_jis"_s}
        << u"utf-8-to-shift-jis.expected.csv"_s
        << u"clcr: 4 of 6 rows have a message\nclcr: 1 of 6 rows have a warning\n"_s << 1;
    // Two columns without a name: the one refused for is named by its place.
    QTest::newRow("utf-8 written as shift_jis: an unnamed column named by its place")
        << u"unnamed-columns.csv"_s << QStringList{u"--output-encoding"_s, u"shift_jis"_s}
        << u"unnamed-columns.expected.csv"_s << u"clcr: 1 of 1 rows have a message\n"_s << 1;
    // The paediatric eGFR under its Japanese column names beside an adult eGFR row: the worked
    // values, each marker alone and all three, the checks, the sex required, a warning.
    QTest::newRow("paediatric eGFR, Japanese column names")
        << u"paediatric-egfr.csv"_s << QStringList() << u"paediatric-egfr.expected.csv"_s
        << u"clcr: 2 of 10 rows have a message\nclcr: 1 of 10 rows have a warning\n"_s << 1;
    QTest::newRow("control characters in cells: kept in the cells, escaped in the messages")
        << u"control-characters.csv"_s << QStringList() << u"control-characters.expected.csv"_s
        << u"clcr: 2 of 2 rows have a message\n"_s << 1;
}

void BatchTest::fixtures()
{
    QFETCH(QString, input);
    QFETCH(QStringList, options);
    QFETCH(QString, expected);
    QFETCH(QString, errors);
    QFETCH(int, status);

    // QFINDTESTDATA gives an empty string when it finds no such file. For the input that shows as
    // an error text other than the expected one; for the expected file, bytesOf() ends the
    // program.
    const auto run = runClcr(QStringList{u"batch"_s, QFINDTESTDATA(u"data/"_s + input)} + options);
    QCOMPARE(QString::fromUtf8(run.errors), errors);
    QCOMPARE(run.output, bytesOf(QFINDTESTDATA(u"data/"_s + expected)));
    QCOMPARE(run.status, status);
}

void BatchTest::standardInput()
{
    // The path "-" makes the command read its standard input, which is the second argument of
    // runClcr(). The output must be the same as for a file with these bytes.
    const auto run = runClcr({u"batch"_s, u"-"_s},
                             "equation,sex,age,weight,creatinine\ncockcroft-gault,M,60,50,0.8\n");
    QCOMPARE(run.output, outHeader("equation,sex,age,weight,creatinine") + "\n" +
                             out("cockcroft-gault,M,60,50,0.8",
                                 {{"clcr_ml_min", "69.4"}, {"clcr_l_hr", "4.17"}}) +
                             "\n");
    QCOMPARE(run.status, 0);
}

void BatchTest::fileThatCannotBeRead()
{
    // Two ways for a path to fail: a file that does not exist, and a folder, which exists but
    // cannot be read as a file.
    const QString missing = folder.filePath(u"missing.csv"_s);
    for (const QString& path : {missing, folder.path()}) {
        const auto run = runClcr({u"batch"_s, path});
        // Only the start of the text is compared, up to the path; what follows it is left open.
        // The error text itself is printed if the check fails.
        QVERIFY2(QString::fromUtf8(run.errors).startsWith(u"clcr: cannot read "_s + path),
                 run.errors.constData());
        QCOMPARE(run.output, QByteArray());
        QCOMPARE(run.status, 2);
    }
}

void BatchTest::quoteNeverClosedStopsAtItsLimit()
{
    // A quote opened and never closed would otherwise take in the whole rest of the file.
    QByteArray file = "equation,sex,age,weight,creatinine\ncockcroft-gault,M,\"60,50,0.8\n";
    const QByteArray good = "cockcroft-gault,M,60,50,0.8\n";
    // Three times the limit, so that plenty of good rows are left after the point where the open
    // record is given up.
    while (file.size() < 3 * CsvReader::maximumRecordLength)
        file += good;
    const auto run = runClcr({u"batch"_s, fileWith(file)});
    // The split takes no account of quotes, so a cell with line breaks in it would count as
    // several lines. For this reason only the last row is compared below, not the number of rows.
    const QList<QByteArray> lines = run.output.split('\n');
    // This also guards the index below: the output ends with a line end, so the last item of the
    // split is empty and the last row is the one before it.
    QVERIFY(lines.size() > 3);
    QVERIFY2(run.output.contains(",line 2: longer than"), run.errors.constData());
    // The rows after the limit are read and computed again.
    QCOMPARE(lines[lines.size() - 2],
             out("cockcroft-gault,M,60,50,0.8", {{"clcr_ml_min", "69.4"}, {"clcr_l_hr", "4.17"}}));
    QCOMPARE(run.status, 1);
}

void BatchTest::outputThatCannotBeWritten_data()
{
    // The number of rows decides when the first write happens: after all the input has been read,
    // or well before its end.
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("readToTheEnd");
    // The one write comes at the end.
    QTest::newRow("one row") << 1 << true;
    // Far more rows than the output gathers before its first write: the run stops there.
    QTest::newRow("more rows than one write takes") << 150000 << false;
}

void BatchTest::outputThatCannotBeWritten()
{
    QFETCH(int, rows);
    QFETCH(bool, readToTheEnd);
    QByteArray input = "equation,age,weight,creatinine\n";
    for (int row = 0; row < rows; ++row)
        input += "cockcroft-gault,60,50,0.8\n";
    QBuffer in(&input);
    in.open(QIODevice::ReadOnly);
    // runClcr() always writes to a buffer, which cannot fail, so this test calls runCommandLine()
    // itself with this device as the output.
    FullDevice out;
    out.open(QIODevice::WriteOnly);
    QByteArray errors;
    QBuffer err(&errors);
    err.open(QIODevice::WriteOnly);
    // The program's name has to be put first here, as runClcr() is not there to add it.
    const int status = runCommandLine({u"clcr"_s, u"batch"_s, u"-"_s}, in, out, err);
    QVERIFY2(errors.startsWith("clcr: cannot write the output"), errors.constData());
    QCOMPARE(status, 2);
    // One refused write ends the run: the command must not go on to offer the next part of the
    // output.
    QCOMPARE(out.writes, 1);
    QVERIFY2(in.atEnd() == readToTheEnd, qPrintable(QString::number(in.pos())));
    // Each row is 26 bytes, so 150000 of them make about 3.9 million; the run must have stopped
    // within the first 490000 or so. The bound is loose, to leave the sizes of the command's own
    // buffers free.
    if (!readToTheEnd)
        QVERIFY2(in.pos() < input.size() / 8, qPrintable(QString::number(in.pos())));
}

// This main creates a QCoreApplication, so the test runs without a display. The .moc file is
// included at the end because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(BatchTest)
#include "core/EgfrForm.h"
#include "core/Quantity.h"
#include "tst_batch.moc"
