#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"

void CLcrwindow::KidCalcButton_Action()
{
    const PaediatricControls& page = *kidControls;
    if (const auto record =
            showPageOutcome(evaluatePaediatric(page.entries.texts<PaediatricEntries>()),
                            page.entries, page.results, page.alert))
        keepRecord(3, *record);
}

void CLcrwindow::KidClearButton_Action()
{
    const PaediatricControls& page = *kidControls;
    clearFields(page.entries.all());
    page.heightMirror->clear();
    clearFigures(page.results);
    keepRecord(3, {});
}

// The body-surface-area line repeats the height typed into the clearance line.
void CLcrwindow::HtKid_SelChange()
{
    kidControls->heightMirror->setText(kidControls->entries[PaediatricEntry::Height]->text());
}

void CLcrwindow::HtKid_KeyDown(const QString&)
{
    HtKid_SelChange();
}
