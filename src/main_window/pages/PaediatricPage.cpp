#include "main_window/CLcrwindow.h"

void CLcrwindow::KidCalcButton_Action()
{
    const PaediatricControls& page = *kidControls;
    keepRecord(3, showOutcome(evaluatePaediatric(page.entries.texts<PaediatricEntries>()),
                              page.entries, page.results, page.alert));
}

void CLcrwindow::KidClearButton_Action()
{
    const PaediatricControls& page = *kidControls;
    clearForm(page.entries.all(), page.results, page.alert);
    page.heightMirror->clear();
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
