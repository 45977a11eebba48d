#include "controls/BevelButton.h"
#include "controls/PagePanel.h"
#include "main_window/CLcrwindow.h"
#include "main_window/ControlTable.h"

#include <QLineEdit>
#include <algorithm>
#include <cstdlib>

void CLcrwindow::showPage(int page)
{
    // Shown complete, also when its button is pressed before the page was made.
    makePages({page});
    panel->setValue(page);
    // Every button is set on every press, so exactly one shows pressed.
    for (std::size_t button = 0; button < pageButtonControls.size(); ++button)
        pageButtonControls[button]->setValue(int(button) == page);
    focusFirstField();
    updateCopyResultItem();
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

namespace {

// Reading order, top to bottom and left to right: fields whose tops lie within half a field's
// height of each other stand on one line.
bool readBefore(const QRect& a, const QRect& b)
{
    if (std::abs(a.top() - b.top()) * 2 < std::min(a.height(), b.height()))
        return a.left() < b.left();
    return a.top() < b.top();
}

} // namespace

QList<QLineEdit*> fieldsOfPageInReadingOrder(const Window& window, int page)
{
    QList<const ControlRow*> rows;
    for (const ControlRow& row : mainWindowControls()) {
        if (row.page == page && !row.look.testFlag(Look::ReadOnly) &&
            (row.kind == ControlKind::EditField || row.kind == ControlKind::NumbField))
            rows << &row;
    }
    std::ranges::stable_sort(rows, [](const ControlRow* a, const ControlRow* b) {
        return readBefore(a->rect, b->rect);
    });
    QList<QLineEdit*> fields;
    for (const ControlRow* row : rows)
        fields << RuntimeControlReference<QLineEdit>(window, row->name);
    return fields;
}

void CLcrwindow::focusFirstField()
{
    const QList<QLineEdit*>& fields = fieldsInReadingOrder[std::size_t(shownPage())];
    const auto first = std::ranges::find_if(
        fields, [](const QLineEdit* field) { return field->isEnabled() && !field->isReadOnly(); });
    if (first != fields.end())
        (*first)->setFocus(Qt::OtherFocusReason);
}
