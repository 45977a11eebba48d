#include "windows/EgfrWindow.h"

#include "controls/ControlFactory.h"
#include "controls/FailedField.h"
#include "controls/Guard.h"
#include "controls/LightPalette.h"
#include "controls/NumbField.h"
#include "controls/StaticText.h"
#include "core/Egfr.h"
#include "core/EgfrControlNames.h"
#include "windows/EgfrControlTable.h"
#include "windows/Menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

namespace n = egfrControl;

// Each entry field and the entry it gives.
constexpr std::array<std::pair<QStringView, QString EgfrEntries::*>, 5> entryFields{{
    {n::YEARegfr, &EgfrEntries::age},
    {n::SCegfr, &EgfrEntries::creatinine},
    {n::CysCegfr, &EgfrEntries::cystatinC},
    {n::HTegfr, &EgfrEntries::height},
    {n::BWegfr, &EgfrEntries::weight},
}};

// Each result field and the text it shows.
constexpr std::array<std::pair<QStringView, QString EgfrResultTexts::*>, 10> resultFields{{
    {n::GFRcreat, &EgfrResultTexts::creatinineBased},
    {n::GFRcreatBody, &EgfrResultTexts::creatinineBasedPerBody},
    {n::GFRcys, &EgfrResultTexts::cystatinBased},
    {n::GFRcysBody, &EgfrResultTexts::cystatinBasedPerBody},
    {n::GFRmean, &EgfrResultTexts::mean},
    {n::GFRmeanBody, &EgfrResultTexts::meanPerBody},
    {n::GFRstage, &EgfrResultTexts::category},
    {n::BSAegfr, &EgfrResultTexts::bsa},
    {n::CCrEgfr, &EgfrResultTexts::cockcroftGault},
    {n::CCrJaffeEgfr, &EgfrResultTexts::cockcroftGaultJaffe},
}};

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
    for (auto* field : findChildren<NumbField*>())
        field->Open();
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
    // Return and Enter calculate, wherever the focus is, as in the main window.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            runGuarded([this] {
                RuntimeControlReference<QAbstractButton>(*this, n::EgfrCalcButton)->click();
            });
        });
    }
    // The menu bar sits in the main window where the platform puts it there; its items' shortcut
    // keys work here too. 結果をコピー copies what the main window's page on show shows, so its
    // key is not this window's.
    const QAction* mainWindowsOwn = Menu::instance()->item(u"EditCopyResult"_s);
    for (const QAction* title : Menu::instance()->actions()) {
        if (!title->menu())
            continue;
        for (QAction* item : title->menu()->actions()) {
            if (item != mainWindowsOwn)
                addAction(item);
        }
    }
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
    for (const auto& [field, entry] : entryFields)
        entries.*entry = RuntimeControlReference<QLineEdit>(*this, field)->text();
    entries.sex = RuntimeControlReference<QRadioButton>(*this, n::FemaleButtonEgfr)->isChecked()
                      ? Sex::Female
                      : Sex::Male;
    return entries;
}

void EgfrWindow::EgfrCalcButton_Action()
{
    const auto outcome = evaluateEgfr(entries());
    if (const auto* failure = std::get_if<CheckFailure>(&outcome)) {
        // The results stay as they were beside the message.
        showFailedField(*this, failure->field);
        setAlert(failure->message.toString());
        return;
    }
    showResults(egfrResultTexts(std::get<EgfrResults>(outcome)));
    setAlert(QString());
}

void EgfrWindow::EgfrClearButton_Action()
{
    for (const auto& [field, entry] : entryFields)
        RuntimeControlReference<QLineEdit>(*this, field)->clear();
    showResults({});
    setAlert(QString());
}

void EgfrWindow::showResults(const EgfrResultTexts& texts)
{
    for (const auto& [field, text] : resultFields)
        RuntimeControlReference<QLineEdit>(*this, field)->setText(texts.*text);
}

void EgfrWindow::setAlert(const QString& message)
{
    RuntimeControlReference<StaticText>(*this, n::EgfrAlart)->setCaption(message);
}
