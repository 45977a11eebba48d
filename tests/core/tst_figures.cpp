#include "core/CockcroftGaultForm.h"
#include "core/EgfrForm.h"
#include "core/EgfrTrendForm.h"
#include "core/JelliffeForm.h"
#include "core/MeasuredClearanceForm.h"
#include "core/PaediatricEgfrForm.h"
#include "core/PaediatricForm.h"
#include "core/SanakaForm.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct FormFigures {
    const char* name;
    std::span<const FigureRow> figures;
};

const std::array<FormFigures, 8> forms{{
    {"Cockcroft & Gault", cockcroftGaultForm.figures},
    {"Jelliffe", jelliffeForm.figures},
    {"Sanaka", sanakaForm.figures},
    {"paediatric", paediatricForm.figures},
    {"eGFR", egfrForm.figures},
    {"paediatric eGFR", paediatricEgfrForm.figures},
    {"measured clearance", measuredClearanceForm.figures},
    {"eGFR course", egfrTrendFigures},
}};

} // namespace

// The figure tables of the forms, which the record, the command line, the CSV batch and the
// windows all take their words from: a figure that lacks one of them fails here.
class FiguresTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFigureHasEveryWord_data();
    void everyFigureHasEveryWord();
    void aFigureIsDescribedOnce();
};

void FiguresTest::everyFigureHasEveryWord_data()
{
    QTest::addColumn<int>("form");
    for (int i = 0; i < int(forms.size()); ++i)
        QTest::newRow(forms[i].name) << i;
}

void FiguresTest::everyFigureHasEveryWord()
{
    QFETCH(int, form);
    const std::span<const FigureRow> figures = forms[form].figures;
    QVERIFY(!figures.empty());
    // A key a script can name without quoting: also the CSV column.
    const QRegularExpression key(u"^[a-z][a-z0-9_]*$"_s);
    QSet<Figure> given;
    for (const FigureRow& row : figures) {
        const QString name = row.accessibleName.toString();
        QVERIFY2(!given.contains(row.figure), qPrintable(name));
        given.insert(row.figure);
        QVERIFY2(key.match(row.key).hasMatch(), qPrintable(name));
        QVERIFY2(!row.recordLabel.isEmpty(), qPrintable(name));
        QVERIFY2(!row.accessibleName.isEmpty(), qPrintable(row.key.toString()));
        // A number shows decimals but a percentage of the ideal weight, a count and the milligrams
        // of a day's urine; only the category and the recommended weight are words, without a
        // unit.
        const bool word =
            row.figure == Figure::GfrCategory || row.figure == Figure::RecommendedDosingWeight;
        QCOMPARE(row.pattern.decimals == 0, word ||
                                                row.figure == Figure::ActualWeightPercentOfIdeal ||
                                                row.figure == Figure::CreatinineExcretionPerDay ||
                                                row.figure == Figure::TrendValueCount);
        QCOMPARE(row.unit.isEmpty(), word);
    }
}

void FiguresTest::aFigureIsDescribedOnce()
{
    // Where two forms give the same figure, they describe it alike; and no two figures share a
    // key, which would put them into one column.
    QHash<Figure, const FigureRow*> byFigure;
    QHash<QString, Figure> byKey;
    for (const FormFigures& form : forms) {
        for (const FigureRow& row : form.figures) {
            const QString key = row.key.toString();
            QVERIFY2(byKey.value(key, row.figure) == row.figure, qPrintable(key));
            byKey.insert(key, row.figure);
            if (const FigureRow* other = byFigure.value(row.figure)) {
                QCOMPARE(row.key, other->key);
                QCOMPARE(row.recordLabel, other->recordLabel);
                QCOMPARE(row.unit, other->unit);
                QCOMPARE(row.screenLabel, other->screenLabel);
                QCOMPARE(row.accessibleName, other->accessibleName);
                QCOMPARE(row.pattern.decimals, other->pattern.decimals);
                QCOMPARE(row.pattern.minIntegerDigits, other->pattern.minIntegerDigits);
            }
            byFigure.insert(row.figure, &row);
        }
    }
}

QTEST_APPLESS_MAIN(FiguresTest)
#include "tst_figures.moc"
