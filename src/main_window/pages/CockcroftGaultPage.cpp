#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"

#include <QComboBox>
#include <QRadioButton>

void CLcrwindow::CGCalcButton_Action()
{
    const CockcroftGaultControls& page = *cgControls;
    auto entries = page.entries.texts<CockcroftGaultEntries>();
    entries.sex = page.femaleButton->isChecked() ? Sex::Female : Sex::Male;
    entries.femaleFactor = page.femaleFactor->currentText();
    if (const auto record = showPageOutcome(evaluateCockcroftGault(entries), page.entries,
                                            page.results, page.alert))
        keepRecord(0, *record);
}

void CLcrwindow::CGClearButton_Action()
{
    const CockcroftGaultControls& page = *cgControls;
    clearFields(page.entries.all());
    clearFigures(page.results);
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
