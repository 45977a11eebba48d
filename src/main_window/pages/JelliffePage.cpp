/*
 * Answers the calculate and clear buttons of the Jelliffe page through the shared form functions.
 */
#include "main_window/CLcrwindow.h"

#include <QRadioButton>

void CLcrwindow::JFCalcButton_Action()
{
    const JelliffeControls& page = *jfControls;
    auto entries = page.entries.texts<AdultEntries>();
    entries.sex = page.femaleButton->isChecked() ? Sex::Female : Sex::Male;
    // Only the record is handed on; no renal values are passed with it, unlike on the
    // Cockcroft-Gault page.
    keepRecord(Page::Jelliffe,
               showForm(jelliffeForm, entries, page.entries, page.results, page.alert).record);
}

void CLcrwindow::JFClearButton_Action()
{
    const JelliffeControls& page = *jfControls;
    clearForm(page.entries.all(), page.results, page.alert);
    keepRecord(Page::Jelliffe, {});
}
