#include "controls/BevelButton.h"
#include "controls/PagePanel.h"
#include "controls/StaticText.h"
#include "main_window/CLcrwindow.h"

#include <QLineEdit>
#include <algorithm>

void CLcrwindow::showPage(int page)
{
    // Shown complete, also when its button is pressed before the page was made.
    makePages({page});
    panel->setValue(page);
    // Every button is set on every press, so exactly one shows pressed.
    for (std::size_t button = 0; button < pageButtonControls.size(); ++button)
        pageButtonControls[button]->setValue(int(button) == page);
    // The room its alert line's warnings take, and no other page's.
    makeRoomFor(pageAlerts[std::size_t(page)]);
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
    return panel->value();
}

void CLcrwindow::focusFirstField()
{
    const QList<QWidget*>& stops = tabStopsOfPage[std::size_t(shownPage())];
    const auto first = std::ranges::find_if(stops, [](const QWidget* stop) {
        const auto* field = qobject_cast<const QLineEdit*>(stop);
        return field && field->isEnabled() && !field->isReadOnly();
    });
    if (first != stops.end())
        (*first)->setFocus(Qt::OtherFocusReason);
}
