/*
 * Connects the paediatric eGFR form, which does the calculating, to the controls on screen. The
 * constructor has FormWindow set up the window from the control table, then finds the controls by
 * name, then binds the buttons to their actions, and each step needs the one before. Calculating
 * gathers the entries, lets showForm fill the results and the warning line, and keeps the record
 * it returns. Clearing empties the fields, the choice of sex and the record, and closing goes
 * through the same clearing.
 */
#include "windows/PaediatricEgfrWindow.h"

#include "controls/StaticText.h"
#include "windows/PaediatricEgfrControlNames.h"
#include "windows/PaediatricEgfrControlTable.h"

#include <QAbstractButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

namespace n = paediatricEgfrControl;

// The field of each entry, in the order of the entries.
constexpr std::array<QStringView, 7> entryFieldNames{
    n::YEARkegfr, n::MONTHkegfr, n::HTkegfr, n::SCkegfr, n::CysCkegfr, n::B2MGkegfr, n::BWkegfr};

} // namespace

PaediatricEgfrWindow::PaediatricEgfrWindow(QWidget* parent)
    : FormWindow({paediatricEgfrWindowSettings::title, paediatricEgfrWindowSettings::width,
                  paediatricEgfrWindowSettings::height, paediatricEgfrWindowControls(),
                  paediatricEgfrForm.figures},
                 parent)
{
    setObjectName(u"PaediatricEgfrWindow"_s);
    // Has to come before bindEvents, which passes on the pointers found here; until then they are
    // null.
    findControls();
    bindEvents();
}

void PaediatricEgfrWindow::findControls()
{
    // Names and entries are paired by position, so entryFieldNames must follow the order of the
    // entries: the month is second in both.
    entries = findEntryFields<PaediatricEgfrEntry>(*this, entryFieldNames, n::BoyButtonKegfr);
    results = figureFields(*this, paediatricEgfrWindowControls(), paediatricEgfrForm.figures);
    // Kept as a member besides its place in sexButtons, because the calculation asks this button
    // which sex was chosen.
    girlButton = RuntimeControlReference<QRadioButton>(*this, n::GirlButtonKegfr);
    sexButtons = {RuntimeControlReference<QRadioButton>(*this, n::BoyButtonKegfr), girlButton};
    calculateButton = RuntimeControlReference<QAbstractButton>(*this, n::KegfrCalcButton);
    clearButton = RuntimeControlReference<QAbstractButton>(*this, n::KegfrClearButton);
    alert = RuntimeControlReference<StaticText>(*this, n::KegfrAlart);
}

void PaediatricEgfrWindow::bindEvents()
{
    // The sex buttons are handed over apart from the typed entries, since they hold a choice and
    // not a text.
    bindForm(
        {calculateButton, clearButton, entries.all(), {sexButtons[0], girlButton}, results, alert},
        [this] { KegfrCalcButton_Action(); }, [this] { KegfrClearButton_Action(); });
}

void PaediatricEgfrWindow::KegfrCalcButton_Action()
{
    // Holds the typed texts only; the sex is added below.
    auto given = entries.texts<PaediatricEgfrEntries>();
    // With neither button checked, given.sex stays as it was, so a missing choice is not taken for
    // a boy.
    if (sexButtons[0]->isChecked() || girlButton->isChecked())
        given.sex = girlButton->isChecked() ? Sex::Female : Sex::Male;
    // The record is replaced on each calculation, so it belongs to the entries last calculated.
    keepRecord(showForm(paediatricEgfrForm, given, entries, results, alert).record);
}

void PaediatricEgfrWindow::KegfrClearButton_Action()
{
    clearForm(entries.all(), results, alert);
    // clearForm is given only the typed entries, so the sex buttons need a step of their own.
    clearChoice(sexButtons);
    // An empty record replaces the last one, so the previous patient's figures do not outlast the
    // cleared fields.
    keepRecord({});
}

void PaediatricEgfrWindow::closed()
{
    // Called directly, as the button's handler needs no press; a window shown again starts without
    // the last patient's entries.
    KegfrClearButton_Action();
    forgetFocus();
}
