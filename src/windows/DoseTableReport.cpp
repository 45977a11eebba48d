#include "windows/DoseTableReport.h"

#include <QFileInfo>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace {

// As many as a box shows without growing past a screen; every fault is in its details.
constexpr qsizetype faultsShown = 20;

} // namespace

void reportRefusedDoseTable(QWidget* parent, const QString& heading,
                            const DoseTableSession::Refusal& refusal)
{
    QStringList lines;
    for (const DoseTableFault& fault : refusal.faults)
        lines << faultText(fault);
    // A file that could not be read at all has no line to blame.
    const bool unread = refusal.faults.size() == 1 && refusal.faults.front().line <= 0;
    const QString name = QFileInfo(refusal.path).fileName();
    auto* box = new QMessageBox(
        QMessageBox::Warning, heading,
        unread
            ? u"%1 を投与量表として開けません。"_s.arg(name)
            : u"%1 は投与量表として使えません（誤り %2 件）。表のどの行も使われていません。"_s.arg(
                  name, QString::number(lines.size())),
        QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(u"DoseTableRefusal"_s);
    QStringList shown = lines.first(std::min(faultsShown, lines.size()));
    if (lines.size() > faultsShown)
        shown << u"ほか %1 件（すべての誤りは「Show Details...」に）"_s.arg(lines.size() -
                                                                            faultsShown);
    box->setInformativeText(refusal.path + u"\n\n"_s + shown.join(u'\n'));
    if (lines.size() > faultsShown)
        box->setDetailedText(lines.join(u'\n'));
    box->setWindowModality(Qt::NonModal);
    box->show();
}
