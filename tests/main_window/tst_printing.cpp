#include "BeepCount.h"
#include "NotOnWindows.h"
#include "PdfText.h"
#include "WidgetTest.h"

#include "MainWindowFixture.h"
#include "controls/AlertLine.h"
#include "controls/StaticText.h"
#include "windows/MeasuredClearanceControlNames.h"
#include "windows/MeasuredClearanceWindow.h"
#include "windows/Menu.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

namespace m = measuredClearanceControl;

const QStringList cockcroftMale{u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s};

// Answers the next modal dialog of that class, as soon as it shows, with what answer does to it.
template <class Dialog> void answerDialog(std::function<void(Dialog&)> answer, int tries = 200)
{
    QTimer::singleShot(tries == 200 ? 0 : 10, qApp, [answer, tries] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog)
            answer(*dialog);
        else if (tries > 0)
            answerDialog<Dialog>(answer, tries - 1);
        else
            QFAIL("no dialog showed");
    });
}

// Types the file into the print dialog's field of the file to print into.
void printIntoFile(QPrintDialog& dialog, const QString& path)
{
    auto* file = dialog.findChild<QLineEdit*>(u"filename"_s);
    QVERIFY(file);
    file->setText(path);
}

// The text of the PDF file there, with its blanks taken out, as a line of the record is found in
// it whatever the page wraps.
QString flatText(const QString& pdf)
{
    return clcr::test::pdfText(pdf).remove(u' ').remove(u'\n');
}

} // namespace

// ファイル → 印刷... and PDFとして保存...: the record of the page or window in front, on paper or
// in a file; without a current result, the answer 結果をコピー gives.
class PrintingTest : public QObject, clcr::test::MainWindowFixture {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString pdf() const { return folder.filePath(u"record.pdf"_s); }
    void calculateCockcroft()
    {
        fill(cockcroftMale);
        control<QPushButton>(u"CGCalcButton"_s)->click();
        QVERIFY(!window->shownRecord().isEmpty());
    }
    MeasuredClearanceWindow* openMeasuredWindow()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M,
                        Qt::ControlModifier | Qt::ShiftModifier);
        MeasuredClearanceWindow* measured = window->measuredClearance();
        if (measured && !QTest::qWaitForWindowActive(measured))
            return nullptr;
        return measured;
    }

private Q_SLOTS:
    void init()
    {
        clcr::test::skipWhereNotApplicable({
            {"pdfOfThePageInFront", clcr::test::readsPdfWithPoppler},
            {"pdfOfTheWindowInFront", clcr::test::readsPdfWithPoppler},
            {"printThroughThePrintDialog", clcr::test::readsPdfWithPoppler},
        });
        QVERIFY(openWindow());
    }
    void cleanup()
    {
        closeWindow();
        QFile::remove(pdf());
    }
    void cleanupTestCase() { delete Menu::instance(); }

    void withoutAResultSaysSo_data();
    void withoutAResultSaysSo();
    void pdfOfThePageInFront();
    void pdfOfTheWindowInFront();
    void pdfDialogCancelledWritesNothing();
    void printThroughThePrintDialog();
};

void PrintingTest::withoutAResultSaysSo_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("inWindow");
    QTest::addColumn<QString>("answer");
    const QString print = u"印刷する計算結果がありません"_s;
    const QString save = u"保存する計算結果がありません"_s;
    QTest::newRow("印刷, the page") << u"FilePrint"_s << false << print;
    QTest::newRow("PDF, the page") << u"FileSavePdf"_s << false << save;
    QTest::newRow("印刷, the measured clearance window") << u"FilePrint"_s << true << print;
    QTest::newRow("PDF, the measured clearance window") << u"FileSavePdf"_s << true << save;
}

void PrintingTest::withoutAResultSaysSo()
{
    QFETCH(QString, item);
    QFETCH(bool, inWindow);
    QFETCH(QString, answer);
    // A result on the page, which is not the window's.
    calculateCockcroft();
    StaticText* alert = control<StaticText>(u"cgAlart"_s);
    if (inWindow) {
        MeasuredClearanceWindow* measured = openMeasuredWindow();
        QVERIFY(measured);
        alert = RuntimeControlReference<StaticText>(*measured, m::CcrAlart);
    } else {
        QTest::keyClick(field(u"YEARcg"_s), Qt::Key_1);
        QVERIFY(window->shownRecord().isEmpty());
    }
    const int beeps = clcr::test::beepCount();
    // No dialog opens: one would stand in the way until the next key.
    const Qt::KeyboardModifiers shift = item == u"FilePrint" ? Qt::NoModifier : Qt::ShiftModifier;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | shift);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    QCOMPARE(alert->text(), answer);
    QCOMPARE(alert->palette().color(QPalette::WindowText), QColor::fromRgb(alertRed));
    QVERIFY(Menu::instance()->item(item)->isEnabled());
}

void PrintingTest::pdfOfThePageInFront()
{
    calculateCockcroft();
    const QString record = window->shownRecord();
    QString offered;
    QString title;
    answerDialog<QFileDialog>([this, &offered, &title](QFileDialog& dialog) {
        offered = dialog.selectedFiles().value(0);
        title = dialog.windowTitle();
        dialog.selectFile(pdf());
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    Menu::instance()->item(u"FileSavePdf"_s)->trigger();
    QCOMPARE(title, u"PDFとして保存 — Cockcroft & Gault式"_s);
    // Offered under the record's title and the time, as a PDF.
    QVERIFY2(QRegularExpression(u"/Cockcroft_&_Gault式_\\d{8}-\\d{4}\\.pdf$"_s)
                 .match(offered)
                 .hasMatch(),
             qPrintable(offered));
    QVERIFY(QFile::exists(pdf()));
    const QString text = flatText(pdf());
    for (const QString& line : record.split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(text.contains(QString(line).remove(u' ')), qPrintable(line));
}

void PrintingTest::pdfOfTheWindowInFront()
{
    calculateCockcroft();
    MeasuredClearanceWindow* measured = openMeasuredWindow();
    QVERIFY(measured);
    for (const auto& [name, text] :
         {std::pair{m::UCRccr, u"100"_s}, {m::UVccr, u"300"_s}, {m::SCccr, u"1.0"_s}}) {
        QLineEdit* entry = RuntimeControlReference<QLineEdit>(*measured, name);
        entry->setFocus();
        QTest::keyClicks(entry, text);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!measured->resultRecord().isEmpty());
    QString title;
    answerDialog<QFileDialog>([this, &title](QFileDialog& dialog) {
        title = dialog.windowTitle();
        // Named without its suffix, the file is still a .pdf.
        dialog.selectFile(folder.filePath(u"record"_s));
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    // Its key in the window, which has no menu bar of its own: a click on the main window's menu
    // would bring the main window to the front.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P,
                    Qt::ControlModifier | Qt::ShiftModifier);
    // The dialog says whose record it saves.
    QCOMPARE(title, u"PDFとして保存 — 実測CCr（蓄尿）"_s);
    const QString text = flatText(pdf());
    QVERIFY(text.contains(u"実測CCr（蓄尿）"_s));
    QVERIFY(text.contains(u"実測CCr20.8mL/min"_s));
    QVERIFY(text.contains(u"注意：1日尿量が400〜5000mLの範囲にありません"_s));
    // Not the main window's page behind it.
    QVERIFY(!text.contains(u"Cockcroft"_s));
}

void PrintingTest::pdfDialogCancelledWritesNothing()
{
    calculateCockcroft();
    answerDialog<QFileDialog>([this](QFileDialog& dialog) {
        dialog.selectFile(pdf());
        QMetaObject::invokeMethod(&dialog, "reject");
    });
    Menu::instance()->item(u"FileSavePdf"_s)->trigger();
    QVERIFY(!QFile::exists(pdf()));
    QCOMPARE(control<StaticText>(u"cgAlart"_s)->text(), QString());
}

void PrintingTest::printThroughThePrintDialog()
{
    calculateCockcroft();
    const QString record = window->shownRecord();
    QString paper;
    QString title;
    answerDialog<QPrintDialog>([this, &paper, &title](QPrintDialog& dialog) {
        paper = dialog.printer()->pageLayout().pageSize().name();
        title = dialog.windowTitle();
        // Printed into a file, as a user chooses in the dialog where no printer is set up.
        printIntoFile(dialog, pdf());
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    QTest::keyClick(field(u"SCcg"_s), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(paper, u"A4"_s);
    QCOMPARE(title, u"印刷 — Cockcroft & Gault式"_s);
    QVERIFY(QFile::exists(pdf()));
    const QString text = flatText(pdf());
    for (const QString& line : record.split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(text.contains(QString(line).remove(u' ')), qPrintable(line));

    // Cancelled, nothing is printed.
    QFile::remove(pdf());
    answerDialog<QPrintDialog>([this](QPrintDialog& dialog) {
        printIntoFile(dialog, pdf());
        QMetaObject::invokeMethod(&dialog, "reject");
    });
    Menu::instance()->item(u"FilePrint"_s)->trigger();
    QVERIFY(!QFile::exists(pdf()));

    // A page the printer does not take is said so, never taken for one printed.
    QString told;
    answerDialog<QPrintDialog>([this, &told](QPrintDialog& dialog) {
        printIntoFile(dialog, folder.filePath(u"missing/record.pdf"_s));
        answerDialog<QMessageBox>([&told](QMessageBox& box) {
            told = box.text();
            box.accept();
        });
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    Menu::instance()->item(u"FilePrint"_s)->trigger();
    QCOMPARE(told, u"印刷できませんでした（プリンタまたは出力先を確認して下さい）"_s);
}

CLCR_TEST_MAIN(PrintingTest)
#include "tst_printing.moc"
