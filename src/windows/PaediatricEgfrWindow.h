#pragma once

#include "controls/FormView.h"
#include "core/PaediatricEgfrForm.h"
#include "windows/FormWindow.h"

#include <vector>

class QAbstractButton;
class QRadioButton;
class StaticText;

// The Japanese paediatric eGFR from enzymatic creatinine, cystatin C and β2-microglobulin, for
// children from 1 month to 18 years, with the values de-indexed from the body surface area. No sex
// is chosen until the user chooses one; closing the window forgets the patient.
class PaediatricEgfrWindow : public FormWindow {
    Q_OBJECT
public:
    explicit PaediatricEgfrWindow(QWidget* parent = nullptr);

    void KegfrCalcButton_Action();
    void KegfrClearButton_Action();

private:
    void findControls();
    void bindEvents();
    void closed() override;

    EntryFields<PaediatricEgfrEntry, 7> entries;
    std::array<QAbstractButton*, 2> sexButtons{};
    QRadioButton* girlButton = nullptr;
    QAbstractButton* calculateButton = nullptr;
    QAbstractButton* clearButton = nullptr;
    std::vector<FigureField> results;
    StaticText* alert = nullptr;
};
