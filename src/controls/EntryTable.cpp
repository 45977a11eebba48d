/*
 * A grid in which the first entryColumns columns take values and the rest show results, with one
 * item per cell. Typing reaches edited() through itemChanged; the program's own writes raise the
 * writing flag first and so stay silent, and a paste or a delete then sends edited() itself, once
 * for the whole block. The keys for these are claimed in event() and carried out in
 * keyPressEvent(), unless a cell is being typed into. setColumns() must come before a paste, which
 * relies on the items it creates and on at least one entry column.
 */
#include "controls/EntryTable.h"

#include "controls/Guard.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The keys the table answers itself rather than the menus' shortcuts: paste, copy, delete.
bool isOwnKey(const QKeyEvent& key)
{
    // Delete and Backspace count only without a modifier, so combinations such as Ctrl+Backspace
    // are left to others.
    return key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Copy) ||
           ((key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace) &&
            key.modifiers() == Qt::NoModifier);
}

const QColor resultBackground(0xF2, 0xF2, 0xF2);

} // namespace

EntryTable::EntryTable(QWidget* parent)
    : QTableWidget(parent)
{
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Qt sends itemChanged for writes by the program too: without the flag, a paste of 20 cells
    // would be announced 20 times.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!writing && item->column() < entryColumns)
            Q_EMIT edited();
    });
}

void EntryTable::setColumns(const QStringList& headings, int entryCount, int rows)
{
    // The earlier value is put back at the end, rather than false, so that a write inside another
    // one does not end the silence early.
    const bool wasWriting = std::exchange(writing, true);
    entryColumns = entryCount;
    setColumnCount(int(headings.size()));
    setHorizontalHeaderLabels(headings);
    setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            // With 5 headings and 3 entry columns, columns 3 and 4 lack the editable flag: no
            // editor opens there, but they can be selected and copied.
            if (column >= entryColumns) {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                item->setBackground(resultBackground);
            }
            // The table owns the item and deletes the one it replaces, so a second call also
            // empties the cells.
            setItem(row, column, item);
        }
    }
    writing = wasWriting;
}

QString EntryTable::cellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void EntryTable::setCellText(int row, int column, const QString& text)
{
    // A cell without an item, or outside the table, is passed over.
    if (QTableWidgetItem* cell = item(row, column); cell && cell->text() != text) {
        const bool wasWriting = std::exchange(writing, true);
        cell->setText(text);
        writing = wasWriting;
    }
}

void EntryTable::clearResults()
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = entryColumns; column < columnCount(); ++column)
            setCellText(row, column, {});
    }
}

void EntryTable::clearAll()
{
    // An editor left open would write its text back later.
    finishEditing();
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column)
            setCellText(row, column, {});
    }
    // Making a cell current also selects it, hence the clearing afterwards; the next paste starts
    // at the top left.
    setCurrentCell(0, 0);
    clearSelection();
    scrollToTop();
}

int EntryTable::lastRowInUse() const
{
    // Searched from the bottom, so gaps count as in use: entries in rows 0 and 3 alone give 3.
    // Results are ignored.
    for (int row = rowCount() - 1; row >= 0; --row) {
        for (int column = 0; column < entryColumns; ++column) {
            if (!cellText(row, column).isEmpty())
                return row;
        }
    }
    return -1;
}

void EntryTable::finishEditing()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The open editor is found as the focused widget inside the table. Its text is committed
    // before it closes, as closing alone would drop it; NoHint keeps the current cell where it is.
    if (QWidget* editor = QApplication::focusWidget(); editor && isAncestorOf(editor)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool EntryTable::paste()
{
    finishEditing();
    // Without a current cell both are -1 and the paste starts at 0, 0. From a result column it
    // starts at the last entry column: with 3 of them, column 4 becomes 2.
    const int firstRow = std::max(0, currentRow());
    const int firstColumn = std::clamp(currentColumn(), 0, entryColumns - 1);
    // The kinds are shifted to match the starting column: from column 1 of 3, those of columns 1
    // and 2 are used, filled up with Text where none were given.
    QList<PastedColumn> columns = pastedColumns.mid(firstColumn, entryColumns - firstColumn);
    columns.resize(entryColumns - firstColumn, PastedColumn::Text);
    const PastedTable pasted = pastedTable(QGuiApplication::clipboard()->text(), columns);
    if (const auto* unreadable = std::get_if<UnreadablePaste>(&pasted)) {
        // One arg() call fills both places, so a "%1" within the pasted text is not taken for a
        // place to fill.
        const QString line =
            u"貼り付けの%1行目「%2」"_s.arg(QString::number(unreadable->line), unreadable->text);
        // A negative column means there is none for the text; otherwise it counts from the first
        // pasted column, so firstColumn is added to find the heading.
        Q_EMIT pasteRefused(
            unreadable->column < 0
                ? line + u"を入れる列がないため、貼り付けませんでした"_s
                : line + u"を%1として読めないため、貼り付けませんでした"_s.arg(
                             horizontalHeaderItem(firstColumn + unreadable->column)->text()));
        return false;
    }
    const QList<QStringList>& rows = std::get<QList<QStringList>>(pasted);
    if (rows.isEmpty())
        return false;
    // In a table of 20 rows, 4 rows pasted from the 18th need 17 + 4 = 21, and all are refused.
    if (firstRow + rows.size() > rowCount()) {
        const QString from = firstRow == 0 ? QString() : u"、%1行目から"_s.arg(firstRow + 1);
        Q_EMIT pasteRefused(u"表は%1行までのため貼り付けませんでした（貼り付けは%2行%3）"_s.arg(
            QString::number(rowCount()), QString::number(rows.size()), from));
        return false;
    }
    // Writing starts only after every check has passed, so a refusal leaves no half-pasted block.
    // A pasted row with fewer cells leaves the cells to its right as they were.
    const bool wasWriting = std::exchange(writing, true);
    for (int i = 0; i < int(rows.size()); ++i) {
        for (int cell = 0; cell < int(rows[i].size()); ++cell)
            item(firstRow + i, firstColumn + cell)->setText(rows[i][cell]);
    }
    writing = wasWriting;
    clearSelection();
    setRangeSelected(QTableWidgetSelectionRange(firstRow, firstColumn,
                                                firstRow + int(rows.size()) - 1, entryColumns - 1),
                     true);
    Q_EMIT edited();
    return true;
}

void EntryTable::copy() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    // Contiguous selection gives a single block, so the first range is all of it.
    const QTableWidgetSelectionRange& range = ranges.front();
    QString text;
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        QStringList cells;
        for (int column = range.leftColumn(); column <= range.rightColumn(); ++column)
            cells << cellText(row, column);
        text += cells.join(u'\t') + u'\n';
    }
    QGuiApplication::clipboard()->setText(text);
}

void EntryTable::clearChosenCells()
{
    const bool wasWriting = std::exchange(writing, true);
    bool changed = false;
    for (const QTableWidgetSelectionRange& range : selectedRanges()) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            // Results inside the selection are kept: with 3 entry columns, a selection of columns
            // 1 to 4 empties 1 and 2.
            for (int column = range.leftColumn();
                 column <= std::min(range.rightColumn(), entryColumns - 1); ++column) {
                if (!cellText(row, column).isEmpty()) {
                    item(row, column)->setText({});
                    changed = true;
                }
            }
        }
    }
    writing = wasWriting;
    if (changed)
        Q_EMIT edited();
}

bool EntryTable::event(QEvent* event)
{
    // Taken as keys here while no cell is being typed into, before the menus' shortcuts take them.
    if (event->type() == QEvent::ShortcutOverride && state() != QAbstractItemView::EditingState &&
        isOwnKey(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary key press, which
        // keyPressEvent() then handles.
        event->accept();
        return true;
    }
    return QTableWidget::event(event);
}

void EntryTable::keyPressEvent(QKeyEvent* event)
{
    // The same test as in event(), so the keys claimed there are the ones answered here.
    if (state() != QAbstractItemView::EditingState && isOwnKey(*event)) {
        runGuarded([this, event] {
            if (event->matches(QKeySequence::Paste))
                paste();
            else if (event->matches(QKeySequence::Copy))
                copy();
            else
                clearChosenCells();
        });
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

QModelIndex EntryTable::neighbourCell(bool next) const
{
    const QModelIndex current = currentIndex();
    // With no current cell, column -1 makes a step forward land on 0, 0, while a step back gives
    // row -1 and so no cell.
    int row = current.isValid() ? current.row() : 0;
    int column = current.isValid() ? current.column() : -1;
    if (next) {
        if (++column >= entryColumns) {
            column = 0;
            ++row;
        }
    } else if (--column < 0) {
        column = entryColumns - 1;
        --row;
    }
    // The rows in use and the one after them, for the next value.
    const int lastRow = std::min(rowCount() - 1, lastRowInUse() + 1);
    // With entries down to row 2 of 20, row 3 can still be reached; a step on from its last entry
    // column gives no cell.
    if (row < 0 || row > lastRow || column >= std::min(entryColumns, columnCount()))
        return {};
    return model()->index(row, column);
}

QModelIndex EntryTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Qt also asks for these moves when Tab closes an editor, so Tab takes the same path while
    // typing.
    if (action == MoveNext || action == MovePrevious)
        return neighbourCell(action == MoveNext);
    return QTableWidget::moveCursor(action, modifiers);
}

bool EntryTable::focusNextPrevChild(bool next)
{
    if (const QModelIndex cell = neighbourCell(next); cell.isValid()) {
        setCurrentIndex(cell);
        return true;
    }
    // QTableWidget's own version is bypassed: with tab key navigation on, it would treat Tab as a
    // move between cells and could keep the focus here.
    return QWidget::focusNextPrevChild(next);
}
