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

} // namespace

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
    results = figureFields(*this, egfrWindowControls(), egfrForm.figures);
    femaleButton = RuntimeControlReference<QRadioButton>(*this, n::FemaleButtonEgfr);
    sexButtons = {RuntimeControlReference<QRadioButton>(*this, n::MaleButtonEgfr), femaleButton};
    roundUpBox = RuntimeControlReference<QCheckBox>(*this, n::RoundUpBoxEgfr);
    roundedUpNote = RuntimeControlReference<StaticText>(*this, n::RoundedUpNoteEgfr);
    calculateButton = RuntimeControlReference<QAbstractButton>(*this, n::EgfrCalcButton);
    clearButton = RuntimeControlReference<QAbstractButton>(*this, n::EgfrClearButton);
    alert = RuntimeControlReference<StaticText>(*this, n::EgfrAlart);
}

void EgfrWindow::bindEvents()
{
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
    if (sexButtons[0]->isChecked() || femaleButton->isChecked())
        given.sex = femaleButton->isChecked() ? Sex::Female : Sex::Male;
    given.roundUpCreatinine = roundUpBox->isChecked();
    const ShownResult shown = showForm(egfrForm, given, entries, results, alert);
    keepRecord(shown.record,
               shown.result ? egfrRenalValues(given, *shown.result) : QList<RenalValue>());
    // Said beside a result only, never beside a refusal.
    const bool roundedUp = shown.result && roundsUpCreatinine(given);
    roundedUpNote->setCaption(roundedUp ? roundedUpCreatinineNote.toString() : QString());
}

void EgfrWindow::EgfrClearButton_Action()
{
    // The next patient's sex is chosen anew; the choice for a low creatinine stays, as a ward's
    // habit does.
    clearForm(entries.all(), results, alert);
    clearChoice(sexButtons);
    roundedUpNote->setCaption({});
    keepRecord({});
}

void EgfrWindow::closed()
{
    EgfrClearButton_Action();
    roundUpBox->setChecked(false);
    forgetFocus();
}

void EgfrWindow::resultsOutdated()
{
    FormWindow::resultsOutdated();
    roundedUpNote->setCaption({});
}
