#include "NotOnWindows.h"
#include "PdfText.h"
#include "WidgetTest.h"

#include "core/MeasuredClearanceForm.h"
#include "core/ProgramInfo.h"
#include "printing/RecordDocuments.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QDateTime computedAt(QDate(2026, 12, 19), QTime(0, 50));
const QDateTime printedAt(QDate(2026, 12, 19), QTime(1, 5));

// A record as a window copies it: the measured clearance of an incomplete collection, with its
// two warnings.
QString incompleteCollection()
{
    MeasuredClearanceEntries entries;
    const QStringList typed{u"100"_s, u"300"_s, u"24"_s, u"1.0"_s, u"170"_s, u"60"_s};
    for (qsizetype i = 0; i < typed.size(); ++i)
        entries[MeasuredClearanceEntry(i)] = typed[i];
    const auto outcome = computeMeasuredClearance(entries);
    return recordText(measuredClearanceRecord(entries, std::get<FormResult>(outcome)), computedAt);
}

// A picture that fills its rectangle in pure red and says where it is.
const PrintedPicture redPicture{[](qreal width) { return width / 2.0; },
                                [](QPainter& painter, const QRectF& rect) {
                                    painter.fillRect(rect, Qt::red);
                                    painter.setPen(Qt::white);
                                    painter.drawText(rect, Qt::AlignCenter, u"CHART"_s);
                                }};

// A picture as high as it is wide, in pure red.
const PrintedPicture redSquare{
    [](qreal width) { return width; },
    [](QPainter& painter, const QRectF& rect) { painter.fillRect(rect, Qt::red); }};

// The pages of the PDF file there, as pdfinfo counts them.
int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(clcr::test::pdfInfo(pdf));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// Where the page is pure red; empty where it is nowhere.
QRect redArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

int countRed(const QImage& image, int fromRow, int toRow)
{
    int red = 0;
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            red += colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
        }
    }
    return red;
}

// The rows that hold a pixel darker than the paper's: where text was drawn.
QList<int> darkRows(const QImage& image)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 180) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

} // namespace

// The printed record, written as a PDF file and read back as a reader of it would: its text by
// poppler's pdftotext, its pages by pdfinfo, and a page drawn by pdftoppm.
class PrintedRecordTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString pdf() const
    {
        return qEnvironmentVariableIsSet("KEEP_PDF") ? u"/tmp/34a/record.pdf"_s
                                                     : folder.filePath(u"record.pdf"_s);
    }

private Q_SLOTS:
    void init();
    void recordReadsBackWhole();
    void pageIsA4WithTheProgramsName();
    void pictureIsDrawnBelowTheText();
    void longRecordGoesOnOverPages();
    void pictureStaysBelowTheTextWhereItFits_data();
    void pictureStaysBelowTheTextWhereItFits();
    void unwritableFileLeavesNothingBehind();
    void suggestedName_data();
    void suggestedName();
};

void PrintedRecordTest::init()
{
    clcr::test::skipWhereNotApplicable({
        {"recordReadsBackWhole", clcr::test::readsPdfWithPoppler},
        {"pageIsA4WithTheProgramsName", clcr::test::readsPdfWithPoppler},
        {"pictureIsDrawnBelowTheText", clcr::test::readsPdfWithPoppler},
        {"longRecordGoesOnOverPages", clcr::test::readsPdfWithPoppler},
        {"pictureStaysBelowTheTextWhereItFits", clcr::test::readsPdfWithPoppler},
        {"unwritableFileLeavesNothingBehind", clcr::test::readsPdfWithPoppler},
    });
}

void PrintedRecordTest::recordReadsBackWhole()
{
    const QString record = incompleteCollection();
    QCOMPARE(saveRecordPdf(pdf(), {record}, printedAt), QString());
    const QString text = clcr::test::pdfText(pdf());
    // Every line of the record, in its order, each whole on the page (the entries may wrap).
    qsizetype at = 0;
    const QString flat = QString(text).remove(QRegularExpression(u"\\s+"_s));
    for (const QString& line : record.split(u'\n', Qt::SkipEmptyParts)) {
        const QString wanted = QString(line).remove(QRegularExpression(u"\\s+"_s));
        const qsizetype found = flat.indexOf(wanted, at);
        QVERIFY2(found >= 0, qPrintable(line));
        at = found + wanted.size();
    }
    QVERIFY(text.contains(u"注意：1日尿量が400〜5000 mLの範囲にありません"_s));
    QVERIFY(QRegularExpression(u"2026-12-19 00:50\\s+CLcr "_s + programVersion.toString())
                .match(text)
                .hasMatch());
    // The head: the program and when the page was printed; a line for the patient's name.
    QVERIFY(text.contains(u"CLcr "_s + programVersion.toString() +
                          u"　クレアチニン・クリアランス推定"_s) ||
            text.contains(u"CLcr "_s + programVersion.toString() +
                          u" クレアチニン・クリアランス推定"_s));
    QVERIFY(text.contains(u"印刷 2026-12-19 01:05"_s));
    QVERIFY(text.contains(u"患者氏名・ID："_s));
    QVERIFY(QRegularExpression(u"\\b1\\s*/\\s*1\\b"_s).match(text).hasMatch());
}

void PrintedRecordTest::pageIsA4WithTheProgramsName()
{
    QCOMPARE(saveRecordPdf(pdf(), {incompleteCollection()}, printedAt), QString());
    const QString info = clcr::test::pdfInfo(pdf());
    QVERIFY2(info.contains(u"(A4)"_s), qPrintable(info));
    QVERIFY2(QRegularExpression(u"Pages:\\s+1\\n"_s).match(info).hasMatch(), qPrintable(info));
    QVERIFY2(QRegularExpression(u"Title:\\s+実測CCr（蓄尿）\\n"_s).match(info).hasMatch(),
             qPrintable(info));
    QVERIFY2(info.contains(u"CLcr "_s + programVersion.toString()), qPrintable(info));
}

void PrintedRecordTest::pictureIsDrawnBelowTheText()
{
    QCOMPARE(saveRecordPdf(pdf(), {incompleteCollection(), redPicture}, printedAt), QString());
    QVERIFY(clcr::test::pdfText(pdf()).contains(u"CHART"_s));
    const QImage page = clcr::test::pdfPage(pdf(), 1, 40);
    QVERIFY(!page.isNull());
    // A4 at 40 dpi: 331 × 468 pixels.
    QVERIFY2(qAbs(page.width() - 331) <= 1 && qAbs(page.height() - 468) <= 1,
             qPrintable(u"%1 x %2"_s.arg(page.width()).arg(page.height())));
    // Red fills half the width's height, below the record's text and above the foot.
    const QList<int> dark = darkRows(page);
    QVERIFY(!dark.isEmpty());
    int firstRed = -1;
    int lastRed = -1;
    for (int y = 0; y < page.height(); ++y) {
        if (countRed(page, y, y + 1) > page.width() / 2) {
            firstRed = firstRed < 0 ? y : firstRed;
            lastRed = y;
        }
    }
    QVERIFY(firstRed > 0);
    const int textAbove = int(std::ranges::count_if(dark, [&](int y) { return y < firstRed; }));
    QVERIFY2(textAbove > 60, qPrintable(QString::number(textAbove)));
    // The picture's rectangle: as high as half the text's width (about 87 mm here).
    QVERIFY2(qAbs((lastRed - firstRed) - 137) <= 4,
             qPrintable(QString::number(lastRed - firstRed)));
    QVERIFY(std::ranges::any_of(dark, [&](int y) { return y > lastRed; }));
    // Without a picture nothing is red.
    QCOMPARE(saveRecordPdf(pdf(), {incompleteCollection()}, printedAt), QString());
    const QImage plain = clcr::test::pdfPage(pdf(), 1, 40);
    QCOMPARE(countRed(plain, 0, plain.height()), 0);
}

void PrintedRecordTest::longRecordGoesOnOverPages()
{
    QString record = u"長い記録\n"_s;
    for (int i = 1; i <= 120; ++i)
        record += u"行 %1 の値 12.3 mL/min\n"_s.arg(i);
    QCOMPARE(saveRecordPdf(pdf(), {record, redPicture}, printedAt), QString());
    const QString info = clcr::test::pdfInfo(pdf());
    const QRegularExpressionMatch pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info);
    QVERIFY(pages.hasMatch());
    const int count = pages.captured(1).toInt();
    QVERIFY2(count >= 3, qPrintable(info));
    const QString text = clcr::test::pdfText(pdf());
    for (int page = 1; page <= count; ++page)
        QVERIFY2(QRegularExpression(u"\\b%1\\s*/\\s*%2\\b"_s.arg(page).arg(count))
                     .match(text)
                     .hasMatch(),
                 qPrintable(QString::number(page)));
    // No line is lost between pages, and each stands once.
    for (int i = 1; i <= 120; ++i)
        QCOMPARE(text.count(QRegularExpression(u"行 %1 の値"_s.arg(i))), 1);
    QVERIFY(text.contains(u"CHART"_s));
    // A loose page still says whose it is: each is headed by the title and the patient's line.
    for (int page = 1; page <= count; ++page) {
        const QString own = clcr::test::pdfPageText(pdf(), page);
        QVERIFY2(own.contains(u"長い記録"_s), qPrintable(QString::number(page)));
        QVERIFY2(own.contains(u"患者氏名・ID："_s), qPrintable(QString::number(page)));
        QVERIFY2(
            QRegularExpression(u"\\b%1\\s*/\\s*%2\\b"_s.arg(page).arg(count)).match(own).hasMatch(),
            qPrintable(own));
    }
}

void PrintedRecordTest::pictureStaysBelowTheTextWhereItFits_data()
{
    QTest::addColumn<int>("extraLines");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("smaller");
    // The room left below the measured clearance's record holds the square at 60 % or more.
    QTest::newRow("made smaller, on the record's page") << 0 << 1 << true;
    // Below a longer record it would be smaller than that: whole, on the next page.
    QTest::newRow("whole, on a page of its own") << 24 << 2 << false;
}

void PrintedRecordTest::pictureStaysBelowTheTextWhereItFits()
{
    QFETCH(int, extraLines);
    QFETCH(int, pages);
    QFETCH(bool, smaller);
    QStringList lines = incompleteCollection().split(u'\n');
    for (int i = 1; i <= extraLines; ++i)
        lines.insert(2, u"行 %1 の値 12.3 mL/min"_s.arg(i));
    const QString record = lines.join(u'\n');
    QCOMPARE(saveRecordPdf(pdf(), {record, redSquare}, printedAt), QString());
    QCOMPARE(pageCount(pdf()), pages);
    const QImage page = clcr::test::pdfPage(pdf(), pages, 40);
    QVERIFY(!page.isNull());
    const QRect red = redArea(page);
    QVERIFY(!red.isEmpty());
    // A4 at 40 dpi: the text's width is 174 mm, 274 pixels.
    const int fullSide = 274;
    if (smaller) {
        QVERIFY2(red.height() < fullSide - 4 && red.height() >= fullSide * 6 / 10 - 2,
                 qPrintable(QString::number(red.height())));
        // Smaller, it keeps its shape.
        QVERIFY2(qAbs(red.width() - red.height()) <= 3,
                 qPrintable(u"%1 x %2"_s.arg(red.width()).arg(red.height())));
        // Below the record's last line.
        const QList<int> dark = darkRows(page);
        QVERIFY(std::ranges::count_if(dark, [&](int y) { return y < red.top(); }) > 60);
    } else {
        QVERIFY2(qAbs(red.height() - fullSide) <= 4, qPrintable(QString::number(red.height())));
    }
    // The page the picture is on says whose it is.
    const QString text = clcr::test::pdfPageText(pdf(), pages);
    QVERIFY(text.contains(u"実測CCr（蓄尿）"_s));
    QVERIFY(text.contains(u"患者氏名・ID："_s));
}

void PrintedRecordTest::unwritableFileLeavesNothingBehind()
{
    const QString inMissingFolder = folder.filePath(u"missing/record.pdf"_s);
    QVERIFY(!saveRecordPdf(inMissingFolder, {incompleteCollection()}, printedAt).isEmpty());
    QVERIFY(!QFile::exists(inMissingFolder));
    // A file that stood there before is kept when the new one cannot be written.
    QFile kept(folder.filePath(u"kept.pdf"_s));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("before");
    kept.close();
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QString problem = saveRecordPdf(kept.fileName(), {incompleteCollection()}, printedAt);
    QVERIFY(QFile::setPermissions(folder.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // As root, the folder's permissions do not hold: then the file is written whole.
    if (!problem.isEmpty()) {
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("before"));
    } else {
        QVERIFY(clcr::test::pdfText(kept.fileName()).contains(u"実測CCr（蓄尿）"_s));
    }
}

void PrintedRecordTest::suggestedName_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("name");
    QTest::newRow("a window's title")
        << u"実測CCr（蓄尿）\n..."_s << u"実測CCr（蓄尿）_20261219-0105.pdf"_s;
    QTest::newRow("blanks") << u"Cockcroft & Gault式\n"_s
                            << u"Cockcroft_&_Gault式_20261219-0105.pdf"_s;
    QTest::newRow("characters no file name holds")
        << u"a/b\\c:d*e?f\"g<h>i|j\n"_s << u"a_b_c_d_e_f_g_h_i_j_20261219-0105.pdf"_s;
}

void PrintedRecordTest::suggestedName()
{
    QFETCH(QString, record);
    QFETCH(QString, name);
    QCOMPARE(suggestedPdfName(record, printedAt), name);
}

CLCR_TEST_MAIN(PrintedRecordTest)
#include "tst_printedrecord.moc"
