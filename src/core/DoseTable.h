#pragma once

#include "core/DoseBasis.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <variant>

class QIODevice;

// A hospital's own table of doses by renal function, read from the CSV file its pharmacy keeps:
// one row per drug and band, with the basis the band is measured in, its limits, the dose, where
// the dose comes from and when it was last revised. The program ships no such data: what a table
// says is the hospital's, and it is shown as the table says it.

// One band of a drug's doses: the dose for a value v with lower ≤ v < upper; an end the table
// leaves open has no limit.
struct DoseBand {
    std::optional<double> lower;
    std::optional<double> upper;
    QString dose;
    QString source;
    // As yyyy-MM-dd.
    QString revised;
    // The line of the file the row starts on, counting from 1.
    qint64 line = 0;

    bool holds(double value) const;
};

// A limit as it is shown: "30", "12.5".
QString limitText(double limit);
// The band's values in words: "30 以上 50 未満", "30 未満", "50 以上", or "すべての値".
QString bandRangeText(const DoseBand& band);

// A drug's bands in one basis, in the order of their limits, with no overlap and no gap.
struct DoseSchedule {
    DoseBasis basis;
    QList<DoseBand> bands;
};

struct DoseDrug {
    QString name;
    // One per basis its doses are given in, in the order the table first gives them.
    QList<DoseSchedule> schedules;

    const DoseSchedule* schedule(DoseBasis basis) const;
    // Each source and each revision date of its bands, once, in the order of the bands.
    QStringList sources() const;
    QStringList revisions() const;
};

struct DoseTable {
    // The file's name, without its folders.
    QString fileName;
    // In the order the table first names them.
    QList<DoseDrug> drugs;

    // The latest revision date of any row.
    QString latestRevision() const;
    // Each source of any row, once.
    QStringList sources() const;
    // The drug of that name, in any width, kana and case; nullptr when there is none.
    const DoseDrug* drugNamed(QStringView name) const;
    // The drugs whose name holds the text, compared as a search compares (searchKey), in the
    // table's order; every drug for an empty text.
    QList<const DoseDrug*> drugsFound(QStringView text) const;
    // The names nearest to a name the table does not hold, nearest first: those that hold it or
    // that it holds, then by the fewest characters to change.
    QStringList nearestNames(QStringView name, qsizetype count) const;
};

// Why a table is refused: the line of the file (0 for the file as a whole) and what is wrong.
struct DoseTableFault {
    qint64 line = 0;
    QString message;
};

// "3行目：…", or the message alone for the whole file.
QString faultText(const DoseTableFault& fault);

// The table, or every fault found in it, in the order of the lines: a table with any fault is
// refused whole, and no row of it is guessed at.
using DoseTableReading = std::variant<DoseTable, QList<DoseTableFault>>;

// A larger file is no dose table.
inline constexpr qint64 maximumDoseTableBytes = 16 << 20;

// Reads a table in UTF-8 (with a byte-order mark or without) or, where it is not valid UTF-8, in
// Shift_JIS as a Japanese spreadsheet saves it; CRLF or LF; headers in Japanese (薬剤名, 指標,
// 下限, 上限, 投与量, 出典, 改訂日) or English (drug, basis, lower, upper, dose, source, revised),
// in any order; other columns are passed over.
DoseTableReading readDoseTable(QIODevice& device, const QString& fileName);
// The same of the regular file at path.
DoseTableReading readDoseTableFile(const QString& path);
