#include "TestEnvironment.h"

#include "MainWindowFixture.h"
#include "controls/BevelButton.h"
#include "core/RuntimeBeep.h"
#include "controls/StaticText.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace {

struct Page {
    QString pageButton;
    QString calculate;
    QString clear;
    QString alert;
    QString male;
    QString female;
};

const Page pages[] = {
    {u"CGButton"_qs, u"CGCalcButton"_qs, u"CGClearButton"_qs, u"cgAlart"_qs, u"MaleButtonCG"_qs,
     u"FemaleButtonCG"_qs},
    {u"JFButton"_qs, u"JFCalcButton"_qs, u"JFClearButton"_qs, u"jfAlart"_qs, u"MaleButtonJF"_qs,
     u"FemaleButtonJF"_qs},
    {u"SnkButton"_qs, u"SnkCalcButton"_qs, u"SnkClearButton"_qs, u"SnkAlart"_qs,
     u"MaleButtonSnk"_qs, u"FemaleButtonSnk"_qs},
    {u"KidButton"_qs, u"KidCalcButton"_qs, u"KidClearButton"_qs, u"KidAlart"_qs, {}, {}},
};

// "name=text" pairs of a table row.
using Fields = QStringList;

} // namespace

// The four equation pages on the real main window: validation, results, clear and sex buttons.
class PagesTest : public QObject, clcr::test::MainWindowFixture {
    Q_OBJECT

private:
    QString alertOf(int page) { return control<StaticText>(pages[page].alert)->text(); }
    void choose(int page, bool female, const QString& factor);
    void calculate(int page) { control<QPushButton>(pages[page].calculate)->click(); }
    void addCalculationColumns();

private Q_SLOTS:
    void init();
    void cleanup();

    void failedChecks_data();
    void failedChecks();
    void calculations_data();
    void calculations();
    void failureKeepsEarlierResults_data();
    void failureKeepsEarlierResults();
    void clearEmptiesInputsAndResultsOnly_data();
    void clearEmptiesInputsAndResultsOnly();
    void cockcroftGaultFactorFollowsTheSexButtons();
    void sanakaSexButtonsSwitchTheRows();
    void heightIsMirroredWhileTyping();
    void heightIsMirroredOnPasteAndClear();
    void mirrorFieldPlaysNoPartInTheCalculation();
};

void PagesTest::init()
{
    QVERIFY(openWindow());
}

void PagesTest::cleanup()
{
    closeWindow();
}

void PagesTest::choose(int page, bool female, const QString& factor)
{
    control<QPushButton>(pages[page].pageButton)->click();
    if (female)
        control<QRadioButton>(pages[page].female)->click();
    if (!factor.isEmpty())
        control<QComboBox>(u"FemaleFctCG"_qs)->setCurrentText(factor);
}

void PagesTest::failedChecks_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("female");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const Fields emptyCg{u"YEARcg="_qs, u"BWcg="_qs, u"SCcg="_qs};
    QTest::newRow("cg all empty") << 0 << false << emptyCg << u"年令を入力して下さい"_qs
                                  << u"YEARcg"_qs;
    QTest::newRow("cg weight empty")
        << 0 << false << Fields{u"YEARcg=60"_qs, u"BWcg="_qs, u"SCcg=0.8"_qs}
        << u"体重を入力して下さい"_qs << u"BWcg"_qs;
    QTest::newRow("cg creatinine empty")
        << 0 << false << Fields{u"YEARcg=60"_qs, u"BWcg=50"_qs, u"SCcg="_qs}
        << u"血清クレアチニン値を入力して下さい"_qs << u"SCcg"_qs;
    QTest::newRow("cg emptiness before values")
        << 0 << false << Fields{u"YEARcg=0"_qs, u"BWcg=50"_qs, u"SCcg="_qs}
        << u"血清クレアチニン値を入力して下さい"_qs << u"SCcg"_qs;
    QTest::newRow("cg age zero") << 0 << false
                                 << Fields{u"YEARcg=0"_qs, u"BWcg=50"_qs, u"SCcg=0.8"_qs}
                                 << u"年令を正しく入力して下さい"_qs << u"YEARcg"_qs;
    QTest::newRow("cg age negative")
        << 0 << false << Fields{u"YEARcg=-3"_qs, u"BWcg=50"_qs, u"SCcg=0.8"_qs}
        << u"年令を正しく入力して下さい"_qs << u"YEARcg"_qs;
    QTest::newRow("cg weight lone point")
        << 0 << false << Fields{u"YEARcg=60"_qs, u"BWcg=."_qs, u"SCcg=0.8"_qs}
        << u"体重を正しく入力して下さい"_qs << u"BWcg"_qs;
    QTest::newRow("cg weight blanks")
        << 0 << false << Fields{u"YEARcg=60"_qs, u"BWcg=  "_qs, u"SCcg=0.8"_qs}
        << u"体重を正しく入力して下さい"_qs << u"BWcg"_qs;
    QTest::newRow("cg creatinine letters")
        << 0 << false << Fields{u"YEARcg=60"_qs, u"BWcg=50"_qs, u"SCcg=abc"_qs}
        << u"血清Cr値を正しく入力して下さい"_qs << u"SCcg"_qs;
    QTest::newRow("cg creatinine initial word")
        << 0 << false << Fields{u"YEARcg=60"_qs, u"BWcg=50"_qs}
        << u"血清Cr値を正しく入力して下さい"_qs << u"SCcg"_qs;
    QTest::newRow("cg creatinine negative")
        << 0 << false << Fields{u"YEARcg=60"_qs, u"BWcg=50"_qs, u"SCcg=-0.8"_qs}
        << u"血清Cr値を正しく入力して下さい"_qs << u"SCcg"_qs;

    QTest::newRow("jf all empty") << 1 << false << Fields{u"YEARjf="_qs, u"BWjf="_qs, u"SCjf="_qs}
                                  << u"年令を入力して下さい"_qs << u"YEARjf"_qs;
    QTest::newRow("jf weight checked before creatinine")
        << 1 << false << Fields{u"YEARjf=60"_qs, u"BWjf="_qs, u"SCjf="_qs}
        << u"体重を入力して下さい"_qs << u"BWjf"_qs;
    QTest::newRow("jf creatinine zero")
        << 1 << true << Fields{u"YEARjf=60"_qs, u"BWjf=50"_qs, u"SCjf=0"_qs}
        << u"血清Cr値を正しく入力して下さい"_qs << u"SCjf"_qs;

    QTest::newRow("snk all empty")
        << 2 << false << Fields{} << u"血清アルブミン値を入力して下さい"_qs << u"AlbSnkM"_qs;
    QTest::newRow("snk albumin zero")
        << 2 << false << Fields{u"AlbSnkM=0"_qs, u"BWSnkM=50"_qs, u"ScSnkM=0.8"_qs}
        << u"血清アルブミン値を入力して下さい"_qs << u"AlbSnkM"_qs;
    QTest::newRow("snk albumin negative")
        << 2 << false << Fields{u"AlbSnkM=-4"_qs, u"BWSnkM=50"_qs, u"ScSnkM=0.8"_qs}
        << u"血清アルブミン値を入力して下さい"_qs << u"AlbSnkM"_qs;
    QTest::newRow("snk albumin zero, weight empty")
        << 2 << false << Fields{u"AlbSnkM=0"_qs, u"ScSnkM=0.8"_qs} << u"体重を入力して下さい"_qs
        << u"BWSnkM"_qs;
    QTest::newRow("snk lone point in creatinine")
        << 2 << false << Fields{u"AlbSnkM=4"_qs, u"BWSnkM=50"_qs, u"ScSnkM=."_qs}
        << u"血清Cr値を正しく入力して下さい"_qs << u"ScSnkM"_qs;
    QTest::newRow("snk female with only the male row filled")
        << 2 << true << Fields{u"AlbSnkM=4"_qs, u"BWSnkM=50"_qs, u"ScSnkM=0.8"_qs}
        << u"血清アルブミン値を入力して下さい"_qs << u"AlbSnkF"_qs;
    QTest::newRow("snk female weight zero")
        << 2 << true << Fields{u"AlbSnkF=4"_qs, u"BWSnkF=0"_qs, u"ScSnkF=0.8"_qs}
        << u"体重を正しく入力して下さい"_qs << u"BWSnkF"_qs;

    QTest::newRow("kid all empty")
        << 3 << false << Fields{} << u"体重を入力して下さい"_qs << u"BwKid"_qs;
    QTest::newRow("kid height empty") << 3 << false << Fields{u"BwKid=16"_qs, u"ScKid=0.4"_qs}
                                      << u"身長を入力して下さい"_qs << u"HtKid"_qs;
    QTest::newRow("kid weight and height zero: height first")
        << 3 << false << Fields{u"BwKid=0"_qs, u"HtKid=0"_qs, u"ScKid=0.4"_qs}
        << u"身長を正しく入力して下さい"_qs << u"HtKid"_qs;
    QTest::newRow("kid weight empty, height zero: weight first")
        << 3 << false << Fields{u"HtKid=0"_qs, u"ScKid=0.4"_qs} << u"体重を入力して下さい"_qs
        << u"BwKid"_qs;
    QTest::newRow("kid creatinine empty")
        << 3 << false << Fields{u"BwKid=16"_qs, u"HtKid=100"_qs}
        << u"血清クレアチニン値を入力して下さい"_qs << u"ScKid"_qs;
}

void PagesTest::failedChecks()
{
    QFETCH(int, page);
    QFETCH(bool, female);
    QFETCH(Fields, fields);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    choose(page, female, {});
    fill(fields);
    const int beeps = RuntimeBeepCount();
    calculate(page);
    QCOMPARE(alertOf(page), message);
    QCOMPARE(QApplication::focusWidget(), field(focus));
    QCOMPARE(field(focus)->selectedText(), field(focus)->text());
    QCOMPARE(RuntimeBeepCount() - beeps, 1);
}

void PagesTest::addCalculationColumns()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("female");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<Fields>("results");
}

void PagesTest::calculations_data()
{
    addCalculationColumns();
    const Fields cg{u"YEARcg=60"_qs, u"BWcg=50"_qs, u"SCcg=0.8"_qs};
    QTest::newRow("cg male") << 0 << false << QString() << cg
                             << Fields{u"CCrCG=69.4"_qs, u"CCrLhrCG=4.17"_qs};
    QTest::newRow("cg male ignores the factor")
        << 0 << false << u"0.80"_qs << cg << Fields{u"CCrCG=69.4"_qs, u"CCrLhrCG=4.17"_qs};
    QTest::newRow("cg female 0.85")
        << 0 << true << u"0.85"_qs << cg << Fields{u"CCrCG=59.0"_qs, u"CCrLhrCG=3.54"_qs};
    QTest::newRow("cg female 0.80")
        << 0 << true << u"0.80"_qs << cg << Fields{u"CCrCG=55.6"_qs, u"CCrLhrCG=3.33"_qs};
    QTest::newRow("cg age 140") << 0 << false << QString()
                                << Fields{u"YEARcg=140"_qs, u"BWcg=50"_qs, u"SCcg=0.8"_qs}
                                << Fields{u"CCrCG=0.0"_qs, u"CCrLhrCG=0.00"_qs};
    QTest::newRow("cg age above 140")
        << 0 << false << QString() << Fields{u"YEARcg=150"_qs, u"BWcg=50"_qs, u"SCcg=0.8"_qs}
        << Fields{u"CCrCG=-8.7"_qs, u"CCrLhrCG=-0.52"_qs};
    QTest::newRow("cg creatinine too small for single")
        << 0 << false << QString() << Fields{u"YEARcg=60"_qs, u"BWcg=50"_qs, u"SCcg=1e-50"_qs}
        << Fields{u"CCrCG=INF"_qs, u"CCrLhrCG=INF"_qs};
    QTest::newRow("cg full-width creatinine")
        << 0 << false << QString() << Fields{u"YEARcg=60"_qs, u"BWcg=50"_qs, u"SCcg=０．８"_qs}
        << Fields{u"CCrCG=69.4"_qs, u"CCrLhrCG=4.17"_qs};

    const Fields jf{u"YEARjf=60"_qs, u"BWjf=50"_qs, u"SCjf=0.8"_qs};
    QTest::newRow("jf male") << 1 << false << QString() << jf
                             << Fields{u"CCrjf=58.9"_qs, u"CCrLhrjf=3.54"_qs, u"CCrB=82.5"_qs};
    QTest::newRow("jf female") << 1 << true << QString() << jf
                               << Fields{u"CCrjf=53.0"_qs, u"CCrLhrjf=3.18"_qs, u"CCrB=74.3"_qs};
    QTest::newRow("jf weight 70") << 1 << false << QString()
                                  << Fields{u"YEARjf=60"_qs, u"BWjf=70"_qs, u"SCjf=0.8"_qs}
                                  << Fields{u"CCrjf=82.5"_qs, u"CCrB=82.5"_qs};

    QTest::newRow("snk male") << 2 << false << QString()
                              << Fields{u"BWSnkM=50"_qs, u"AlbSnkM=4.0"_qs, u"ScSnkM=0.8"_qs}
                              << Fields{u"CCrSnk=67.5"_qs, u"CCrLhrSnk=4.05"_qs};
    QTest::newRow("snk female, male row ignored")
        << 2 << true << QString()
        << Fields{u"BWSnkF=50"_qs, u"AlbSnkF=4.0"_qs, u"ScSnkF=0.8"_qs, u"BWSnkM=99"_qs,
                  u"AlbSnkM="_qs}
        << Fields{u"CCrSnk=50.6"_qs, u"CCrLhrSnk=3.04"_qs};

    QTest::newRow("kid") << 3 << false << QString()
                         << Fields{u"HtKid=100"_qs, u"BwKid=16"_qs, u"ScKid=0.4"_qs}
                         << Fields{u"CCrKid=45.6"_qs, u"CCrLhrKid=2.74"_qs};
}

void PagesTest::calculations()
{
    QFETCH(int, page);
    QFETCH(bool, female);
    QFETCH(QString, factor);
    QFETCH(Fields, fields);
    QFETCH(Fields, results);

    choose(page, female, factor);
    fill(fields);
    control<StaticText>(pages[page].alert)->setCaption(u"前のメッセージ"_qs);
    const int beeps = RuntimeBeepCount();
    calculate(page);
    for (const QString& result : results) {
        const auto separator = result.indexOf(u'=');
        QCOMPARE(field(result.left(separator))->text(), result.mid(separator + 1));
    }
    QCOMPARE(alertOf(page), QString());
    QCOMPARE(RuntimeBeepCount(), beeps);
}

void PagesTest::failureKeepsEarlierResults_data()
{
    addCalculationColumns();
    QTest::newRow("cg") << 0 << false << QString()
                        << Fields{u"YEARcg=60"_qs, u"BWcg=50"_qs, u"SCcg=0.8"_qs}
                        << Fields{u"CCrCG"_qs, u"CCrLhrCG"_qs};
    QTest::newRow("jf") << 1 << false << QString()
                        << Fields{u"YEARjf=60"_qs, u"BWjf=50"_qs, u"SCjf=0.8"_qs}
                        << Fields{u"CCrjf"_qs, u"CCrLhrjf"_qs, u"CCrB"_qs};
    QTest::newRow("snk") << 2 << false << QString()
                         << Fields{u"BWSnkM=50"_qs, u"AlbSnkM=4"_qs, u"ScSnkM=0.8"_qs}
                         << Fields{u"CCrSnk"_qs, u"CCrLhrSnk"_qs};
    QTest::newRow("kid") << 3 << false << QString()
                         << Fields{u"HtKid=100"_qs, u"BwKid=16"_qs, u"ScKid=0.4"_qs}
                         << Fields{u"CCrKid"_qs, u"CCrLhrKid"_qs};
}

void PagesTest::failureKeepsEarlierResults()
{
    QFETCH(int, page);
    QFETCH(Fields, fields);
    QFETCH(Fields, results);

    choose(page, false, {});
    fill(fields);
    calculate(page);
    QStringList before;
    for (const QString& result : results)
        before << field(result)->text();
    QVERIFY(!before.contains(QString()));

    // Empty the first field and calculate again.
    const QString first = fields.first().section(u'=', 0, 0);
    field(first)->clear();
    calculate(page);
    QVERIFY(!alertOf(page).isEmpty());
    QStringList after;
    for (const QString& result : results)
        after << field(result)->text();
    QCOMPARE(after, before);
}

void PagesTest::clearEmptiesInputsAndResultsOnly_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<Fields>("cleared");

    QTest::newRow("cg") << 0 << Fields{u"YEARcg=60"_qs, u"BWcg=50"_qs, u"SCcg=0.8"_qs}
                        << Fields{u"YEARcg"_qs, u"BWcg"_qs, u"SCcg"_qs, u"CCrCG"_qs,
                                  u"CCrLhrCG"_qs};
    QTest::newRow("jf") << 1 << Fields{u"YEARjf=60"_qs, u"BWjf=50"_qs, u"SCjf=0.8"_qs}
                        << Fields{u"YEARjf"_qs, u"BWjf"_qs,     u"SCjf"_qs,
                                  u"CCrjf"_qs,  u"CCrLhrjf"_qs, u"CCrB"_qs};
    QTest::newRow("snk") << 2 << Fields{u"BWSnkM=50"_qs, u"AlbSnkM=4"_qs, u"ScSnkM=0.8"_qs,
                                        u"BWSnkF=40"_qs, u"AlbSnkF=3"_qs, u"ScSnkF=0.7"_qs}
                         << Fields{u"BWSnkM"_qs,  u"AlbSnkM"_qs, u"ScSnkM"_qs, u"BWSnkF"_qs,
                                   u"AlbSnkF"_qs, u"ScSnkF"_qs,  u"CCrSnk"_qs, u"CCrLhrSnk"_qs};
    QTest::newRow("kid") << 3 << Fields{u"HtKid=100"_qs, u"BwKid=16"_qs, u"ScKid=0.4"_qs}
                         << Fields{u"HtKid"_qs, u"BwKid"_qs,  u"ScKid"_qs,
                                   u"Ht"_qs,    u"CCrKid"_qs, u"CCrLhrKid"_qs};
}

void PagesTest::clearEmptiesInputsAndResultsOnly()
{
    QFETCH(int, page);
    QFETCH(Fields, fields);
    QFETCH(Fields, cleared);

    choose(page, false, {});
    fill(fields);
    calculate(page);
    // A failed calculation leaves its message, which clear keeps.
    field(fields.first().section(u'=', 0, 0))->clear();
    calculate(page);
    const QString message = alertOf(page);
    QVERIFY(!message.isEmpty());

    control<QPushButton>(pages[page].clear)->click();
    for (const QString& name : cleared)
        QVERIFY2(field(name)->text().isEmpty(), qPrintable(name));
    QCOMPARE(alertOf(page), message);
}

void PagesTest::cockcroftGaultFactorFollowsTheSexButtons()
{
    auto* factor = control<QComboBox>(u"FemaleFctCG"_qs);
    QVERIFY(!factor->isEnabled());
    control<QRadioButton>(u"FemaleButtonCG"_qs)->click();
    QVERIFY(factor->isEnabled());
    factor->setCurrentText(u"0.80"_qs);
    control<QRadioButton>(u"FemaleButtonCG"_qs)->click();
    QVERIFY(factor->isEnabled());
    control<QRadioButton>(u"MaleButtonCG"_qs)->click();
    QVERIFY(!factor->isEnabled());
    QCOMPARE(factor->currentText(), u"0.80"_qs);

    // Clear keeps the female button and the factor, so the next calculation uses them again.
    control<QRadioButton>(u"FemaleButtonCG"_qs)->click();
    fill({u"YEARcg=60"_qs, u"BWcg=50"_qs, u"SCcg=0.8"_qs});
    control<QPushButton>(u"CGClearButton"_qs)->click();
    QVERIFY(control<QRadioButton>(u"FemaleButtonCG"_qs)->isChecked());
    QCOMPARE(factor->currentText(), u"0.80"_qs);
    fill({u"YEARcg=60"_qs, u"BWcg=50"_qs, u"SCcg=0.8"_qs});
    calculate(0);
    QCOMPARE(field(u"CCrCG"_qs)->text(), u"55.6"_qs);
}

void PagesTest::sanakaSexButtonsSwitchTheRows()
{
    const QStringList male{u"BWSnkM"_qs, u"AlbSnkM"_qs, u"ScSnkM"_qs};
    const QStringList female{u"BWSnkF"_qs, u"AlbSnkF"_qs, u"ScSnkF"_qs};
    const auto enabled = [this](const QStringList& row, bool expected) {
        for (const QString& name : row)
            if (field(name)->isEnabled() != expected)
                return false;
        return true;
    };
    control<QPushButton>(u"SnkButton"_qs)->click();
    QVERIFY(enabled(male, true));
    QVERIFY(enabled(female, false));

    fill({u"BWSnkM=50"_qs, u"AlbSnkM=4"_qs, u"ScSnkM=0.8"_qs});
    control<QRadioButton>(u"FemaleButtonSnk"_qs)->click();
    QVERIFY(enabled(male, false));
    QVERIFY(enabled(female, true));
    QCOMPARE(field(u"BWSnkM"_qs)->text(), u"50"_qs);

    control<QRadioButton>(u"MaleButtonSnk"_qs)->click();
    QVERIFY(enabled(male, true));
    QVERIFY(enabled(female, false));
    QCOMPARE(field(u"AlbSnkM"_qs)->text(), u"4"_qs);
    calculate(2);
    QCOMPARE(field(u"CCrSnk"_qs)->text(), u"67.5"_qs);
}

void PagesTest::heightIsMirroredWhileTyping()
{
    control<QPushButton>(u"KidButton"_qs)->click();
    auto* height = field(u"HtKid"_qs);
    height->setFocus();
    QVERIFY(height->hasFocus());
    QVERIFY(height->text().isEmpty());
    const QStringList shown{u"1"_qs, u"12"_qs, u"120"_qs};
    for (int i = 0; i < shown.size(); ++i) {
        QTest::keyClick(height, shown[i].back().toLatin1());
        QCOMPARE(height->text(), shown[i]);
        QCOMPARE(field(u"Ht"_qs)->text(), shown[i]);
    }
    QTest::keyClick(height, Qt::Key_Backspace);
    QCOMPARE(field(u"Ht"_qs)->text(), u"12"_qs);
}

void PagesTest::heightIsMirroredOnPasteAndClear()
{
    control<QPushButton>(u"KidButton"_qs)->click();
    auto* height = field(u"HtKid"_qs);
    height->setFocus();
    QGuiApplication::clipboard()->setText(u"1a35"_qs);
    height->paste();
    QCOMPARE(height->text(), u"135"_qs);
    QCOMPARE(field(u"Ht"_qs)->text(), u"135"_qs);
    control<QPushButton>(u"KidClearButton"_qs)->click();
    QCOMPARE(field(u"Ht"_qs)->text(), QString());
}

void PagesTest::mirrorFieldPlaysNoPartInTheCalculation()
{
    control<QPushButton>(u"KidButton"_qs)->click();
    fill({u"HtKid=100"_qs, u"BwKid=16"_qs, u"ScKid=0.4"_qs});
    field(u"Ht"_qs)->setText(u"999"_qs);
    calculate(3);
    QCOMPARE(field(u"CCrKid"_qs)->text(), u"45.6"_qs);
}

CLCR_TEST_MAIN(PagesTest)
#include "tst_pages.moc"
