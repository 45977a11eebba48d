// The CSV batch against the forms on a large generated file: every command's rows with good,
// odd but valid and bad values, ties, impossible estimates, warnings and rows that are no sound
// CSV. The expected output is worked out here without the batch's reader or writer: each row's
// texts are given to its command's calculate(), as the command line gives them, and the file is
// written by a writer that does no more than quote. The batch's output must be the same, byte for
// byte.

#include "CommandLineRun.h"
#include "PatientFile.h"
#include "commands/ControlEscapes.h"
#include "commands/EquationCommands.h"
#include "core/TextCodec.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>
#include <random>
#include <set>

using clcr::test::runClcr;

namespace {

// What the batch says itself, each of which some row must come to. A check's message stands in
// the message column alone; the others are its start.
const QStringList everyMessage{
    u"年令を入力して下さい"_s,
    u"年令を正しく入力して下さい"_s,
    u"体重を入力して下さい"_s,
    u"体重を正しく入力して下さい"_s,
    u"血清クレアチニン値を入力して下さい"_s,
    u"血清Cr値を正しく入力して下さい"_s,
    u"血清アルブミン値を入力して下さい"_s,
    u"身長を入力して下さい"_s,
    u"身長を正しく入力して下さい"_s,
    u"入力値を確認して下さい"_s,
    u"18歳以上の年齢を入力して下さい"_s,
    u"シスタチンC値を正しく入力して下さい"_s,
    u"身長と体重を両方入力して下さい"_s,
    u"年齢を入力して下さい"_s,
    u"年齢を正しく入力して下さい"_s,
    u"月を正しく入力して下さい"_s,
    u"1か月から18歳までの年齢を入力して下さい"_s,
    u"血清Cr値、シスタチンC、β2ミクログロブリンのいずれかを入力して下さい"_s,
    u"シスタチンCを正しく入力して下さい"_s,
    u"β2ミクログロブリンを正しく入力して下さい"_s,
    u"性別を入力して下さい"_s,
    u"尿中Cr値を入力して下さい"_s,
    u"尿中Cr値を正しく入力して下さい"_s,
    u"尿量を入力して下さい"_s,
    u"尿量を正しく入力して下さい"_s,
    u"蓄尿時間を正しく入力して下さい"_s,
    u"1〜48時間の蓄尿時間を入力して下さい"_s,
    u"sex \""_s,
    u"female factor \""_s,
    u"round_up_creatinine \""_s,
    u"no equation given"_s,
    u"unknown equation \""_s,
    u"fields where the header has"_s,
    u"text after the closing quote of a field"_s,
    u"a carriage return outside quotes"_s,
    u"a quoted field is never closed"_s,
    u"not valid "_s,
};

} // namespace

class BatchReferenceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAsTheForms_data();
    void sameAsTheForms();
};

void BatchReferenceTest::sameAsTheForms_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("byteOrderMark");
    QTest::addColumn<bool>("japaneseHeader");
    QTest::addColumn<bool>("strict");

    const int utf8 = int(TextEncoding::Utf8);
    const int shiftJis = int(TextEncoding::ShiftJis);
    QTest::newRow("UTF-8, LF") << 1u << utf8 << QByteArray("\n") << false << false << false;
    QTest::newRow("UTF-8 with a byte-order mark, CRLF, Japanese column names")
        << 2u << utf8 << QByteArray("\r\n") << true << true << false;
    QTest::newRow("Shift_JIS, CRLF, Japanese column names")
        << 3u << shiftJis << QByteArray("\r\n") << false << true << false;
    QTest::newRow("Shift_JIS, LF, strict")
        << 4u << shiftJis << QByteArray("\n") << false << false << true;
}

void BatchReferenceTest::sameAsTheForms()
{
    QFETCH(unsigned, seed);
    QFETCH(int, encoding);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, byteOrderMark);
    QFETCH(bool, japaneseHeader);
    QFETCH(bool, strict);

    PatientFile patients(seed, TextEncoding(encoding), japaneseHeader);
    patients.addRows(30000);

    // The file holds what it is made to hold.
    for (const EquationCommand* command : equationCommands()) {
        QVERIFY2(patients.commandsComputed().contains(command),
                 qPrintable(command->command.toString()));
        QVERIFY2(patients.commandsWarned().contains(command),
                 qPrintable(command->command.toString()));
    }
    for (const QString& message : everyMessage) {
        QVERIFY2(std::ranges::any_of(
                     patients.messagesGiven(),
                     [&message](const QString& given) { return given.contains(message); }),
                 qPrintable(message));
    }
    QVERIFY(patients.ties() > 0);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"patients.csv"_s);
    QFile file(path);
    const QByteArray bytes = patients.bytes(lineEnd, byteOrderMark);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QStringList arguments{u"batch"_s, path};
    if (TextEncoding(encoding) == TextEncoding::ShiftJis)
        arguments << u"--encoding"_s << u"shift_jis"_s;
    if (strict)
        arguments << u"--strict"_s;
    const auto run = runClcr(arguments);

    // Line by line, so that a difference names its line.
    const QList<QByteArray> lines = run.output.split('\n');
    const QList<QByteArray> expectedLines =
        patients.expectedOutput(lineEnd, byteOrderMark).split('\n');
    for (qsizetype i = 0; i < std::min(lines.size(), expectedLines.size()); ++i) {
        if (lines[i] != expectedLines[i])
            QCOMPARE(lines[i], expectedLines[i]);
    }
    QCOMPARE(lines.size(), expectedLines.size());
    QCOMPARE(QString::fromUtf8(run.errors), patients.expectedErrors());
    QCOMPARE(run.status, patients.expectedStatus(strict));
}

QTEST_GUILESS_MAIN(BatchReferenceTest)
#include "tst_batchreference.moc"
