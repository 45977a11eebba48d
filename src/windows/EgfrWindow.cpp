/*
 * Runs one calculation window on egfrForm. Calculating gathers the five entry texts, the sex and
 * the creatinine choice into one EgfrEntries, lets showForm fill the results and the alert line,
 * then keeps the record with the values a dose can be matched on. Calculating, clearing and any
 * edit each end by bringing the column headings and weight marks into line through showBasis, so
 * these do not outlast the results they describe. The controls come from the table given to the
 * base class; findControls stores pointers to them, and the handlers rely on those.
 */
#include "windows/EgfrWindow.h"

#include "controls/StaticText.h"
#include "windows/EgfrControlNames.h"
#include "windows/EgfrControlTable.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

namespace n = egfrControl;

// The field of each entry, in the order of the entries.
constexpr std::array<QStringView, 5> entryFieldNames{n::YEARegfr, n::SCegfr, n::CysCegfr, n::HTegfr,
                                                     n::BWegfr};

// The headings of the two Cockcroft-Gault columns when the choice raised the creatinine.
constexpr std::array<QStringView, 2> roundedUpHeads{roundedUpCreatinineNote,
                                                    u"Cr 0.6＋0.2（Jaffe法換算）"};
constexpr QStringView recommendedMark = u"推奨";

} // namespace

// The base constructor has built the controls by the time the body runs, so findControls can look
// them up. bindEvents has to come last: it passes on the pointers that findControls stores, which
// are null until then.
EgfrWindow::EgfrWindow(QWidget* parent)
    : FormWindow({egfrWindowSettings::title, egfrWindowSettings::width, egfrWindowSettings::height,
                  egfrWindowControls(), egfrForm.figures},
                 parent)
{
    setObjectName(u"EgfrWindow"_s);
    findControls();
    bindEvents();
}

void EgfrWindow::findControls()
{
    entries = findEntryFields<EgfrEntry>(*this, entryFieldNames, n::MaleButtonEgfr);
    // FormWindow keeps only a span over this vector once bindForm has run. Filling or resizing it
    // later could leave that span pointing at freed memory.
    results = figureFields(*this, egfrWindowControls(), egfrForm.figures);
    femaleButton = RuntimeControlReference<QRadioButton>(*this, n::FemaleButtonEgfr);
    sexButtons = {RuntimeControlReference<QRadioButton>(*this, n::MaleButtonEgfr), femaleButton};
    roundUpBox = RuntimeControlReference<QCheckBox>(*this, n::RoundUpBoxEgfr);
    creatinineHeads = {RuntimeControlReference<StaticText>(*this, n::EnzymaticHeadEgfr),
                       RuntimeControlReference<StaticText>(*this, n::JaffeHeadEgfr)};
    // Read before showBasis first replaces a caption: this is the only copy of the table's
    // headings that the window can go back to.
    enteredCreatinineHeads = {creatinineHeads[0]->caption(), creatinineHeads[1]->caption()};
    recommendedMarks = {{{RuntimeControlReference<StaticText>(*this, n::CgMarkEgfr),
                          Figure::CockcroftGaultMlPerMin},
                         {RuntimeControlReference<StaticText>(*this, n::CgIdealMarkEgfr),
                          Figure::CockcroftGaultIdealMlPerMin},
                         {RuntimeControlReference<StaticText>(*this, n::CgAdjustedMarkEgfr),
                          Figure::CockcroftGaultAdjustedMlPerMin}}};
    calculateButton = RuntimeControlReference<QAbstractButton>(*this, n::EgfrCalcButton);
    clearButton = RuntimeControlReference<QAbstractButton>(*this, n::EgfrClearButton);
    alert = RuntimeControlReference<StaticText>(*this, n::EgfrAlart);
}

void EgfrWindow::bindEvents()
{
    // Toggling either sex button or the creatinine box counts as an edit, like typing in a field,
    // and takes the results away through resultsOutdated.
    bindForm(
        {calculateButton,
         clearButton,
         entries.all(),
         {sexButtons[0], femaleButton, roundUpBox},
         results,
         alert},
        [this] { EgfrCalcButton_Action(); }, [this] { EgfrClearButton_Action(); });
}

void EgfrWindow::EgfrCalcButton_Action()
{
    auto given = entries.texts<EgfrEntries>();
    // With neither button checked, given.sex is left as texts() made it, so an unchosen sex is not
    // passed on as male.
    if (sexButtons[0]->isChecked() || femaleButton->isChecked())
        given.sex = femaleButton->isChecked() ? Sex::Female : Sex::Male;
    given.roundUpCreatinine = roundUpBox->isChecked();
    const ShownResult shown = showForm(egfrForm, given, entries, results, alert);
    // A refusal has no result to read values from, so an empty list goes with its record.
    keepRecord(shown.record,
               shown.result ? egfrRenalValues(given, *shown.result) : QList<RenalValue>());
    // Said beside a result only, never beside a refusal.
    showBasis(shown.result ? &*shown.result : nullptr, shown.result && roundsUpCreatinine(given));
}

// A null result empties all three marks, and roundedUp false puts the table's headings back;
// together they undo whatever an earlier calculation showed.
void EgfrWindow::showBasis(const FormResult* result, bool roundedUp)
{
    for (std::size_t i = 0; i < creatinineHeads.size(); ++i)
        creatinineHeads[i]->setCaption(roundedUp ? roundedUpHeads[i].toString()
                                                 : enteredCreatinineHeads[i]);
    // The recommended weight is named by the label of its row.
    const FigureValue* recommended =
        result ? result->value(Figure::RecommendedDosingWeight) : nullptr;
    for (const auto& [mark, row] : recommendedMarks) {
        // The match is on the exact text of the row's screen label. The row is dereferenced
        // unchecked, so each figure in recommendedMarks needs a row in egfrForm.figures.
        const bool marked =
            recommended && recommended->word == rowOf(egfrForm.figures, row)->screenLabel;
        mark->setCaption(marked ? recommendedMark.toString() : QString());
    }
}

void EgfrWindow::EgfrClearButton_Action()
{
    // The next patient's sex is chosen anew; the choice for a low creatinine stays, as a ward's
    // habit does.
    clearForm(entries.all(), results, alert);
    clearChoice(sexButtons);
    showBasis(nullptr, false);
    keepRecord({});
}

void EgfrWindow::closed()
{
    EgfrClearButton_Action();
    // Clearing keeps this choice for the next patient, so closing has to reset it separately.
    roundUpBox->setChecked(false);
    forgetFocus();
}

// Runs on each edit. The base class empties the results and the record; the headings and marks are
// known only here, and would go on describing a vanished result without the second call.
void EgfrWindow::resultsOutdated()
{
    FormWindow::resultsOutdated();
    showBasis(nullptr, false);
}
