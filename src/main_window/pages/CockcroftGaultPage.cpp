#include "main_window/CLcrwindow.h"

#include <QComboBox>
#include <QRadioButton>

void CLcrwindow::CGCalcButton_Action()
{
    const CockcroftGaultControls& page = *cgControls;
    auto entries = page.entries.texts<CockcroftGaultEntries>();
    entries.sex = page.femaleButton->isChecked() ? Sex::Female : Sex::Male;
    entries.femaleFactor = page.femaleFactor->currentText();
    const FormOutcome<AdultEntry> outcome = evaluateCockcroftGault(entries);
    const QString record = showOutcome(outcome, page.entries, page.results, page.alert);
    const auto* calculated = std::get_if<Calculated>(&outcome);
    keepRecord(0, record,
               calculated ? cockcroftGaultRenalValues(entries, *calculated) : QList<RenalValue>());
}

void CLcrwindow::CGClearButton_Action()
{
    const CockcroftGaultControls& page = *cgControls;
    clearForm(page.entries.all(), page.results, page.alert);
    keepRecord(0, {});
}

void CLcrwindow::MaleButtonCG_Action()
{
    cgControls->femaleFactor->setEnabled(false);
}

void CLcrwindow::FemaleButtonCG_Action()
{
    cgControls->femaleFactor->setEnabled(true);
}
