#pragma once

#include "controls/FormView.h"
#include "core/MeasuredClearanceForm.h"
#include "windows/FormWindow.h"

#include <vector>

class QAbstractButton;
class StaticText;

// The creatinine clearance of a timed urine collection, with the GFR the Japanese guideline
// derives from it and the creatinine excreted a day, which shows whether the collection was
// complete. The hours start at a day's; closing the window forgets the patient.
class MeasuredClearanceWindow : public FormWindow {
    Q_OBJECT
public:
    explicit MeasuredClearanceWindow(QWidget* parent = nullptr);

    void CcrCalcButton_Action();
    void CcrClearButton_Action();

private:
    void findControls();
    void bindEvents();
    void closed() override;

    EntryFields<MeasuredClearanceEntry, 6> entries;
    QAbstractButton* calculateButton = nullptr;
    QAbstractButton* clearButton = nullptr;
    std::vector<FigureField> results;
    StaticText* alert = nullptr;
};
