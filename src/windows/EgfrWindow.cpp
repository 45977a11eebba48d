#include "windows/EgfrWindow.h"

#include "controls/ControlFactory.h"
#include "controls/Guard.h"
#include "controls/LightPalette.h"
#include "controls/ReadingOrder.h"
#include "controls/ReturnKeys.h"
#include "controls/StaticText.h"
#include "core/WindowPlacement.h"
#include "windows/EgfrControlNames.h"
#include "windows/EgfrControlTable.h"
#include "windows/Menu.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

namespace n = egfrControl;

// The field of each entry, in the order of the entries.
constexpr std::array<QStringView, 5> entryFieldNames{n::YEARegfr, n::SCegfr, n::CysCegfr, n::HTegfr,
                                                     n::BWegfr};

struct FigureFieldName {
    Figure figure;
    QStringView field;
};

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
    : Window(parent, Qt::Window)
{
    setObjectName(u"EgfrWindow"_s);
    setPalette(lightPalette());
    CreateControls();
    Layout();
}

void EgfrWindow::Layout()
{
    setWindowTitle(egfrWindowSettings::title.toString());
    setContentSize(egfrWindowSettings::width, egfrWindowSettings::height);
    setAutoFillBackground(true);
    content()->setAutoFillBackground(true);
    // Its place is not remembered: it opens in the middle of the screen, and on a screen lower than
    // the window with its top on the screen, so that its title bar can be reached.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size(egfrWindowSettings::width, egfrWindowSettings::height);
        const QRect area = screen->availableGeometry();
        move(placeOnScreens(area.center() - QPoint(size.width(), size.height()) / 2, size, {},
                            {area}));
    }
}

void EgfrWindow::CreateControls()
{
    addControls(*this, egfrWindowControls());
    chainTabOrder(tabStops(*this, egfrWindowControls()));
    findControls();
    bindEvents();
}

void EgfrWindow::findControls()
{
    std::array<QLineEdit*, entryFieldNames.size()> entryFields{};
    for (std::size_t i = 0; i < entryFieldNames.size(); ++i)
        entryFields[i] = RuntimeControlReference<QLineEdit>(*this, entryFieldNames[i]);
    entries = EntryFields<EgfrEntry, 5>(entryFields);
    for (std::size_t i = 0; i < resultFieldNames.size(); ++i)
        results[i] = {resultFieldNames[i].figure,
                      RuntimeControlReference<QLineEdit>(*this, resultFieldNames[i].field)};
    femaleButton = RuntimeControlReference<QRadioButton>(*this, n::FemaleButtonEgfr);
    roundUpBox = RuntimeControlReference<QCheckBox>(*this, n::RoundUpBoxEgfr);
    roundedUpNote = RuntimeControlReference<StaticText>(*this, n::RoundedUpNoteEgfr);
    calculateButton = RuntimeControlReference<QAbstractButton>(*this, n::EgfrCalcButton);
    clearButton = RuntimeControlReference<QAbstractButton>(*this, n::EgfrClearButton);
    alert = RuntimeControlReference<StaticText>(*this, n::EgfrAlart);
}

void EgfrWindow::bindEvents()
{
    connect(calculateButton, &QAbstractButton::clicked, this,
            [this] { runGuarded([this] { EgfrCalcButton_Action(); }); });
    connect(clearButton, &QAbstractButton::clicked, this,
            [this] { runGuarded([this] { EgfrClearButton_Action(); }); });
    // A change to what the calculation reads takes its results away.
    const auto outdated = [this] { runGuarded([this] { resultsOutdated(); }); };
    whenEdited(this, entries.all(), outdated);
    connect(femaleButton, &QAbstractButton::toggled, this, outdated);
    connect(roundUpBox, &QAbstractButton::toggled, this, outdated);
    // Return and Enter calculate, as in the main window.
    pressOnReturn(*this, [this] { calculateButton->click(); });
    // The menu bar sits in the main window where the platform puts it there; its items' shortcut
    // keys work here too (結果をコピー copies this window's record while it is the active one).
    Menu::instance()->serveShortcutsIn(this);
}

void EgfrWindow::present()
{
    const bool opening = !isVisible();
    show();
    raise();
    activateWindow();
    if (opening && !focusWidget())
        entries[EgfrEntry::Age]->setFocus(Qt::OtherFocusReason);
}

void EgfrWindow::EgfrCalcButton_Action()
{
    auto given = entries.texts<EgfrEntries>();
    given.sex = femaleButton->isChecked() ? Sex::Female : Sex::Male;
    given.roundUpCreatinine = roundUpBox->isChecked();
    const FormOutcome<EgfrEntry> outcome = evaluateEgfr(given);
    keepRecord(showOutcome(outcome, entries, results, alert));
    const bool roundedUp = std::holds_alternative<Calculated>(outcome) && roundsUpCreatinine(given);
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
    clearResults(results, alert);
    roundedUpNote->setCaption({});
    keepRecord({});
}

void EgfrWindow::keepRecord(const QString& record)
{
    shownRecord = record;
    Q_EMIT recordChanged();
}
