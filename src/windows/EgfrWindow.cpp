#include "windows/EgfrWindow.h"

#include "controls/ControlFactory.h"
#include "controls/FailedField.h"
#include "controls/Guard.h"
#include "controls/LightPalette.h"
#include "controls/ReturnKeys.h"
#include "controls/StaticText.h"
#include "core/Egfr.h"
#include "core/EgfrControlNames.h"
#include "core/ResultRecord.h"
#include "windows/EgfrControlTable.h"
#include "windows/Menu.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

namespace n = egfrControl;

// A field of the window, the text of the entries or results it holds, and how the record names
// it.
template <class Texts> struct RecordedField {
    QStringView field;
    QString Texts::*text;
    QStringView label;
    QStringView unit;
};
using EntryField = RecordedField<EgfrEntries>;
using ResultField = RecordedField<EgfrResultTexts>;

constexpr std::array<EntryField, 5> entryFields{{
    {n::YEARegfr, &EgfrEntries::age, u"年齢", u"歳"},
    {n::SCegfr, &EgfrEntries::creatinine, u"血清Cr値 (酵素法)", u"mg/dL"},
    {n::CysCegfr, &EgfrEntries::cystatinC, u"シスタチンC", u"mg/L"},
    {n::HTegfr, &EgfrEntries::height, u"身長", u"cm"},
    {n::BWegfr, &EgfrEntries::weight, u"体重", u"kg"},
}};

constexpr std::array<ResultField, 10> resultFields{{
    {n::GFRcreat, &EgfrResultTexts::creatinineBased, u"eGFRcreat", u"mL/min/1.73 m²"},
    {n::GFRcreatBody, &EgfrResultTexts::creatinineBasedPerBody, u"eGFRcreat (体表面積未補正)",
     u"mL/min"},
    {n::GFRcys, &EgfrResultTexts::cystatinBased, u"eGFRcys", u"mL/min/1.73 m²"},
    {n::GFRcysBody, &EgfrResultTexts::cystatinBasedPerBody, u"eGFRcys (体表面積未補正)", u"mL/min"},
    {n::GFRmean, &EgfrResultTexts::mean, u"eGFR平均", u"mL/min/1.73 m²"},
    {n::GFRmeanBody, &EgfrResultTexts::meanPerBody, u"eGFR平均 (体表面積未補正)", u"mL/min"},
    {n::GFRstage, &EgfrResultTexts::category, u"GFR区分", {}},
    {n::BSAegfr, &EgfrResultTexts::bsa, u"体表面積", u"m²"},
    {n::CCrEgfr, &EgfrResultTexts::cockcroftGault, u"CCr Cockcroft-Gault (酵素法Cr)", u"mL/min"},
    {n::CCrJaffeEgfr, &EgfrResultTexts::cockcroftGaultJaffe, u"CCr Cockcroft-Gault (Cr+0.2)",
     u"mL/min"},
}};

// The record of a calculation: the entries given and the results shown.
QString recordOf(const EgfrEntries& entries, const EgfrResultTexts& texts)
{
    QList<RecordValue> inputs;
    for (const EntryField& field : entryFields) {
        const QString text = (entries.*field.text).trimmed();
        if (!text.isEmpty())
            inputs << RecordValue{field.label.toString(), text, field.unit.toString()};
        if (field.text == &EgfrEntries::age)
            inputs << RecordValue{
                u"性別"_s, entries.sex == Sex::Female ? u"女性"_s : u"男性"_s, {}};
    }
    QList<RecordValue> results;
    for (const ResultField& field : resultFields) {
        if (!(texts.*field.text).isEmpty())
            results << RecordValue{field.label.toString(), texts.*field.text,
                                   field.unit.toString()};
    }
    return resultRecord(egfrWindowSettings::title.toString(), inputs, results,
                        QDateTime::currentDateTime());
}

struct ButtonBinding {
    QStringView button;
    void (EgfrWindow::*handler)();
};

constexpr std::array<ButtonBinding, 2> buttonBindings{{
    {n::EgfrCalcButton, &EgfrWindow::EgfrCalcButton_Action},
    {n::EgfrClearButton, &EgfrWindow::EgfrClearButton_Action},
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
    // Its place is not remembered: it opens in the middle of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() -
             QPoint(egfrWindowSettings::width, egfrWindowSettings::height) / 2);
}

void EgfrWindow::CreateControls()
{
    addControls(*this, egfrWindowControls());
    bindEvents();
    bindKeys();
}

void EgfrWindow::bindEvents()
{
    for (const ButtonBinding& binding : buttonBindings) {
        const auto handler = binding.handler;
        connect(RuntimeControlReference<QAbstractButton>(*this, binding.button),
                &QAbstractButton::clicked, this,
                [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
    }
}

void EgfrWindow::bindKeys()
{
    // Return and Enter calculate, as in the main window.
    pressOnReturn(*this, [this] {
        RuntimeControlReference<QAbstractButton>(*this, n::EgfrCalcButton)->click();
    });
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
        RuntimeControlReference<QLineEdit>(*this, n::YEARegfr)->setFocus(Qt::OtherFocusReason);
}

EgfrEntries EgfrWindow::entries() const
{
    EgfrEntries entries;
    for (const EntryField& field : entryFields)
        entries.*field.text = RuntimeControlReference<QLineEdit>(*this, field.field)->text();
    entries.sex = RuntimeControlReference<QRadioButton>(*this, n::FemaleButtonEgfr)->isChecked()
                      ? Sex::Female
                      : Sex::Male;
    return entries;
}

void EgfrWindow::EgfrCalcButton_Action()
{
    const EgfrEntries given = entries();
    const auto outcome = evaluateEgfr(given);
    if (const auto* failure = std::get_if<CheckFailure>(&outcome)) {
        // The results, and so their record, stay as they were beside the message.
        showFailedField(*this, failure->field);
        setAlert(failure->message.toString());
        return;
    }
    const EgfrResultTexts texts = egfrResultTexts(std::get<EgfrResults>(outcome));
    showResults(texts);
    setAlert(QString());
    keepRecord(recordOf(given, texts));
}

void EgfrWindow::EgfrClearButton_Action()
{
    for (const EntryField& field : entryFields)
        RuntimeControlReference<QLineEdit>(*this, field.field)->clear();
    showResults({});
    setAlert(QString());
    keepRecord({});
}

void EgfrWindow::showResults(const EgfrResultTexts& texts)
{
    for (const ResultField& field : resultFields)
        RuntimeControlReference<QLineEdit>(*this, field.field)->setText(texts.*field.text);
}

void EgfrWindow::keepRecord(const QString& record)
{
    shownRecord = record;
    Q_EMIT recordChanged();
}

void EgfrWindow::setAlert(const QString& message)
{
    RuntimeControlReference<StaticText>(*this, n::EgfrAlart)->setCaption(message);
}
