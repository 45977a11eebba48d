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
// dosing sheet beside them: the body weights and Cockcroft-Gault by each. No sex is chosen until
// the user chooses one; closing the window forgets the patient.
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
    void closed() override;

    EntryFields<EgfrEntry, 5> entries;
    std::array<QAbstractButton*, 2> sexButtons{};
    QRadioButton* femaleButton = nullptr;
    QCheckBox* roundUpBox = nullptr;
    QAbstractButton* calculateButton = nullptr;
    QAbstractButton* clearButton = nullptr;
    std::vector<FigureField> results;
    StaticText* alert = nullptr;
    StaticText* roundedUpNote = nullptr;
};
