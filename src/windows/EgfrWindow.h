#pragma once

#include "controls/FormView.h"
#include "core/EgfrForm.h"
#include "windows/FormWindow.h"

#include <array>

class QAbstractButton;
class QRadioButton;
class StaticText;

// The Japanese Society of Nephrology's eGFR, from creatinine and cystatin C, with its category,
// the values de-indexed from the body surface area for dosing, and Cockcroft-Gault beside them.
class EgfrWindow : public FormWindow {
    Q_OBJECT
public:
    explicit EgfrWindow(QWidget* parent = nullptr);

    void EgfrCalcButton_Action();
    void EgfrClearButton_Action();

private:
    void findControls();
    void bindEvents();

    EntryFields<EgfrEntry, 5> entries;
    QRadioButton* femaleButton = nullptr;
    QAbstractButton* calculateButton = nullptr;
    QAbstractButton* clearButton = nullptr;
    std::array<FigureField, 10> results{};
    StaticText* alert = nullptr;
};
