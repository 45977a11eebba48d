/*
 * Runs the measured clearance calculation on measuredClearanceForm: the six entry texts go to
 * showForm, which fills the results and the alert line, and the record it returns is kept for
 * copying and printing. Clearing and closing share one path, which leaves the window as it first
 * opened, with the usual collection time filled in. Edits need no code here, since the base class
 * takes the results away itself.
 */
#include "windows/MeasuredClearanceWindow.h"

#include "controls/StaticText.h"
#include "windows/MeasuredClearanceControlNames.h"
#include "windows/MeasuredClearanceControlTable.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace {

namespace n = measuredClearanceControl;

// The field of each entry, in the order of the entries.
constexpr std::array<QStringView, 6> entryFieldNames{n::UCRccr, n::UVccr, n::HOURSccr,
                                                     n::SCccr,  n::HTccr, n::BWccr};

} // namespace

MeasuredClearanceWindow::MeasuredClearanceWindow(QWidget* parent)
    : FormWindow({measuredClearanceWindowSettings::title, measuredClearanceWindowSettings::width,
                  measuredClearanceWindowSettings::height, measuredClearanceWindowControls(),
                  measuredClearanceForm.figures},
                 parent)
{
    setObjectName(u"MeasuredClearanceWindow"_s);
    findControls();
    bindEvents();
    // Needs findControls to have run, as entries holds no fields before it.
    entries[MeasuredClearanceEntry::CollectionHours]->setText(usualCollectionHours.toString());
}

void MeasuredClearanceWindow::findControls()
{
    entries = findEntryFields<MeasuredClearanceEntry>(*this, entryFieldNames);
    // Given the same table and figures as the base constructor, so the fields found are those it
    // created.
    results = figureFields(*this, measuredClearanceWindowControls(), measuredClearanceForm.figures);
    calculateButton = RuntimeControlReference<QAbstractButton>(*this, n::CcrCalcButton);
    clearButton = RuntimeControlReference<QAbstractButton>(*this, n::CcrClearButton);
    alert = RuntimeControlReference<StaticText>(*this, n::CcrAlart);
}

void MeasuredClearanceWindow::bindEvents()
{
    bindForm(
        {calculateButton, clearButton, entries.all(), {}, results, alert},
        [this] { CcrCalcButton_Action(); }, [this] { CcrClearButton_Action(); });
}

// keepRecord gets no values, so renalValues() stays empty even when a result is shown.
void MeasuredClearanceWindow::CcrCalcButton_Action()
{
    const auto given = entries.texts<MeasuredClearanceEntries>();
    // No dose is matched on it: the tables' CCr bands are Cockcroft-Gault's.
    keepRecord(showForm(measuredClearanceForm, given, entries, results, alert).record);
}

void MeasuredClearanceWindow::CcrClearButton_Action()
{
    // The next patient's collection is a day's until the user says otherwise.
    clearForm(entries.all(), results, alert);
    // Has to follow clearForm, which is given all the entries, this one included.
    entries[MeasuredClearanceEntry::CollectionHours]->setText(usualCollectionHours.toString());
    keepRecord({});
}

void MeasuredClearanceWindow::closed()
{
    // Runs before the base class handles the close event, so the window is already cleared when it
    // is next opened.
    CcrClearButton_Action();
    forgetFocus();
}
