#pragma once

#include "controls/Window.h"
#include "main_window/ControlTable.h"
#include "main_window/pages/PageControls.h"
#include "windows/CurrentRenalFunction.h"
#include "windows/DoseTableSession.h"

#include <QAction>
#include <QList>
#include <QPointer>
#include <QStringView>
#include <QTimer>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

class BevelButton;
class DoseWindow;
class EgfrTrendWindow;
class EgfrWindow;
class FormWindow;
class MeasuredClearanceWindow;
class Mini;
class PaediatricEgfrWindow;
class PagePanel;
class QAbstractButton;

// The main window: the title picture, the page panel with the four equation pages, and the row of
// page buttons. Each page's controls are found once, when the page is made, and kept typed.
class CLcrwindow : public Window {
    Q_OBJECT
public:
    explicit CLcrwindow(QWidget* parent = nullptr);
    ~CLcrwindow() override;

    // Window events.
    void Open();
    void Close();
    void EnableMenuItems();
    bool aboutMenu_Action();
    // Opens the eGFR window, or brings it to the front; it lives as long as this window.
    void egfrMenu_Action();
    // Opens the paediatric eGFR window, or brings it to the front; it lives as long as this window.
    void paediatricEgfrMenu_Action();
    // Opens the measured clearance window, or brings it to the front; it lives as long as this
    // window.
    void measuredClearanceMenu_Action();
    void EditCopyResult_Action();
    // The record of the page or window in front through the system's print dialog, or into a
    // PDF file the user names; without a current result, as 結果をコピー answers.
    void FilePrint_Action();
    void FileSavePdf_Action();
    // Opens the eGFR course window, or brings it to the front; it lives as long as this window.
    void egfrTrendMenu_Action();
    // Saves the eGFR course window's chart as an image.
    void saveChartMenu_Action();
    // Opens the dose window, or brings it to the front; it lives as long as this window.
    void doseMenu_Action();
    // Asks for a dose table and opens it.
    void doseTableMenu_Action();
    // Opens the dose table at path: in use and remembered when it is sound, refused with every
    // fault listed when it is not.
    void openDoseTable(const QString& path);

    // Control events.
    void MaleButtonCG_Action();
    void FemaleButtonCG_Action();
    void CGCalcButton_Action();
    void CGClearButton_Action();
    void JFCalcButton_Action();
    void JFClearButton_Action();
    void MaleButtonSnk_Action();
    void FemaleButtonSnk_Action();
    void SnkCalcButton_Action();
    void SnkClearButton_Action();
    void HtKid_SelChange();
    void HtKid_KeyDown(const QString& key);
    void KidCalcButton_Action();
    void KidClearButton_Action();
    void CGButton_Action();
    void JFButton_Action();
    void SnkButton_Action();
    void KidButton_Action();
    void MiniButton_Action();

    // The small window that stands in for this one while it is put away; made on first use.
    Mini* mini();
    // The eGFR window, once the menu has opened it.
    EgfrWindow* egfr() const { return egfrWindow.get(); }
    // The paediatric eGFR window, once the menu has opened it.
    PaediatricEgfrWindow* paediatricEgfr() const { return paediatricEgfrWindow.get(); }
    // The measured clearance window, once the menu has opened it.
    MeasuredClearanceWindow* measuredClearance() const { return measuredClearanceWindow.get(); }
    // The eGFR course window, once the menu has opened it.
    EgfrTrendWindow* egfrTrend() const { return egfrTrendWindow.get(); }
    // The dose window, once the menu has opened it.
    DoseWindow* dose() const { return doseWindow.get(); }
    // The renal function of the patient calculated last, which the dose window matches on.
    const CurrentRenalFunction& currentRenalFunction() const { return renalFunction; }
    const DoseTableSession& doseTableSession() const { return doseTables; }

    // The record of the last calculation the page on show shows, or of the calculation window
    // (eGFR, paediatric eGFR, measured clearance, eGFR course, dose) while it is the active
    // window; empty when it shows none.
    QString shownRecord() const;

    // The page on show.
    Page shownPage() const;
    // Presses the calculate button of the page on show, as the Return key does.
    void pressCalculateButton();
    // Saves what a run leaves behind, once, however the run ends: the window closed, the Quit
    // item, or the desktop ending the program.
    void finishRun();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    // Makes the controls of the pages of the panel (outsidePanel for those around it) not made
    // yet, binds their events and gives them their opening state.
    void makePages(std::initializer_list<int> panelPages);
    // The page of a control asked for before its page was made.
    void makePageOf(QStringView name);
    // What the first paint did not need, made once it is on the screen.
    void makeTheRest();
    void findControls(int panelPageNumber);
    void findPageControls(Page page);
    // Tab through the pages made, each in reading order, then the page buttons.
    void chainTabStops();
    // What a page shows no longer belongs to its entries.
    void resultsOutdated(Page page);
    void bindEvents(int panelPageNumber);
    void takeSexButtons(int panelPageNumber);
    void bindKeys();
    void showPage(Page page);
    void focusFirstField();
    // Puts the window's top left at position, or as near as keeps the window wholly on a screen.
    void placeOnScreen(QPoint position);
    // Saves the position once the window has stopped moving, when it differs from the one saved.
    void saveSettledPosition();
    // What the page's results were computed from, or empty once it shows none, with their values
    // a dose can be matched on.
    void keepRecord(Page page, const QString& record, const QList<RenalValue>& values = {});
    // The calculation window the user works in, if it is one of them rather than this one.
    FormWindow* activeFormWindow() const;
    // The record of the page or window in front; where it shows no current result, it says
    // refusal, with a beep, and the record is empty.
    QString recordInFront(QStringView refusal);
    // Where a dialog of the File menu stands: over the window in front.
    QWidget* dialogParent();
    // The dose window follows what the window shows.
    void followRecordOf(const FormWindow& window);
    // The table the last run used, opened again once the window is on the screen.
    void restoreDoseTable();
    // A page's or a window's result, or its going, for the dose window.
    void publishPageResult(Page page, const QString& record, const QList<RenalValue>& values);
    void publishWindowResult(const FormWindow& window);

    PagePanel* panel = nullptr;
    // Each of these per page, in the order of the pages.
    std::array<BevelButton*, mainWindowPages.size()> pageButtonControls{};
    // What Return presses, and where Tab stops in reading order, on each page once it is made.
    std::array<QAbstractButton*, mainWindowPages.size()> calculateButtonControls{};
    std::array<QList<QWidget*>, mainWindowPages.size()> tabStopsOfPage;
    std::array<std::span<const FigureField>, mainWindowPages.size()> pageResults{};
    std::array<StaticText*, mainWindowPages.size()> pageAlerts{};
    std::optional<CockcroftGaultControls> cgControls;
    std::optional<JelliffeControls> jfControls;
    std::optional<SanakaControls> snkControls;
    std::optional<PaediatricControls> kidControls;

    // The menu items this window enables; the menu bar may be made anew while it lives.
    QPointer<QAction> aboutItem;
    std::unique_ptr<Mini> miniWindow;
    std::unique_ptr<EgfrWindow> egfrWindow;
    std::unique_ptr<PaediatricEgfrWindow> paediatricEgfrWindow;
    std::unique_ptr<MeasuredClearanceWindow> measuredClearanceWindow;
    std::unique_ptr<EgfrTrendWindow> egfrTrendWindow;
    // Made pages of the panel, outsidePanel first.
    std::array<bool, mainWindowPages.size() + 1> pageMade{};
    bool restScheduled = false;
    std::array<QString, mainWindowPages.size()> records;
    bool runFinished = false;
    QTimer positionSaveTimer;
    // The position last restored or saved: a settled move saves only a change from it.
    QPoint settledPosition;
    // Before the dose window, which uses them.
    CurrentRenalFunction renalFunction;
    DoseTableSession doseTables;
    std::unique_ptr<DoseWindow> doseWindow;
};
