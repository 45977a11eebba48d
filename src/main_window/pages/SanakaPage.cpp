#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"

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
    entries.sex = sex;
    if (const auto record = showPageOutcome(evaluateSanaka(entries), row, page.results, page.alert))
        keepRecord(2, *record);
}

void CLcrwindow::SnkClearButton_Action()
{
    const SanakaControls& page = *snkControls;
    clearFields(page.maleRow.all());
    clearFields(page.femaleRow.all());
    clearFigures(page.results);
    keepRecord(2, {});
}

void CLcrwindow::MaleButtonSnk_Action()
{
    setRowEnabled(snkControls->maleRow, true);
    setRowEnabled(snkControls->femaleRow, false);
}

void CLcrwindow::FemaleButtonSnk_Action()
{
    setRowEnabled(snkControls->maleRow, false);
    setRowEnabled(snkControls->femaleRow, true);
}
