#include "main_window/CLcrwindow.h"

#include "controls/AlertLine.h"
#include "printing/RecordDocuments.h"
#include "windows/FormWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// The record with the picture of the window it is of, where that window draws one.
PrintedRecord printedOf(const QString& record, const FormWindow* window)
{
    if (!window)
        return {record};
    return {record,
            {[window](qreal width) { return window->printedPictureHeight(width); },
             [window](QPainter& painter, const QRectF& rect) {
                 window->paintPrintedPicture(painter, rect);
             }}};
}

} // namespace

QWidget* CLcrwindow::dialogParent()
{
    return QApplication::activeWindow() ? QApplication::activeWindow() : this;
}

void CLcrwindow::FilePrint_Action()
{
    // Taken before the dialog, which becomes the active window.
    const QString record = recordInFront(nothingToPrintMessage);
    if (record.isEmpty())
        return;
    printRecord(dialogParent(), printedOf(record, activeFormWindow()));
}

void CLcrwindow::FileSavePdf_Action()
{
    const QString record = recordInFront(nothingToSaveMessage);
    if (record.isEmpty())
        return;
    const PrintedRecord printed = printedOf(record, activeFormWindow());
    QWidget* parent = dialogParent();
    const QDateTime now = QDateTime::currentDateTime();
    // The dialog adds the suffix, and asks before it replaces a file, also one the suffix names.
    const QString title = recordDialogTitle(u"PDFとして保存", record);
    QFileDialog dialog(parent, title,
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       u"PDFファイル (*.pdf)"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"pdf"_s);
    dialog.selectFile(suggestedPdfName(record, now));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (const QString problem = saveRecordPdf(path, printed, now); !problem.isEmpty())
        QMessageBox::warning(parent, title, u"PDFを保存できませんでした：%1"_s.arg(problem));
}
