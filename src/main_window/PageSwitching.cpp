#include "controls/BevelButton.h"
#include "controls/PagePanel.h"
#include "core/ControlNames.h"
#include "main_window/CLcrwindow.h"
#include "main_window/ControlTable.h"
#include "main_window/EventBindings.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

void CLcrwindow::showPage(int page)
{
    RuntimeControlReference<PagePanel>(*this, control::CLcrPanel)->setValue(page);
    // Every button is set on every press, so exactly one shows pressed.
    for (int button = 0; button < int(std::size(pageButtons)); ++button)
        RuntimeControlReference<BevelButton>(*this, pageButtons[button])->setValue(button == page);
    focusFirstField();
}

void CLcrwindow::CGButton_Action()
{
    showPage(0);
}

void CLcrwindow::JFButton_Action()
{
    showPage(1);
}

void CLcrwindow::SnkButton_Action()
{
    showPage(2);
}

void CLcrwindow::KidButton_Action()
{
    showPage(3);
}

int CLcrwindow::shownPage() const
{
    return RuntimeControlReference<PagePanel>(*this, control::CLcrPanel)->value();
}

void CLcrwindow::focusFirstField()
{
    const int page = shownPage();
    for (const ControlSpec& row : mainWindowControls()) {
        if (row.page != page ||
            (row.kind != ControlKind::EditField && row.kind != ControlKind::NumbField))
            continue;
        auto* field = RuntimeControlReference<QLineEdit>(*this, row.name);
        if (field->isEnabled() && !field->isReadOnly()) {
            field->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
