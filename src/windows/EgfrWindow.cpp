#include "windows/EgfrWindow.h"

#include "controls/StaticText.h"
#include "windows/EgfrControlNames.h"
#include "windows/EgfrControlTable.h"

#include <QAbstractButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

namespace n = egfrControl;

// The field of each entry, in the order of the entries.
constexpr std::array<QStringView, 5> entryFieldNames{n::YEARegfr, n::SCegfr, n::CysCegfr, n::HTegfr,
                                                     n::BWegfr};

constexpr std::array<FigureFieldName, 10> resultFieldNames{{
    {Figure::EgfrCreatinine, n::GFRcreat},
    {Figure::EgfrCreatinineMlPerMin, n::GFRcreatBody},
    {Figure::EgfrCystatinC, n::GFRcys},
    {Figure::EgfrCystatinCMlPerMin, n::GFRcysBody},
    {Figure::EgfrMean, n::GFRmean},
    {Figure::EgfrMeanMlPerMin, n::GFRmeanBody},
    {Figure::GfrCategory, n::GFRstage},
    {Figure::BodySurfaceArea, n::BSAegfr},
    {Figure::CockcroftGaultMlPerMin, n::CCrEgfr},
    {Figure::CockcroftGaultJaffeMlPerMin, n::CCrJaffeEgfr},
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
    calculateButton = RuntimeControlReference<QAbstractButton>(*this, n::EgfrCalcButton);
    clearButton = RuntimeControlReference<QAbstractButton>(*this, n::EgfrClearButton);
    alert = RuntimeControlReference<StaticText>(*this, n::EgfrAlart);
}

void EgfrWindow::bindEvents()
{
    bindForm(
        {calculateButton, clearButton, entries.all(), {femaleButton}, results, alert},
        [this] { EgfrCalcButton_Action(); }, [this] { EgfrClearButton_Action(); });
}

void EgfrWindow::EgfrCalcButton_Action()
{
    auto given = entries.texts<EgfrEntries>();
    given.sex = femaleButton->isChecked() ? Sex::Female : Sex::Male;
    keepRecord(showOutcome(evaluateEgfr(given), entries, results, alert));
}

void EgfrWindow::EgfrClearButton_Action()
{
    clearForm(entries.all(), results, alert);
    keepRecord({});
}
