/*
 * Puts a record into a PDF file or onto a printer. Both ways set up A4 portrait with the same
 * margins, name the document after the record's first line and leave the drawing to paintRecord,
 * whose false becomes a message for the user. The PDF reaches its path through QSaveFile's commit,
 * so a failure before that keeps the old file.
 */
#include "printing/RecordDocuments.h"

#include "core/ProgramInfo.h"

#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

const QMarginsF pageMargins(18.0, 15.0, 18.0, 15.0);

QString titleOf(const QString& record)
{
    // The whole text when it has no line break, and empty for an empty record.
    return record.section(u'\n', 0, 0);
}

} // namespace

QString saveRecordPdf(const QString& path, const PrintedRecord& printed, const QDateTime& printedAt)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        // The block ends the writer before commit, so that nothing still uses the file when it is
        // closed and renamed.
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         pageMargins, QPageLayout::Millimeter));
        writer.setResolution(300);
        writer.setTitle(titleOf(printed.record));
        writer.setCreator(programName.toString() + u' ' + programVersion.toString());
        // Leaving without commit drops what was written, and a file already at path stays.
        if (!paintRecord(writer, printed, printedAt))
            return u"PDFを作れませんでした"_s;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

void printRecord(QWidget* parent, const PrintedRecord& printed)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, pageMargins,
                                      QPageLayout::Millimeter));
    printer.setDocName(titleOf(printed.record));
    printer.setCreator(programName.toString() + u' ' + programVersion.toString());
    const QString title = recordDialogTitle(u"印刷", printed.record);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    // A printer that takes no page (gone since the dialog listed it, a file that cannot be
    // written) is said so, rather than taken for a page printed.
    if (dialog.exec() == QDialog::Accepted &&
        !paintRecord(printer, printed, QDateTime::currentDateTime()))
        QMessageBox::warning(parent, title,
                             u"印刷できませんでした（プリンタまたは出力先を確認して下さい）"_s);
}

QString recordDialogTitle(QStringView command, const QString& record)
{
    return command.toString() + u" — "_s + titleOf(record);
}

QString suggestedPdfName(const QString& record, const QDateTime& printedAt)
{
    QString title = titleOf(record);
    // Each such character becomes one underscore: the title "CCr 24/h" printed at 9:05 on 1 April
    // 2024 gives "CCr_24_h_20240401-0905.pdf".
    for (QChar& character : title) {
        if (u"/\\:*?\"<>|"_s.contains(character) || character.isSpace())
            character = u'_';
    }
    return title + u'_' + printedAt.toString(u"yyyyMMdd-HHmm"_s) + u".pdf"_s;
}
