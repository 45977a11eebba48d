#include "TestEnvironment.h"

#include "core/TextCodec.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Shift_JIS by the table in the source: the codes Windows reads and writes, on every system.
class TextCodecTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shiftJisRead_data();
    void shiftJisRead();
    void shiftJisWritten_data();
    void shiftJisWritten();
    void everyCodeReadBackAsItsCharacter();
};

void TextCodecTest::shiftJisRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("kanji and kana")
        << QByteArray("\x8C\x8C\x90\xB4\xB1\xB2") << u"血清ｱｲ"_s << true;
    QTest::newRow("wave dash as the full-width tilde") << QByteArray("\x81\x60") << u"～"_s << true;
    QTest::newRow("NEC row 13") << QByteArray("\x87\x40\x87\x90") << u"①≒"_s << true;
    QTest::newRow("NEC-selected IBM and IBM")
        << QByteArray("\xED\x40\xFA\x5C") << u"纊纊"_s << true;
    QTest::newRow("first user-defined code") << QByteArray("\xF0\x40") << u"\uE000"_s << true;
    // No character in the mapping: 0x80, 0xA0 and 0xFD–0xFF, a lead byte before a comma or at the
    // end, an unassigned code. Each byte that is none reads as U+FFFD; what follows is read.
    QTest::newRow("single bytes that are none")
        << QByteArray("\x80\xA0\xFD\xFE\xFF") << u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"_s << false;
    QTest::newRow("lead byte before a comma") << QByteArray("\x88,1") << u"\uFFFD,1"_s << false;
    QTest::newRow("lead byte at the end") << QByteArray("1\x88") << u"1\uFFFD"_s << false;
    QTest::newRow("unassigned code") << QByteArray("\x85\x40") << u"\uFFFD@"_s << false;
}

void TextCodecTest::shiftJisRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    TextCodec codec(TextEncoding::ShiftJis);
    bool decodedValid = true;
    QCOMPARE(codec.decode(bytes, decodedValid), text);
    QCOMPARE(decodedValid, valid);
    QByteArray utf8;
    QCOMPARE(codec.appendUtf8(bytes, utf8), valid);
    QCOMPARE(QString::fromUtf8(utf8), text);
}

void TextCodecTest::shiftJisWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("complete");

    QTest::newRow("kanji and half-width kana")
        << u"血清ｱｲ"_s << QByteArray("\x8C\x8C\x90\xB4\xB1\xB2") << true;
    // Where a character has several codes, Windows writes the lowest outside the NEC-selected
    // rows 0xED and 0xEE.
    QTest::newRow("JIS before NEC and IBM")
        << u"≒￢∵"_s << QByteArray("\x81\xE0\x81\xCA\x81\xE6") << true;
    QTest::newRow("NEC row 13 before IBM") << u"Ⅰ"_s << QByteArray("\x87\x54") << true;
    QTest::newRow("IBM before NEC-selected IBM")
        << u"纊ⅰ＇"_s << QByteArray("\xFA\x5C\xFA\x40\xFA\x56") << true;
    // Characters without a code of their own: written as "?", and reported.
    QTest::newRow("wave dash") << u"〜"_s << QByteArray("?") << false;
    QTest::newRow("micro sign") << u"µg"_s << QByteArray("?g") << false;
    QTest::newRow("beyond U+FFFF") << u"a😀b"_s << QByteArray("a?b") << false;
    QTest::newRow("lone surrogate")
        << QString(QChar(0xD800)) + u"血"_s << QByteArray("?\x8C\x8C") << false;
}

void TextCodecTest::shiftJisWritten()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    bool encodedComplete = true;
    QCOMPARE(TextCodec(TextEncoding::ShiftJis).encode(text, encodedComplete), bytes);
    QCOMPARE(encodedComplete, complete);
}

void TextCodecTest::everyCodeReadBackAsItsCharacter()
{
    // Every double-byte code that is a character is written back as a code of the same character.
    TextCodec codec(TextEncoding::ShiftJis);
    int characters = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const QByteArray code = QByteArray(1, char(lead)) + char(trail);
            bool valid = true;
            const QString text = codec.decode(code, valid);
            if (!valid || text.size() != 1)
                continue;
            ++characters;
            bool complete = true;
            const QByteArray written = codec.encode(text, complete);
            QVERIFY2(complete, code.toHex().constData());
            bool readValid = true;
            QCOMPARE(codec.decode(written, readValid), text);
        }
    }
    // The standard mapping's double-byte characters, the user-defined area included.
    QCOMPARE(characters, 9604);
}

QTEST_GUILESS_MAIN(TextCodecTest)
#include "tst_textcodec.moc"
