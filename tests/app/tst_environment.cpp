#include "PositionFile.h"
#include "ScriptedSession.h"
#include "WidgetTest.h"

#include "main_window/CLcrwindow.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <clocale>
#include <csignal>
#include <locale.h>

using namespace Qt::StringLiterals;

namespace {

using clcr::test::positionFile;

const QString preferenceName = u"Varnel15初期設定"_s;

// Where the run keeps its preferences.
enum class Home {
    Private,         // a config home of its own, holding a stored position
    ConfigUnderFile, // XDG_CONFIG_HOME lies under a regular file, so it can never be made
    HomeUnderFile,   // no XDG_CONFIG_HOME, and HOME lies under a regular file
    None,            // neither HOME nor XDG_CONFIG_HOME
};

// What the session program printed, by the first word of each line.
struct Report {
    QString locale;
    QString position;
    QStringList session;
    int beepsWhenReady = -1;
    int beepsAtTheEnd = -1;
};

bool localeInstalled(const QByteArray& name)
{
    const locale_t locale = newlocale(LC_ALL_MASK, name.constData(), locale_t(nullptr));
    if (locale)
        freelocale(locale);
    return locale;
}

Report parse(const QString& output)
{
    Report report;
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u"locale "))
            report.locale = line.mid(7);
        else if (line.startsWith(u"position "))
            report.position = line.mid(9);
        else if (line.startsWith(u"session "))
            report.session << line.mid(8);
        else if (line.startsWith(u"beeps at the end "))
            report.beepsAtTheEnd = line.mid(17).toInt();
        else if (line.startsWith(u"beeps "))
            report.beepsWhenReady = line.mid(6).toInt();
    }
    return report;
}

} // namespace

// The program in the locales and homes it meets: German, French and Japanese number conventions,
// a config home that cannot be made, and no home at all. Each run must calculate what the C
// locale calculates, end with status 0 when the desktop ends it, and beep once when, and only
// when, its save cannot be made.
class EnvironmentTest : public QObject {
    Q_OBJECT

private:
    QStringList reference;
    QTemporaryDir scratch;
    QString plainFile() const { return scratch.filePath(u"plain"_s); }
    QString configHome() const { return scratch.filePath(u"config"_s); }
    QProcessEnvironment environmentFor(const QByteArray& locale, Home home) const;

private Q_SLOTS:
    void initTestCase();
    void sameResultsInEveryEnvironment_data();
    void sameResultsInEveryEnvironment();
};

void EnvironmentTest::initTestCase()
{
    QVERIFY(scratch.isValid());
    // The reference: the same session in this process, in the C locale.
    std::setlocale(LC_ALL, "C");
    CLcrwindow window;
    window.show();
    reference = runScriptedSession(window);
    // Successes and failed checks both, or the comparison would say little.
    QVERIFY(reference.filter(QRegularExpression(u"\\| $"_s)).size() > 2);
    QVERIFY(reference.filter(QRegularExpression(u"\\| .+$"_s)).size() > 2);
}

QProcessEnvironment EnvironmentTest::environmentFor(const QByteArray& locale, Home home) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name.startsWith(u"LC_") || name == u"LANG" || name == u"LANGUAGE")
            environment.remove(name);
    }
    environment.insert(u"LC_ALL"_s, QString::fromLatin1(locale));
    environment.insert(u"LANG"_s, QString::fromLatin1(locale));
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.remove(u"HOME"_s);
    environment.remove(u"XDG_CONFIG_HOME"_s);
    switch (home) {
    case Home::Private:
        environment.insert(u"HOME"_s, scratch.path());
        environment.insert(u"XDG_CONFIG_HOME"_s, configHome());
        break;
    case Home::ConfigUnderFile:
        environment.insert(u"HOME"_s, scratch.path());
        environment.insert(u"XDG_CONFIG_HOME"_s, plainFile() + u"/config"_s);
        break;
    case Home::HomeUnderFile:
        environment.insert(u"HOME"_s, plainFile() + u"/home"_s);
        break;
    case Home::None:
        break;
    }
    return environment;
}

void EnvironmentTest::sameResultsInEveryEnvironment_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<Home>("home");
    QTest::newRow("C") << QByteArray("C") << Home::Private;
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << Home::Private;
    QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << Home::Private;
    QTest::newRow("Japanese") << QByteArray("ja_JP.UTF-8") << Home::Private;
    QTest::newRow("config home under a regular file")
        << QByteArray("ja_JP.UTF-8") << Home::ConfigUnderFile;
    QTest::newRow("home under a regular file") << QByteArray("C") << Home::HomeUnderFile;
    QTest::newRow("no home") << QByteArray("de_DE.UTF-8") << Home::None;
}

void EnvironmentTest::sameResultsInEveryEnvironment()
{
    QFETCH(QByteArray, locale);
    QFETCH(Home, home);
    QVERIFY2(localeInstalled(locale), "the locale is missing; the set-up script generates it");

    const QString storedFile = configHome() + u'/' + preferenceName;
    QFile::remove(storedFile);
    QVERIFY(QDir().mkpath(configHome()));
    const bool savable = home == Home::Private;
    if (savable) {
        QFile file(storedFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(positionFile(120, 45));
    }
    QFile blocker(plainFile());
    QVERIFY(blocker.open(QIODevice::WriteOnly | QIODevice::Truncate));
    blocker.write("a file, not a folder");
    blocker.close();
    // A run without a home must not fall back to the root folder.
    const QString rootFile = u"/.config/"_s + preferenceName;
    const bool rootFileExisted = QFileInfo::exists(rootFile);

    QProcess session;
    session.setProcessEnvironment(environmentFor(locale, home));
    session.start(QString::fromUtf8(CLCR_SESSION), {});
    QVERIFY2(session.waitForStarted(), qPrintable(session.errorString()));
    QString output;
    const QDeadlineTimer deadline(60000);
    while (!output.contains(u"\nready\n") && session.state() == QProcess::Running &&
           !deadline.hasExpired()) {
        session.waitForReadyRead(int(deadline.remainingTime()));
        output += QString::fromUtf8(session.readAllStandardOutput());
    }
    QVERIFY2(output.contains(u"\nready\n"),
             qPrintable(output + QString::fromLocal8Bit(session.readAllStandardError())));
    ::kill(pid_t(session.processId()), SIGTERM);
    QVERIFY(session.waitForFinished(30000));
    output += QString::fromUtf8(session.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(session.readAllStandardError());
    QCOMPARE(session.exitStatus(), QProcess::NormalExit);
    QVERIFY2(session.exitCode() == 0, qPrintable(errors));
    QVERIFY2(!errors.contains(u"internal error"_s), qPrintable(errors));

    const Report report = parse(output);
    // The locale was taken up, by the C library and by Qt.
    QCOMPARE(report.locale, QString::fromLatin1(locale) + u' ' +
                                QLocale(QString::fromLatin1(locale.left(5))).name());
    QCOMPARE(report.session, reference);
    QCOMPARE(report.position, savable ? u"120,45"_s : u"100,100"_s);
    // Only the save at the end may beep, and only when it cannot be made.
    QCOMPARE(report.beepsAtTheEnd - report.beepsWhenReady, savable ? 0 : 1);

    QFile stored(storedFile);
    if (savable) {
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), positionFile(120, 45));
    } else {
        QVERIFY(!stored.exists());
    }
    QVERIFY(QFileInfo(plainFile()).isFile());
    QCOMPARE(QFileInfo::exists(rootFile), rootFileExisted);
}

CLCR_TEST_MAIN(EnvironmentTest)
#include "tst_environment.moc"
