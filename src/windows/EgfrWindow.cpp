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

constexpr std::array<FigureFieldName, 19> resultFieldNames{{
    {Figure::EgfrCreatinine, n::GFRcreat},
    {Figure::EgfrCreatinineMlPerMin, n::GFRcreatBody},
    {Figure::EgfrCystatinC, n::GFRcys},
    {Figure::EgfrCystatinCMlPerMin, n::GFRcysBody},
    {Figure::EgfrMean, n::GFRmean},
    {Figure::EgfrMeanMlPerMin, n::GFRmeanBody},
    {Figure::GfrCategory, n::GFRstage},
    {Figure::BodySurfaceArea, n::BSAegfr},
    {Figure::EgfrCkdEpi2021, n::GFRckdepi},
    {Figure::EgfrCkdEpi2021MlPerMin, n::GFRckdepiBody},
    {Figure::BodyMassIndex, n::BMIegfr},
    {Figure::IdealBodyWeight, n::IBWegfr},
    {Figure::AdjustedBodyWeight, n::ABWegfr},
    {Figure::CockcroftGaultMlPerMin, n::CCrEgfr},
    {Figure::CockcroftGaultJaffeMlPerMin, n::CCrJaffeEgfr},
    {Figure::CockcroftGaultIdealMlPerMin, n::CCrIdealEgfr},
    {Figure::CockcroftGaultIdealJaffeMlPerMin, n::CCrIdealJaffeEgfr},
    {Figure::CockcroftGaultAdjustedMlPerMin, n::CCrAdjustedEgfr},
    {Figure::CockcroftGaultAdjustedJaffeMlPerMin, n::CCrAdjustedJaffeEgfr},
}};

} // namespace

EgfrWindow::EgfrWindow(QWidget* parent)
    : FormWindow({egfrWindowSettings::title, egfrWindowSettings::width, egfrWindowSettings::height,
                  egfrWindowControls()},
                 parent)
{
    setObjectName(u"EgfrWindow"_s);
    findControls();
    bindEvents();
}

void EgfrWindow::findControls()
{
    entries = findEntryFields<EgfrEntry>(*this, entryFieldNames);
    results = findFigureFields(*this, resultFieldNames);
    femaleButton = RuntimeControlReference<QRadioButton>(*this, n::FemaleButtonEgfr);
    roundUpBox = RuntimeControlReference<QCheckBox>(*this, n::RoundUpBoxEgfr);
    roundedUpNote = RuntimeControlReference<StaticText>(*this, n::RoundedUpNoteEgfr);
    calculateButton = RuntimeControlReference<QAbstractButton>(*this, n::EgfrCalcButton);
    clearButton = RuntimeControlReference<QAbstractButton>(*this, n::EgfrClearButton);
    alert = RuntimeControlReference<StaticText>(*this, n::EgfrAlart);
}

void EgfrWindow::bindEvents()
{
    bindForm(
        {calculateButton, clearButton, entries.all(), {femaleButton, roundUpBox}, results, alert},
        [this] { EgfrCalcButton_Action(); }, [this] { EgfrClearButton_Action(); });
}

void EgfrWindow::EgfrCalcButton_Action()
{
    auto given = entries.texts<EgfrEntries>();
    given.sex = femaleButton->isChecked() ? Sex::Female : Sex::Male;
    given.roundUpCreatinine = roundUpBox->isChecked();
    const FormOutcome<EgfrEntry> outcome = evaluateEgfr(given);
    const QString record = showOutcome(outcome, entries, results, alert);
    const auto* calculated = std::get_if<Calculated>(&outcome);
    keepRecord(record, calculated ? egfrRenalValues(given, *calculated) : QList<RenalValue>());
    const bool roundedUp = calculated && roundsUpCreatinine(given);
    roundedUpNote->setCaption(roundedUp ? roundedUpCreatinineNote.toString() : QString());
}

void EgfrWindow::EgfrClearButton_Action()
{
    // The sex and the choice for a low creatinine stay, as a ward's next patient is often alike.
    clearForm(entries.all(), results, alert);
    roundedUpNote->setCaption({});
    keepRecord({});
}

void EgfrWindow::resultsOutdated()
{
    FormWindow::resultsOutdated();
    roundedUpNote->setCaption({});
}
