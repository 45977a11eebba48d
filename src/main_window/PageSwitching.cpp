#include "controls/BevelButton.h"
#include "controls/PagePanel.h"
#include "controls/StaticText.h"
#include "main_window/CLcrwindow.h"

#include <QLineEdit>
#include <algorithm>

void CLcrwindow::showPage(Page page)
{
    // Shown complete, also when its button is pressed before the page was made.
    makePages({panelPage(page)});
    panel->setValue(panelPage(page));
    // Every button is set on every press, so exactly one shows pressed.
    for (const Page other : mainWindowPages)
        pageButtonControls[pageIndex(other)]->setValue(other == page);
    // The room its alert line's warnings take, and no other page's.
    makeRoomFor(pageAlerts[pageIndex(page)]);
    focusFirstField();
}

void CLcrwindow::CGButton_Action()
{
    showPage(Page::CockcroftGault);
}

void CLcrwindow::JFButton_Action()
{
    showPage(Page::Jelliffe);
}

void CLcrwindow::SnkButton_Action()
{
    showPage(Page::Sanaka);
}

void CLcrwindow::KidButton_Action()
{
    showPage(Page::Paediatric);
}

Page CLcrwindow::shownPage() const
{
    return Page(panel->value());
}

void CLcrwindow::focusFirstField()
{
    const QList<QWidget*>& stops = tabStopsOfPage[pageIndex(shownPage())];
    const auto first = std::ranges::find_if(stops, [](const QWidget* stop) {
        const auto* field = qobject_cast<const QLineEdit*>(stop);
        return field && field->isEnabled() && !field->isReadOnly();
    });
    if (first != stops.end())
        (*first)->setFocus(Qt::OtherFocusReason);
}
