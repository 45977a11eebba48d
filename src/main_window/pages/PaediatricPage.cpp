/*
 * Answers the buttons of the paediatric page and keeps the second height field in step with the
 * first.
 */
#include "main_window/CLcrwindow.h"

void CLcrwindow::KidCalcButton_Action()
{
    const PaediatricControls& page = *kidControls;
    const auto entries = page.entries.texts<PaediatricEntries>();
    keepRecord(Page::Paediatric,
               showForm(paediatricForm, entries, page.entries, page.results, page.alert).record);
}

void CLcrwindow::KidClearButton_Action()
{
    const PaediatricControls& page = *kidControls;
    clearForm(page.entries.all(), page.results, page.alert);
    // The mirror is not among the entries, so clearForm is not given it and it is emptied here.
    page.heightMirror->clear();
    keepRecord(Page::Paediatric, {});
}

// The body-surface-area line repeats the height typed into the clearance line.
void CLcrwindow::HtKid_SelChange()
{
    kidControls->heightMirror->setText(kidControls->entries[PaediatricEntry::Height]->text());
}

void CLcrwindow::HtKid_KeyDown(const QString&)
{
    // The key itself is not needed, as the whole text is copied from the field again.
    HtKid_SelChange();
}
