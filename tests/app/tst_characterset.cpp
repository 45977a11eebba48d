#include "TestEnvironment.h"

#include "app/CharacterSet.h"

#include <QScopeGuard>

#include <clocale>
#include <langinfo.h>

// The character set the program reads and writes in, once Qt has taken the environment's locale:
// UTF-8 in every locale, with the locale's other conventions left as they were.
class CharacterSetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void utf8InEveryLocale_data();
    void utf8InEveryLocale();
};

void CharacterSetTest::utf8InEveryLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("characters");
    QTest::newRow("POSIX, as a minimal system has it") << QByteArray("C") << QByteArray("C.UTF-8");
    QTest::newRow("German in UTF-8 stays")
        << QByteArray("de_DE.UTF-8") << QByteArray("de_DE.UTF-8");
    QTest::newRow("Japanese in UTF-8 stays")
        << QByteArray("ja_JP.UTF-8") << QByteArray("ja_JP.UTF-8");
}

void CharacterSetTest::utf8InEveryLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, characters);
    const QByteArray previous = std::setlocale(LC_ALL, nullptr);
    const auto restore = qScopeGuard([&previous] { std::setlocale(LC_ALL, previous.constData()); });
    QVERIFY2(std::setlocale(LC_ALL, locale.constData()),
             "the locale is missing; the set-up script generates it");

    useUtf8CharacterSet();

    QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
    QCOMPARE(QByteArray(std::setlocale(LC_CTYPE, nullptr)), characters);
    // Numbers, dates and messages keep the locale's conventions.
    QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), locale);
    QCOMPARE(QByteArray(std::setlocale(LC_TIME, nullptr)), locale);
    QCOMPARE(QByteArray(std::setlocale(LC_MESSAGES, nullptr)), locale);
}

CLCR_CORE_TEST_MAIN(CharacterSetTest)
#include "tst_characterset.moc"
