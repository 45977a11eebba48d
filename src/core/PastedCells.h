#pragma once

#include <QList>
#include <QStringList>
#include <QStringView>

// The cells of a block of rows pasted from a spreadsheet or a laboratory report: one row per line
// (LF, CRLF or CR), its cells split at tabs where the line has one, else at commas, else at runs
// of blanks; each cell trimmed, and a cell in double quotes taken out of them. A line of blanks is
// passed over, and so is a first line without a digit in it: the headings of the columns.
QList<QStringList> pastedCells(QStringView text);
