#pragma once

#include "core/PastedCells.h"

#include <QList>
#include <QStringList>
#include <QTableWidget>

// A table to type rows of values into, a cell at a time or pasted from a spreadsheet or a report
// as a block (Ctrl+V, or the Edit menu's paste, with a cell of it chosen), beside columns of
// results that take no typing. Tab goes through the entry cells of the rows in use and of the row
// after them, then on to the next control; Delete and Backspace empty the chosen cells; Ctrl+C
// copies them, a tab between cells and a line end after each row, as a spreadsheet takes them.
class EntryTable : public QTableWidget {
    Q_OBJECT
public:
    explicit EntryTable(QWidget* parent = nullptr);

    // Its columns, by their headings: the first entryColumns take typing, the others show
    // results; rowCount rows, empty.
    void setColumns(const QStringList& headings, int entryColumns, int rowCount);
    // What each entry column takes from a paste (pastedTable): text, a number (a numeric field's
    // paste: "1.02 mg/dL" gives 1.02) or a date. Text where none is given.
    void setPastedColumns(const QList<PastedColumn>& columns) { pastedColumns = columns; }
    int entryColumnCount() const { return entryColumns; }

    QString cellText(int row, int column) const;
    // Sets a cell's text; a result's, or an entry's, without saying the entries changed.
    void setCellText(int row, int column, const QString& text);
    // Empties every result cell.
    void clearResults();
    // Empties every cell.
    void clearAll();

    // The last row with an entry in it; -1 when there is none.
    int lastRowInUse() const;

    // Takes the text of the cell being typed into, if one is, into the cell.
    void finishEditing();
    // Pastes the clipboard's rows into the entry cells from the current cell on; or, where a line
    // of it does not read or its rows do not fit below that cell, pastes nothing and says why
    // (pasteRefused). Returns whether it pasted.
    bool paste();
    // The chosen cells to the clipboard.
    void copy() const;

Q_SIGNALS:
    // The text of entry cells changed, by typing, pasting or deleting: once per change.
    void edited();
    // A paste was refused, the table left as it was: why, in a sentence.
    void pasteRefused(const QString& reason);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The entry cell after (or before) the current one, among the rows Tab goes through; an
    // invalid index past them.
    QModelIndex neighbourCell(bool next) const;
    void clearChosenCells();

    int entryColumns = 0;
    QList<PastedColumn> pastedColumns;
    // While cells are written by the program rather than by the user.
    bool writing = false;
};
