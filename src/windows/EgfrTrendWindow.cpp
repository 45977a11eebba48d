/*
 * Turns the entered dates and values into a course of eGFR values and shows it in the table, the
 * figures, the chart and the slope note. An edit in the table recalculates quietly and the 計算
 * button loudly, both through compute(), which ends in showCourse() or showNoCourse(). These two
 * keep the optional course in step with the screen, and saving, printing and the courseChanged
 * signal go by whether it holds a value.
 */
#include "windows/EgfrTrendWindow.h"

#include "controls/AlertLine.h"
#include "controls/EntryTable.h"
#include "controls/Guard.h"
#include "controls/StaticText.h"
#include "controls/TrendChartView.h"
#include "core/FileReplacement.h"
#include "core/RuntimeBeep.h"
#include "windows/EgfrTrendControlNames.h"
#include "windows/EgfrTrendControlTable.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

namespace n = egfrTrendControl;
using egfrTrendWindowSettings::entryColumns;
using egfrTrendWindowSettings::tableColumns;

// The table's columns.
enum Column { DateColumn, CreatinineColumn, CystatinColumn, AgeColumn, CreatColumn, CysColumn };

constexpr QStringView nothingToSave =
    u"保存するグラフがありません（日付と血清Cr値を入力して下さい）";

} // namespace

// The order matters: the base class receives the control table, findControls() looks the controls
// up by name, and bindEvents() connects the pointers just found.
EgfrTrendWindow::EgfrTrendWindow(QWidget* parent)
    : FormWindow({egfrTrendWindowSettings::title, egfrTrendWindowSettings::width,
                  egfrTrendWindowSettings::height, egfrTrendWindowControls(), egfrTrendFigures},
                 parent)
{
    setObjectName(u"EgfrTrendWindow"_s);
    findControls();
    bindEvents();
}

void EgfrTrendWindow::findControls()
{
    birthDate = RuntimeControlReference<QLineEdit>(*this, n::BIRTHtrend);
    ageAtFirst = RuntimeControlReference<QLineEdit>(*this, n::YEARtrend);
    femaleButton = RuntimeControlReference<QRadioButton>(*this, n::FemaleButtonTrend);
    sexButtons = {RuntimeControlReference<QRadioButton>(*this, n::MaleButtonTrend), femaleButton};
    table = RuntimeControlReference<EntryTable>(*this, n::TrendTable);
    chartView = RuntimeControlReference<TrendChartView>(*this, n::TrendChart);
    results = figureFields(*this, egfrTrendWindowControls(), egfrTrendFigures);
    slopeNote = RuntimeControlReference<StaticText>(*this, n::SlopeNoteTrend);
    alert = RuntimeControlReference<StaticText>(*this, n::TrendAlart);
    calculateButton = RuntimeControlReference<QAbstractButton>(*this, n::TrendCalcButton);
    clearButton = RuntimeControlReference<QAbstractButton>(*this, n::TrendClearButton);

    QStringList headings;
    for (const auto& column : tableColumns)
        headings << column.heading.toString();
    // The first three columns take entries, the others show results. Column, tableColumns and the
    // rows built in enteredCourse() must keep the same order.
    table->setColumns(headings, entryColumns, trendMaximumRows);
    table->setPastedColumns({PastedColumn::Date, PastedColumn::Number, PastedColumn::Number});
    // The widths add up to 400 of the table's 452, which leaves 52 for the row header, the frame
    // and a scroll bar.
    for (int column = 0; column < int(tableColumns.size()); ++column)
        table->setColumnWidth(column, tableColumns[std::size_t(column)].width);
    table->verticalHeader()->setDefaultSectionSize(20);
}

void EgfrTrendWindow::bindEvents()
{
    const std::array<QLineEdit*, 2> fields{birthDate, ageAtFirst};
    bindForm(
        {calculateButton, clearButton, fields, {sexButtons[0], femaleButton}, results, alert},
        [this] { TrendCalcButton_Action(); }, [this] { TrendClearButton_Action(); });
    // Results follow each edit without a message, as a row may still be half entered.
    connect(table, &EntryTable::edited, this,
            [this] { runGuarded([this] { resultsOutdated(); }); });
    connect(table, &EntryTable::pasteRefused, this, [this](const QString& reason) {
        runGuarded([this, &reason] {
            showFailureMessage(alert, reason);
            RuntimeBeep();
        });
    });
}

EgfrTrendEntries EgfrTrendWindow::enteredCourse() const
{
    EgfrTrendEntries entries;
    // With neither button chosen, sex is left as initialised instead of counting as male.
    if (sexButtons[0]->isChecked() || femaleButton->isChecked())
        entries.sex = femaleButton->isChecked() ? Sex::Female : Sex::Male;
    entries.birthDate = birthDate->text();
    entries.ageAtFirst = ageAtFirst->text();
    // Blank rows before the last used one go along, so an index in the entries is also the table's
    // row: with only rows 0 and 2 filled, three are passed. Failures and points are matched to the
    // table by that index.
    const int rows = table->lastRowInUse() + 1;
    for (int row = 0; row < rows; ++row)
        entries.rows.append({table->cellText(row, DateColumn),
                             table->cellText(row, CreatinineColumn),
                             table->cellText(row, CystatinColumn)});
    return entries;
}

void EgfrTrendWindow::TrendCalcButton_Action()
{
    // What is being typed into a cell counts.
    table->finishEditing();
    compute(true);
}

void EgfrTrendWindow::resultsOutdated()
{
    compute(false);
}

void EgfrTrendWindow::compute(bool loudly)
{
    const EgfrTrendEntries entries = enteredCourse();
    const EgfrTrendOutcome outcome = computeEgfrTrend(entries);
    if (const auto* failure = std::get_if<TrendFailure>(&outcome)) {
        showNoCourse();
        // A quiet failure must not reach controlOf(), which moves the current cell and would pull
        // the user away from the one being filled in.
        if (loudly) {
            // Rows count from 0 in the code and from 1 on screen, so row 4 reads 5行目; a negative
            // row means the failure belongs to no row.
            const QString message =
                failure->entry.row >= 0
                    ? u"%1行目：%2"_s.arg(failure->entry.row + 1).arg(failure->message)
                    : failure->message;
            showFailure(controlOf(failure->entry), message, results, alert);
        }
        return;
    }
    showCourse(entries, std::get<EgfrTrendResult>(outcome));
}

// For a table field this also makes the failing cell current. The column is the distance from
// TrendField::Date, so Date, Creatinine and CystatinC must stay consecutive in the enum:
// Creatinine gives 1, its column.
QWidget* EgfrTrendWindow::controlOf(const TrendEntry& entry)
{
    switch (entry.field) {
    case TrendField::Sex:
        return sexButtons[0];
    case TrendField::BirthDate:
        return birthDate;
    case TrendField::AgeAtFirst:
        return ageAtFirst;
    case TrendField::Date:
    case TrendField::Creatinine:
    case TrendField::CystatinC:
        break;
    }
    // The table as a whole: its first cell.
    const int column = int(entry.field) - int(TrendField::Date);
    table->setCurrentCell(std::max(entry.row, 0), column);
    table->scrollToItem(table->currentItem());
    return table;
}

void EgfrTrendWindow::showCourse(const EgfrTrendEntries& entries, const EgfrTrendResult& result)
{
    // Only rows with a point are written below; without this, a row that dropped out would keep
    // its old results.
    table->clearResults();
    for (const TrendPoint& point : result.points) {
        table->setCellText(point.row, AgeColumn, QString::number(point.age));
        table->setCellText(point.row, CreatColumn, point.egfr.text(Figure::EgfrCreatinine));
        table->setCellText(point.row, CysColumn,
                           point.egfr.isIncalculable(Figure::EgfrCystatinC)
                               ? incalculableText.toString()
                               : point.egfr.text(Figure::EgfrCystatinC));
    }
    showResult(result.summary, results, alert);
    slopeNote->setCaption(result.slopeNote);
    chartView->setChart(trendChartOf(result));
    // Read before course is replaced, since the signal reports a course appearing, not new values
    // in one already shown. It goes last, when chart and record are up to date.
    const bool wasShowing = course.has_value();
    course = result;
    keepRecord(recordText(egfrTrendRecord(entries, result), QDateTime::currentDateTime()));
    if (!wasShowing)
        Q_EMIT courseChanged();
}

void EgfrTrendWindow::showNoCourse()
{
    table->clearResults();
    // The class name is needed: this class's own resultsOutdated() would call compute() and, with
    // the entries still failing, return here without end.
    FormWindow::resultsOutdated();
    slopeNote->setCaption({});
    chartView->setChart({});
    if (course) {
        course.reset();
        Q_EMIT courseChanged();
    }
}

void EgfrTrendWindow::TrendClearButton_Action()
{
    // Holds back the table's signals until the method ends, so emptying it does not start a
    // recalculation through edited.
    const QSignalBlocker quiet(table);
    table->clearAll();
    clearFields(std::array<QLineEdit*, 2>{birthDate, ageAtFirst});
    clearChoice(sexButtons);
    showNoCourse();
    alert->setCaption({});
}

void EgfrTrendWindow::closed()
{
    TrendClearButton_Action();
    forgetFocus();
}

const TrendChart& EgfrTrendWindow::chart() const
{
    return chartView->chart();
}

// commit() is reached only once the PNG has been written; an earlier failure returns with the
// replacement uncommitted.
bool EgfrTrendWindow::saveChartTo(const QString& path, QString& problem) const
{
    const std::unique_ptr<FileReplacement> replacement = FileReplacement::begin(path, &problem);
    if (!replacement)
        return false;
    if (!writeTrendChartPng(chart(), replacement->device())) {
        problem = replacement->device().errorString();
        return false;
    }
    return replacement->commit(&problem);
}

qreal EgfrTrendWindow::printedPictureHeight(qreal width) const
{
    // The record printed is the course's; without one there is neither record nor chart.
    return course ? scaledTrendChartHeight(width) : 0.0;
}

// Tests the same course as printedPictureHeight(), so nothing is painted where no height was
// given.
void EgfrTrendWindow::paintPrintedPicture(QPainter& painter, const QRectF& rect) const
{
    if (course)
        paintScaledTrendChart(painter, rect, chart());
}

void EgfrTrendWindow::saveChart()
{
    if (!course) {
        showFailureMessage(alert, nothingToSave);
        RuntimeBeep();
        return;
    }
    // The dialog adds the suffix, and asks before it replaces a file, also one the suffix names.
    QFileDialog dialog(this, u"画像として保存"_s,
                       QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                       u"PNG画像 (*.png)"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"png"_s);
    // The ISO date has hyphens, not slashes, which a path would take for folders.
    dialog.selectFile(u"eGFRの推移 %1.png"_s.arg(QDate::currentDate().toString(Qt::ISODate)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (QString problem; !saveChartTo(path, problem))
        QMessageBox::warning(this, u"画像として保存"_s,
                             u"%1 に保存できませんでした：%2"_s.arg(path, problem));
}
