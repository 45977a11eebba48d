// The dose table reader on a file of any bytes: it either refuses the table with faults that each
// name a line of the file (or the file as a whole), or gives drugs whose bands in each basis run
// from one to the next without overlap or gap, so that any value is held by at most one band of a
// drug, and exactly one between the first band's lower limit and the last one's upper.

#include "FuzzCheck.h"

#include "core/DoseLookup.h"
#include "core/DoseTable.h"

#include <QBuffer>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

using fuzz::require;

qint64 lineCount(const QByteArray& bytes)
{
    return bytes.count('\n') + 1;
}

void checkBands(const DoseDrug& drug, const DoseSchedule& schedule)
{
    require(!schedule.bands.isEmpty(), "a schedule has bands", [&] { return drug.name; });
    for (qsizetype i = 1; i < schedule.bands.size(); ++i) {
        const DoseBand& a = schedule.bands[i - 1];
        const DoseBand& b = schedule.bands[i];
        require(
            a.upper && b.lower && *a.upper == *b.lower, "bands meet without overlap or gap",
            [&] { return drug.name + u": "_s + bandRangeText(a) + u" / "_s + bandRangeText(b); });
    }
    for (const DoseBand& band : schedule.bands) {
        for (const std::optional<double>& limit : {band.lower, band.upper}) {
            if (!limit)
                continue;
            // The limit itself is held by exactly one band, or by none past the last one.
            RenalValue value{schedule.basis, u"x"_s, limitText(*limit), *limit, {}, std::nullopt};
            qsizetype holding = 0;
            for (const DoseBand& other : schedule.bands)
                holding += other.holds(*limit) ? 1 : 0;
            const bool pastTheEnd =
                !schedule.bands.back().upper || *limit < *schedule.bands.back().upper;
            require(holding == (pastTheEnd ? 1 : 0), "a limit is held by one band",
                    [&] { return fuzz::describe(*limit); });
            const DoseLookup lookup = lookUpDose(drug, value);
            require(std::holds_alternative<DoseMatch>(lookup) == (holding == 1),
                    "the lookup finds the band that holds the value",
                    [&] { return fuzz::describe(*limit); });
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const DoseTableReading reading = readDoseTable(buffer, u"fuzz.csv"_s);
    if (const auto* faults = std::get_if<QList<DoseTableFault>>(&reading)) {
        require(!faults->isEmpty(), "a refused table has a fault", [] { return QString(); });
        for (const DoseTableFault& fault : *faults)
            require(fault.line >= 0 && fault.line <= lineCount(bytes) && !fault.message.isEmpty(),
                    "a fault names a line of the file", [&] { return faultText(fault); });
        return 0;
    }
    const DoseTable& table = std::get<DoseTable>(reading);
    require(!table.drugs.isEmpty(), "a table has drugs", [] { return QString(); });
    for (const DoseDrug& drug : table.drugs) {
        require(table.drugNamed(drug.name) == &drug, "each drug is found by its name",
                [&] { return fuzz::quoted(drug.name); });
        for (const DoseSchedule& schedule : drug.schedules)
            checkBands(drug, schedule);
    }
    return 0;
}
