/*
 * Runs a page that has one row of entries per sex, with a calculation reading one row and clearing
 * emptying both. Calculating and clearing both end in keepRecord, so the page's record follows
 * what it shows.
 */
#include "main_window/CLcrwindow.h"

#include <QRadioButton>

namespace {

void setRowEnabled(const EntryFields<SanakaEntry, 3>& row, bool enabled)
{
    for (QLineEdit* field : row.all())
        field->setEnabled(enabled);
}

} // namespace

void CLcrwindow::SnkCalcButton_Action()
{
    const SanakaControls& page = *snkControls;
    // Only the chosen row is looked at.
    const Sex sex = page.maleButton->isChecked() ? Sex::Male : Sex::Female;
    const EntryFields<SanakaEntry, 3>& row = sex == Sex::Male ? page.maleRow : page.femaleRow;
    auto entries = row.texts<SanakaEntries>();
    // The row's texts don't include the sex, so it is added before the form is checked.
    entries.sex = sex;
    keepRecord(Page::Sanaka, showForm(sanakaForm, entries, row, page.results, page.alert).record);
}

void CLcrwindow::SnkClearButton_Action()
{
    const SanakaControls& page = *snkControls;
    // Both rows, whichever sex is chosen.
    clearFields(page.maleRow.all());
    clearForm(page.femaleRow.all(), page.results, page.alert);
    keepRecord(Page::Sanaka, {});
}

void CLcrwindow::MaleButtonSnk_Action()
{
    // Both rows are set each time, so the outcome doesn't depend on their earlier state.
    setRowEnabled(snkControls->maleRow, true);
    setRowEnabled(snkControls->femaleRow, false);
}

void CLcrwindow::FemaleButtonSnk_Action()
{
    setRowEnabled(snkControls->maleRow, false);
    setRowEnabled(snkControls->femaleRow, true);
}
