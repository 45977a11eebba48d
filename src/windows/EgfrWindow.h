#pragma once

#include "controls/Window.h"

struct EgfrEntries;
struct EgfrResultTexts;

// The Japanese Society of Nephrology's eGFR, from creatinine and cystatin C, with its category,
// the values de-indexed from the body surface area for dosing, and Cockcroft-Gault beside them.
// Closing it only hides it: what was typed stays for the run.
class EgfrWindow : public Window {
    Q_OBJECT
public:
    explicit EgfrWindow(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front if it is showing.
    void present();

    void EgfrCalcButton_Action();
    void EgfrClearButton_Action();

    // The record of the calculation the window shows; empty when it shows none.
    QString resultRecord() const { return shownRecord; }

Q_SIGNALS:
    void recordChanged();

private:
    void Layout();
    void CreateControls();
    void bindEvents();
    void bindKeys();

    EgfrEntries entries() const;
    void showResults(const EgfrResultTexts& texts);
    void setAlert(const QString& message);
    void keepRecord(const QString& record);

    QString shownRecord;
};
