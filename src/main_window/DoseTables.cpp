/*
 * Feeds the dose window. Results of the pages and form windows are published to renalFunction
 * under a text that names their origin, and an empty record withdraws that origin again. A dose
 * table chosen in the menu goes through openDoseTable, which on success ends in doseMenu_Action,
 * where the dose window is made on first use and then brought up.
 */
#include "main_window/CLcrwindow.h"

#include "windows/DoseTableReport.h"
#include "windows/DoseWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Where each page's results are calculated, as the dose window names it.
constexpr std::array<QStringView, mainWindowPages.size()> pageOrigins{
    u"Cockcroft ページ", u"Jelliffe ページ", u"Sanaka ページ", u"小　児 ページ"};

// The title is the key: publishing and withdrawing name the same origin only while the window's
// title stays unchanged.
QString windowOrigin(const QWidget& window)
{
    return window.windowTitle() + u"ウィンドウ"_s;
}

} // namespace

void CLcrwindow::publishPageResult(Page page, const QString& record,
                                   const QList<RenalValue>& values)
{
    const QString origin = pageOrigins[pageIndex(page)].toString();
    if (record.isEmpty())
        renalFunction.withdraw(origin);
    else
        renalFunction.publish(origin, values);
}

void CLcrwindow::publishWindowResult(const FormWindow& window)
{
    // The dose window's own record is a lookup, no patient's result.
    if (&window == doseWindow.get())
        return;
    if (window.resultRecord().isEmpty())
        renalFunction.withdraw(windowOrigin(window));
    else
        renalFunction.publish(windowOrigin(window), window.renalValues());
}

void CLcrwindow::doseMenu_Action()
{
    if (!doseWindow) {
        // Assigned before any record signal is followed, since publishWindowResult recognises the
        // dose window by this pointer.
        doseWindow = std::make_unique<DoseWindow>(doseTables, renalFunction);
        followRecordOf(*doseWindow);
    }
    doseWindow->present();
}

void CLcrwindow::doseTableMenu_Action()
{
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : this;
    // An empty folder leaves the choice to Qt, which starts in the working directory.
    const QString folder =
        doseTables.path().isEmpty() ? QString() : QFileInfo(doseTables.path()).absolutePath();
    const QString path = QFileDialog::getOpenFileName(
        parent, u"投与量表を開く"_s, folder, u"CSVファイル (*.csv *.CSV);;すべてのファイル (*)"_s);
    // The path is empty when the dialog was cancelled.
    if (!path.isEmpty())
        openDoseTable(path);
}

void CLcrwindow::openDoseTable(const QString& path)
{
    bool rememberFailed = false;
    if (const std::optional<DoseTableSession::Refusal> refusal =
            doseTables.open(path, rememberFailed)) {
        reportRefusedDoseTable(QApplication::activeWindow() ? QApplication::activeWindow() : this,
                               u"投与量表を開けません"_s, *refusal);
        return;
    }
    // Has to come before the warning, which takes the dose window as its parent.
    doseMenu_Action();
    if (rememberFailed)
        QMessageBox::warning(doseWindow.get(), u"投与量表"_s,
                             u"投与量表は開きましたが、次回の起動のために記憶できませんでした。"_s);
}

void CLcrwindow::restoreDoseTable()
{
    // Success stays silent here: unlike openDoseTable, this brings up no window.
    if (const std::optional<DoseTableSession::Refusal> refusal = doseTables.restore())
        reportRefusedDoseTable(this, u"前回の投与量表を開けません"_s, *refusal);
}
