#pragma once

#include "controls/FormView.h"
#include "core/EgfrForm.h"
#include "windows/FormWindow.h"

#include <array>
#include <utility>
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
    // How the rows shown were computed: each column's creatinine, and the row of the weight
    // recommended; with no result, as the window opens.
    void showBasis(const FormResult* result, bool roundedUp);
    void closed() override;

    EntryFields<EgfrEntry, 5> entries;
    std::array<QAbstractButton*, 2> sexButtons{};
    QRadioButton* femaleButton = nullptr;
    QCheckBox* roundUpBox = nullptr;
    QAbstractButton* calculateButton = nullptr;
    QAbstractButton* clearButton = nullptr;
    std::vector<FigureField> results;
    StaticText* alert = nullptr;
    // The headings of the Cockcroft-Gault columns, with the creatinine as entered and + 0.2.
    std::array<StaticText*, 2> creatinineHeads{};
    std::array<QString, 2> enteredCreatinineHeads;
    // The mark beside each weight's row, of the row it marks.
    std::array<std::pair<StaticText*, Figure>, 3> recommendedMarks{};
};
