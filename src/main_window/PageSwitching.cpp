#include "controls/BevelButton.h"
#include "controls/PagePanel.h"
#include "core/ControlNames.h"
#include "main_window/CLcrwindow.h"
#include "main_window/ControlTable.h"
#include "main_window/EventBindings.h"

#include <QLineEdit>
#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

void CLcrwindow::showPage(int page)
{
    RuntimeControlReference<PagePanel>(*this, control::CLcrPanel)->setValue(page);
    // Every button is set on every press, so exactly one shows pressed.
    for (int button = 0; button < int(std::size(pageButtons)); ++button)
        RuntimeControlReference<BevelButton>(*this, pageButtons[button])->setValue(button == page);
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
    return RuntimeControlReference<PagePanel>(*this, control::CLcrPanel)->value();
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

void CLcrwindow::focusFirstField()
{
    const int page = shownPage();
    QLineEdit* first = nullptr;
    QRect firstRect;
    for (const ControlRow& row : mainWindowControls()) {
        if (row.page != page ||
            (row.kind != ControlKind::EditField && row.kind != ControlKind::NumbField))
            continue;
        auto* field = RuntimeControlReference<QLineEdit>(*this, row.name);
        if (field->isEnabled() && !field->isReadOnly() &&
            (!first || readBefore(row.rect, firstRect))) {
            first = field;
            firstRect = row.rect;
        }
    }
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}
