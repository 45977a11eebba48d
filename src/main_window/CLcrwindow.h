#pragma once

#include "controls/Window.h"

#include <QTimer>

#include <functional>
#include <memory>

class Mini;
class QAction;
struct PageChecks;
struct PageResults;

// The main window: the title picture, the page panel with the four equation pages, and the row of
// page buttons. It keeps no state of its own: every handler finds its controls by name.
class CLcrwindow : public Window {
    Q_OBJECT
public:
    explicit CLcrwindow(QWidget* parent = nullptr);
    ~CLcrwindow() override;

    // The one main window of the run, created on first use.
    static CLcrwindow* instance();

    // Validation of each page: true when something is wrong, with the message set.
    bool ErrCheckcg(QString& message);
    bool ErrCheckjf(QString& message);
    bool ErrCheckSnk(QString& message);
    bool ErrCheckKid(QString& message);

    // Window events.
    void Open();
    void Close();
    void EnableMenuItems();
    bool aboutMenu_Action();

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

    // The small window that stands in for this one while it is put away.
    Mini* mini() const { return miniWindow.get(); }

    // The page on show, 0 to 3.
    int shownPage() const;
    // Presses the calculate button of the page on show, as the Return key does.
    void pressCalculateButton();
    // Saves what a run leaves behind, once, however the run ends: the window closed, the Quit
    // item, or the desktop ending the program.
    void finishRun();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void bindEvents();
    void bindKeys();
    void showPage(int page);
    void focusFirstField();
    // Puts the window's top left at position, or as near as keeps the window wholly on a screen.
    void placeOnScreen(QPoint position);
    // Saves the position once the window has stopped moving, when it differs from the one saved.
    void saveSettledPosition();

    // The calculate handler's frame: validation, the page's equation, the two results, the alert.
    void calculatePage(bool (CLcrwindow::*validate)(QString&), const PageResults& results,
                       const std::function<float()>& equation,
                       const std::function<void()>& furtherResults = {});

    std::unique_ptr<Mini> miniWindow;
    bool runFinished = false;
    QTimer positionSaveTimer;
    // The position last restored or saved: a settled move saves only a change from it.
    QPoint settledPosition;
    bool placedWithFrame = false;
};
