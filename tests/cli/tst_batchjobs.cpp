// The batch on several threads against one: files of many parts, with every kind of record at
// every place a part can start or end (blank lines, CRLF, quoted line breaks, a line too long, a
// quote never closed, rows that are no sound CSV, text that is no UTF-8, a byte-order mark at a
// line's start), must come out byte for byte as one thread writes them, with the same summary and
// status, in every encoding, from a file, from standard input and into --output.

#include "CommandLineRun.h"
#include "core/CsvReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <random>

using clcr::test::runClcr;

namespace {

const QByteArray header = "equation,sex,age,weight,creatinine,height,cystatin_c,note\n";

// Records of every kind, each with its line end.
const QList<QByteArray> records{
    "cockcroft-gault,M,60,50,0.8,,,a\n",
    "cockcroft-gault,F,66,61.5,1.02,,,\n",
    "egfr,F,70,55,1.1,160,0.9,\n",
    "paediatric-egfr,M,8,25,0.4,125,,\n",
    "jelliffe,F,60,50,0.8,,,x\r\n",
    "\n",
    "\r\n",
    "sanaka,M,,50,0.8,,,\"two\nlines\"\n",
    "paediatric,,,16,0.4,100,,\"a,b\"\n",
    "cockcroft-gault,M,60,50,0.8\n",
    "cockcroft-gault,M,60,50,0.8,1,2,3,4\n",
    "\"x\"y,M,60,50,0.8,,,\n",
    "\xEF\xBB\xBF"
    "cockcroft-gault,M,60,50,0.8,,,\n",
    "cockcroft-gault,M,60,50,0.8,,,\xff\n",
    "jelliffe,女性,60,50,0.8,,,田中\n",
    "cockcroft-gault,M,60\r,50,0.8,,,\n",
    "cockcroft-gault,M,60,350,0.05,,,\n",
    "unknown,M,60,50,0.8,,,\n",
    ",,,,,,,\n",
};

// A file of some 700 KB from a fixed seed, the records in a random order, with a line too long
// to be a record among them, and at its end a quote never closed and no line end.
QByteArray generatedFile(unsigned seed, const QByteArray& lineEnd)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<qsizetype> pick(0, records.size() - 1);
    QByteArray file = header;
    file.replace("\n", lineEnd);
    for (int i = 0; i < 24000; ++i) {
        QByteArray record = records[pick(random)];
        if (lineEnd != "\n" && record.endsWith('\n') && !record.endsWith("\r\n"))
            record.insert(record.size() - 1, '\r');
        file += record;
        if (i == 7000)
            file += "cockcroft-gault,M,60,50,0.8,,," +
                    QByteArray(CsvReader::maximumRecordLength, 'a') + lineEnd;
    }
    return file + "cockcroft-gault,M,60,50,0.8,,,\"never closed" + lineEnd +
           "cockcroft-gault,M,60,50,0.8,,,last";
}

} // namespace

class BatchJobsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;

private Q_SLOTS:
    void sameAsOneThread_data();
    void sameAsOneThread();
    void jobsThatAreNone_data();
    void jobsThatAreNone();
};

void BatchJobsTest::sameAsOneThread_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("UTF-8, LF") << generatedFile(1, "\n") << QStringList{};
    QTest::newRow("UTF-8, CRLF, strict") << generatedFile(2, "\r\n") << QStringList{u"--strict"_s};
    QTest::newRow("read as Shift_JIS")
        << generatedFile(3, "\n") << QStringList{u"--encoding"_s, u"shift_jis"_s};
    QTest::newRow("written as Shift_JIS")
        << generatedFile(4, "\n") << QStringList{u"--output-encoding"_s, u"shift_jis"_s};
    QTest::newRow("a byte-order mark")
        << "\xEF\xBB\xBF" + generatedFile(5, "\r\n") << QStringList{};
}

void BatchJobsTest::sameAsOneThread()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, options);
    const QString path = folder.filePath(u"patients.csv"_s);
    QFile written(path);
    QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(written.write(file), file.size());
    written.close();

    const auto one = runClcr(QStringList{u"batch"_s, path, u"--jobs"_s, u"1"_s} + options);
    QVERIFY2(one.output.contains(": longer than") && one.output.contains("is never closed"),
             one.errors.constData());
    QVERIFY(one.output.count('\n') > 10000);
    for (const QString& jobs : {u"2"_s, u"3"_s, u"16"_s}) {
        // From the file, from standard input, and into a file of its own.
        const auto fromFile = runClcr(QStringList{u"batch"_s, path, u"--jobs"_s, jobs} + options);
        const auto fromInput =
            runClcr(QStringList{u"batch"_s, u"-"_s, u"--jobs="_s + jobs} + options, file);
        const QString outputPath = folder.filePath(u"results.csv"_s);
        const auto intoFile = runClcr(
            QStringList{u"batch"_s, path, u"--jobs"_s, jobs, u"--output"_s, outputPath} + options);
        QFile output(outputPath);
        QVERIFY(output.open(QIODevice::ReadOnly));
        for (const auto& [run, bytes] :
             {std::pair{fromFile, fromFile.output}, std::pair{fromInput, fromInput.output},
              std::pair{intoFile, output.readAll()}}) {
            QVERIFY2(bytes == one.output, qPrintable(jobs));
            QCOMPARE(run.errors, one.errors);
            QCOMPARE(run.status, one.status);
        }
    }
}

void BatchJobsTest::jobsThatAreNone_data()
{
    QTest::addColumn<QString>("jobs");
    for (const QString& jobs : {u"0"_s, u"-1"_s, u"x"_s, u"1.5"_s, u" 2"_s, u"1025"_s, QString()})
        QTest::newRow(qPrintable(u'"' + jobs + u'"')) << jobs;
}

void BatchJobsTest::jobsThatAreNone()
{
    QFETCH(QString, jobs);
    const auto run = runClcr({u"batch"_s, u"-"_s, u"--jobs"_s, jobs}, header);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.output, QByteArray());
    QVERIFY2(
        run.errors.startsWith(
            u"clcr: --jobs \"%1\" is not a number of threads from 1 to 1024"_s.arg(jobs).toUtf8()),
        run.errors.constData());
}

QTEST_GUILESS_MAIN(BatchJobsTest)
#include "tst_batchjobs.moc"
