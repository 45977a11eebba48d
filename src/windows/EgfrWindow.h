#pragma once

#include "controls/FormView.h"
#include "controls/Window.h"
#include "core/EgfrForm.h"

#include <array>

class QAbstractButton;
class QCheckBox;
class QRadioButton;
class StaticText;

// The Japanese Society of Nephrology's eGFR, from creatinine and cystatin C, with its category,
// the values de-indexed from the body surface area for dosing, CKD-EPI 2021 for comparison, and a
// dosing sheet beside them: the body weights and Cockcroft-Gault by each. Closing it only hides
// it: what was typed and chosen stays for the run.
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
    void findControls();
    void bindEvents();

    void resultsOutdated();
    void keepRecord(const QString& record);

    EntryFields<EgfrEntry, 5> entries;
    QRadioButton* femaleButton = nullptr;
    QCheckBox* roundUpBox = nullptr;
    QAbstractButton* calculateButton = nullptr;
    QAbstractButton* clearButton = nullptr;
    std::array<FigureField, 19> results{};
    StaticText* alert = nullptr;
    StaticText* roundedUpNote = nullptr;
    QString shownRecord;
};
