/*
 * Keeps one dose table in use and replaces it only after a new file has been read without faults.
 * Both ways in, the user's open and the restore at start, read first, return the faults if there
 * are any, and otherwise set table and path before emitting changed. Listeners may read the
 * session inside that signal, so the state has to be complete by then.
 */
#include "windows/DoseTableSession.h"

#include "core/DoseTableSetting.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

std::optional<DoseTableSession::Refusal> DoseTableSession::open(const QString& path,
                                                                bool& rememberFailed)
{
    DoseTableReading reading = readDoseTableFile(path);
    if (auto* faults = std::get_if<QList<DoseTableFault>>(&reading))
        return Refusal{path, *faults};
    current = std::move(std::get<DoseTable>(reading));
    // Made absolute because the path is remembered for the next run, which may start in another
    // working directory.
    currentPath = QFileInfo(path).absoluteFilePath();
    lastRestoreProblem.clear();
    rememberFailed = !rememberDoseTable(currentPath);
    Q_EMIT changed();
    return std::nullopt;
}

std::optional<DoseTableSession::Refusal> DoseTableSession::restore()
{
    const std::optional<QString> remembered = rememberedDoseTable();
    if (!remembered)
        return std::nullopt;
    DoseTableReading reading = readDoseTableFile(*remembered);
    if (auto* faults = std::get_if<QList<DoseTableFault>>(&reading)) {
        lastRestoreProblem = u"前回の投与量表 %1 を開けませんでした（%2）"_s.arg(
            *remembered,
            faults->size() == 1 ? faultText(faults->front()) : u"誤り %1 件"_s.arg(faults->size()));
        // Emitted although the table is unchanged: the problem text is new, and the dose window
        // shows it. A refused open changes nothing and emits nothing.
        Q_EMIT changed();
        return Refusal{*remembered, *faults};
    }
    current = std::move(std::get<DoseTable>(reading));
    currentPath = *remembered;
    Q_EMIT changed();
    return std::nullopt;
}
