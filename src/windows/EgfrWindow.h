#pragma once

#include "controls/FormView.h"
#include "core/EgfrForm.h"
#include "windows/FormWindow.h"

#include <vector>

class QAbstractButton;
class QCheckBox;
class QRadioButton;
class StaticText;

// The Japanese Society of Nephrology's eGFR, from creatinine and cystatin C, with its category,
// the values de-indexed from the body surface area for dosing, CKD-EPI 2021 for comparison, and a
// dosing sheet beside them: the body weights and Cockcroft-Gault by each. What was chosen stays
// for the run, as what was typed does.
class EgfrWindow : public FormWindow {
    Q_OBJECT
public:
    explicit EgfrWindow(QWidget* parent = nullptr);

    void EgfrCalcButton_Action();
    void EgfrClearButton_Action();

private:
    void findControls();
    void bindEvents();

    void resultsOutdated() override;

    EntryFields<EgfrEntry, 5> entries;
    QRadioButton* femaleButton = nullptr;
    QCheckBox* roundUpBox = nullptr;
    QAbstractButton* calculateButton = nullptr;
    QAbstractButton* clearButton = nullptr;
    std::vector<FigureField> results;
    StaticText* alert = nullptr;
    StaticText* roundedUpNote = nullptr;
};
