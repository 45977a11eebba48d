#pragma once

#include "printing/PrintedRecord.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

class QWidget;

// The record on paper and in a PDF file, both as paintRecord lays it out on A4.

// Writes the record into a PDF file at path, A4 in portrait, replacing the file only once the
// whole document is written; the system's reason when it cannot be written, otherwise empty.
QString saveRecordPdf(const QString& path, const PrintedRecord& printed,
                      const QDateTime& printedAt);

// The title of a dialog of command (印刷, PDFとして保存) for the record: the command and the
// record's title, "PDFとして保存 — 実測CCr（蓄尿）", so that the record of another window than the
// one meant is not taken for it.
QString recordDialogTitle(QStringView command, const QString& record);

// Shows the system's print dialog for the record, titled by recordDialogTitle, on A4 unless the
// user chooses another paper, and prints it when the user accepts.
void printRecord(QWidget* parent, const PrintedRecord& printed);

// The name a PDF of the record is offered under: its title and when it was computed or printed,
// without a character a file name may not hold on any system.
QString suggestedPdfName(const QString& record, const QDateTime& printedAt);
