#include "core/PastedCells.h"

#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QStringList cellsOf(QStringView line)
{
    QStringList cells;
    if (line.contains(u'\t')) {
        for (const QStringView cell : line.split(u'\t'))
            cells << cell.trimmed().toString();
    } else if (line.contains(u',')) {
        for (const QStringView cell : line.split(u','))
            cells << cell.trimmed().toString();
    } else {
        static const QRegularExpression blanks(u"\\s+"_s);
        cells = line.trimmed().toString().split(blanks, Qt::SkipEmptyParts);
    }
    for (QString& cell : cells) {
        if (cell.size() >= 2 && cell.startsWith(u'"') && cell.endsWith(u'"'))
            cell = cell.mid(1, cell.size() - 2).replace(u"\"\""_s, u"\""_s).trimmed();
    }
    return cells;
}

bool holdsDigit(QStringView line)
{
    return std::ranges::any_of(line, [](QChar c) { return c.isDigit(); });
}

} // namespace

QList<QStringList> pastedCells(QStringView text)
{
    QList<QStringList> rows;
    bool first = true;
    static const QRegularExpression lineEnds(u"\\r\\n|\\r|\\n"_s);
    for (const QString& line : text.toString().split(lineEnds)) {
        if (line.trimmed().isEmpty())
            continue;
        const bool heading = first && !holdsDigit(line);
        first = false;
        if (!heading)
            rows << cellsOf(line);
    }
    return rows;
}
