#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"

#include <QRadioButton>

void CLcrwindow::JFCalcButton_Action()
{
    const JelliffeControls& page = *jfControls;
    auto entries = page.entries.texts<JelliffeEntries>();
    entries.sex = page.femaleButton->isChecked() ? Sex::Female : Sex::Male;
    if (const auto record =
            showPageOutcome(evaluateJelliffe(entries), page.entries, page.results, page.alert))
        keepRecord(1, *record);
}

void CLcrwindow::JFClearButton_Action()
{
    const JelliffeControls& page = *jfControls;
    clearFields(page.entries.all());
    clearFigures(page.results);
    keepRecord(1, {});
}
