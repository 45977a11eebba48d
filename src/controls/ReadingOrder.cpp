/*
 * Sorts rows by top edge, cuts them into lines where a gap opens, and sorts each line by left
 * edge. tabStops applies this to the focusable rows alone and looks up their widgets, which
 * chainTabOrder then links.
 */
#include "controls/ReadingOrder.h"

#include "controls/ControlRow.h"
#include "controls/Window.h"

#include <QWidget>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// A kind not listed here gets no tab stop.
bool takesTabStop(const ControlRow& row)
{
    switch (row.kind) {
    case ControlKind::EditField:
    case ControlKind::NumbField:
        return !row.look.testFlag(Look::ReadOnly);
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::PushButton:
    case ControlKind::PopupMenu:
    case ControlKind::BevelButton:
    case ControlKind::ListBox:
    case ControlKind::Table:
    case ControlKind::EntryTable:
        return true;
    default:
        return false;
    }
}

} // namespace

// The result points into rows, which must outlive it.
QList<const ControlRow*> inReadingOrder(std::span<const ControlRow> rows)
{
    QList<const ControlRow*> byTop;
    for (const ControlRow& row : rows)
        byTop << &row;
    std::ranges::stable_sort(byTop, {}, [](const ControlRow* row) { return row->rect.top(); });
    QList<const ControlRow*> ordered;
    qsizetype lineStart = 0;
    int lineBottom = 0;
    // Takes an index and calls begin() afresh, because appending to ordered may move its storage.
    const auto endLine = [&](qsizetype end) {
        std::stable_sort(ordered.begin() + lineStart, ordered.begin() + end,
                         [](const ControlRow* a, const ControlRow* b) {
                             return a->rect.left() < b->rect.left();
                         });
    };
    for (const ControlRow* row : byTop) {
        // A control that starts below everything on the line so far begins the next one.
        if (!ordered.isEmpty() && row->rect.top() >= lineBottom) {
            endLine(ordered.size());
            lineStart = ordered.size();
        }
        if (ordered.size() == lineStart)
            lineBottom = row->rect.bottom() + 1;
        // The line grows with its tallest control: with spans 0-19, 15-39 and 30-49, the third
        // joins the line through the second, though it does not touch the first.
        lineBottom = std::max(lineBottom, row->rect.bottom() + 1);
        ordered << row;
    }
    // The last line has no later control to close it.
    endLine(ordered.size());
    return ordered;
}

QList<QWidget*> tabStops(const Window& window, std::span<const ControlRow> rows)
{
    // The lines are those of the stops alone: a label beside them does not join two lines.
    std::vector<ControlRow> stopRows;
    // These copies back the pointers the loop below walks.
    std::ranges::copy_if(rows, std::back_inserter(stopRows), &takesTabStop);
    QList<QWidget*> stops;
    for (const ControlRow* row : inReadingOrder(stopRows))
        stops << RuntimeControlReference<QWidget>(window, row->name);
    return stops;
}

// Runs front to back, each call placing a control after one already placed; fewer than two
// controls change nothing.
void chainTabOrder(const QList<QWidget*>& controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}
