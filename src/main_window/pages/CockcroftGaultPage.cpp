/*
 * Answers the buttons of the Cockcroft-Gault page: calculating and clearing both end in
 * keepRecord, so the stored record and the published values change together.
 */
#include "main_window/CLcrwindow.h"

#include <QComboBox>
#include <QRadioButton>

void CLcrwindow::CGCalcButton_Action()
{
    const CockcroftGaultControls& page = *cgControls;
    auto entries = page.entries.texts<CockcroftGaultEntries>();
    entries.sex = page.femaleButton->isChecked() ? Sex::Female : Sex::Male;
    entries.femaleFactor = page.femaleFactor->currentText();
    const ShownResult shown =
        showForm(cockcroftGaultForm, entries, page.entries, page.results, page.alert);
    // Without a result the value list is empty; the optional is dereferenced only when it is set.
    keepRecord(Page::CockcroftGault, shown.record,
               shown.result ? cockcroftGaultRenalValues(entries, *shown.result)
                            : QList<RenalValue>());
}

void CLcrwindow::CGClearButton_Action()
{
    const CockcroftGaultControls& page = *cgControls;
    clearForm(page.entries.all(), page.results, page.alert);
    // The empty record also withdraws the page's published result.
    keepRecord(Page::CockcroftGault, {});
}

void CLcrwindow::MaleButtonCG_Action()
{
    // The factor is still read when calculating, even while its box is off.
    cgControls->femaleFactor->setEnabled(false);
}

void CLcrwindow::FemaleButtonCG_Action()
{
    cgControls->femaleFactor->setEnabled(true);
}
