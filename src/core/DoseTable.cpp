/*
 * Turns the bytes of a CSV dose table into drugs, each with its bands grouped by basis, or into a
 * list of faults by line. readDoseTableFile opens a path and hands it to readDoseTable, which maps
 * the header's columns, reads each record into a Row and has drugsOf group, sort and check the
 * bands. These steps share one Faults list, and a single entry in it means that no table is
 * returned. The queries on a finished table rely on that: its bands are in order without gap or
 * overlap, and its revision dates are ISO text.
 */
#include "core/DoseTable.h"

#include "core/CsvReader.h"
#include "core/SearchKey.h"
#include "core/StringVal.h"
#include "core/TextCodec.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#ifdef Q_OS_WIN
#include "core/WindowsFiles.h"
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The values serve as indexes into ColumnPlaces and into readRow's cells, so they must run from 0
// without a gap and columnCount must equal their number.
enum class Column { Drug, Basis, Lower, Upper, Dose, Source, Revised };
constexpr std::size_t columnCount = 7;

bool isBasis(QStringView cell)
{
    return doseBasisNamed(cell).has_value();
}

// Zero is a limit; negative numbers, infinities and NaN are not. isLimit goes through here too, so
// a cell that passed the check is sure to give a value when readRow reads it again.
std::optional<double> limitOf(QStringView cell)
{
    const std::optional<double> value = wholeStringVal(cell);
    if (!value || !std::isfinite(*value) || *value < 0.0)
        return std::nullopt;
    return value;
}

bool isLimit(QStringView cell)
{
    return limitOf(cell).has_value();
}

// A date as a spreadsheet writes one: 2024-04-01, 2024/4/1, 2024.4.1 or 2024年4月1日, in either
// width.
std::optional<QDate> dateOf(QStringView cell)
{
    // The cell is normalized to NFKC before matching, which turns full-width digits and separators
    // into the ASCII ones that the pattern expects.
    static const QRegularExpression form(
        u"^(\\d{4})(?:[-/.](\\d{1,2})[-/.](\\d{1,2})|年(\\d{1,2})月(\\d{1,2})日)$"_s);
    const QRegularExpressionMatch match =
        form.match(cell.toString().normalized(QString::NormalizationForm_KC));
    if (!match.hasMatch())
        return std::nullopt;
    // Each form fills its own pair of groups. 2024/4/1 puts month and day in groups 2 and 3;
    // 2024年4月1日 leaves those empty and fills 4 and 5.
    const bool dashed = match.capturedLength(2) > 0;
    const QDate date(match.captured(1).toInt(), match.captured(dashed ? 2 : 4).toInt(),
                     match.captured(dashed ? 3 : 5).toInt());
    // The pattern checks digits alone, so 2024-02-30 gets this far and is refused here.
    return date.isValid() ? std::optional(date) : std::nullopt;
}

bool isDate(QStringView cell)
{
    return dateOf(cell).has_value();
}

// One column of the table: its header in either language, whether a row must fill it, and what
// a filled cell must be.
struct ColumnRule {
    Column column;
    QStringView japanese;
    QStringView english;
    // False for the two limits, where an empty cell means that the band is open at that end.
    bool required;
    // Whether a filled cell is sound; nullptr where any text is.
    bool (*sound)(QStringView cell);
    // What is wrong with a cell that is not, its text as %1.
    QStringView unsound;
};

// clang-format off
constexpr std::array<ColumnRule, columnCount> columnRules{{
    {Column::Drug, u"薬剤名", u"drug", true, nullptr, {}},
    {Column::Basis, u"指標", u"basis", true, &isBasis,
     u"指標「%1」は CCr、eGFR、eGFR/1.73 のいずれかにして下さい"},
    {Column::Lower, u"下限", u"lower", false, &isLimit, u"下限「%1」は 0 以上の数値にして下さい"},
    {Column::Upper, u"上限", u"upper", false, &isLimit, u"上限「%1」は 0 以上の数値にして下さい"},
    {Column::Dose, u"投与量", u"dose", true, nullptr, {}},
    {Column::Source, u"出典", u"source", true, nullptr, {}},
    {Column::Revised, u"改訂日", u"revised", true, &isDate,
     u"改訂日「%1」は日付にして下さい（2024-04-01、2024/4/1 または 2024年4月1日の形）"},
}};
// clang-format on

QString columnLabel(const ColumnRule& rule)
{
    return rule.japanese.toString() + u"（"_s + rule.english.toString() + u"）"_s;
}

// Where each column stands in the file's rows.
using ColumnPlaces = std::array<qsizetype, columnCount>;

// Collects faults instead of stopping at the first, so that one reading tells the user as much as
// it can about what to correct.
struct Faults {
    QList<DoseTableFault> list;
    void add(qint64 line, const QString& message) { list.append({line, message}); }
};

// Columns may stand in any order, and a header that matches no rule is passed over. The list of
// faults must be empty on entry, since any entry in it makes the result nullopt.
std::optional<ColumnPlaces> readHeader(const CsvReader::Record& header, Faults& faults)
{
    ColumnPlaces places;
    // -1 marks a column not found yet; the same mark tells a second header of one column from the
    // first, and a missing column after the loop.
    places.fill(-1);
    for (std::size_t cell = 0; cell < header.cells.size(); ++cell) {
        const QString key = searchKey(header.text(cell));
        const auto rule = std::ranges::find_if(columnRules, [&key](const ColumnRule& r) {
            return searchKey(r.japanese) == key || searchKey(r.english) == key;
        });
        if (rule == columnRules.end())
            continue;
        qsizetype& place = places[std::size_t(rule->column)];
        // Places count from 0 and the message from 1: a header repeated in cells 0 and 3 is
        // reported as columns 1 and 4.
        if (place >= 0)
            faults.add(header.line, u"列「%1」が2つあります（%2列目と%3列目）"_s.arg(
                                        columnLabel(*rule), QString::number(place + 1),
                                        QString::number(cell + 1)));
        else
            place = qsizetype(cell);
    }
    for (const ColumnRule& rule : columnRules) {
        if (places[std::size_t(rule.column)] < 0)
            faults.add(header.line, u"列「%1」がありません"_s.arg(columnLabel(rule)));
    }
    if (!faults.list.isEmpty())
        return std::nullopt;
    return places;
}

// A row of the table as it reads, before its drug's bands are put together.
struct Row {
    QString drug;
    DoseBasis basis;
    DoseBand band;
};

QString cellText(const CsvReader::Record& record, qsizetype place)
{
    // A line break inside a cell is the text's own; a spreadsheet may write it as CRLF.
    return record.text(std::size_t(place)).replace(u"\r\n"_s, u"\n"_s).trimmed();
}

// True also for cells of nothing but white space, as each is trimmed first.
bool isBlank(const CsvReader::Record& record)
{
    for (std::size_t cell = 0; cell < record.cells.size(); ++cell) {
        if (!record.text(cell).trimmed().isEmpty())
            return false;
    }
    return true;
}

std::optional<Row> readRow(const CsvReader::Record& record, const ColumnPlaces& places,
                           qsizetype width, Faults& faults)
{
    // This has to come before any cell is read: the places were taken from the header, and are
    // valid indexes only in a record with as many cells.
    if (qsizetype(record.cells.size()) != width) {
        faults.add(record.line, u"列の数が見出しの行と違います（見出しは%1列、この行は%2列）"_s.arg(
                                    QString::number(width), QString::number(record.cells.size())));
        return std::nullopt;
    }
    std::array<QString, columnCount> cells;
    bool sound = true;
    // Every column is checked before the row is given up, so a row with a bad basis and a bad date
    // gives two faults.
    for (const ColumnRule& rule : columnRules) {
        QString& cell = cells[std::size_t(rule.column)];
        cell = cellText(record, places[std::size_t(rule.column)]);
        if (cell.isEmpty() && rule.required) {
            faults.add(record.line, u"%1がありません"_s.arg(rule.japanese));
            sound = false;
        } else if (!cell.isEmpty() && rule.sound && !rule.sound(cell)) {
            faults.add(record.line, rule.unsound.toString().arg(cell));
            sound = false;
        }
    }
    if (!sound)
        return std::nullopt;
    // From here on the required cells are filled and the filled ones sound, which is why the
    // results of doseBasisNamed and dateOf are used without a test.
    const auto cell = [&cells](Column column) { return cells[std::size_t(column)]; };
    Row row{cell(Column::Drug), *doseBasisNamed(cell(Column::Basis)), {}};
    DoseBand& band = row.band;
    if (!cell(Column::Lower).isEmpty())
        band.lower = limitOf(cell(Column::Lower));
    if (!cell(Column::Upper).isEmpty())
        band.upper = limitOf(cell(Column::Upper));
    band.dose = cell(Column::Dose);
    band.source = cell(Column::Source);
    // Stored as ISO text whatever form the cell had, so 2024/4/1 becomes 2024-04-01.
    // latestRevision depends on this, as it compares the dates as strings.
    band.revised = dateOf(cell(Column::Revised))->toString(Qt::ISODate);
    band.line = record.line;
    // Equal limits are refused too: a band holds its lower limit but not its upper, so one from 30
    // to 30 would hold nothing.
    if (band.lower && band.upper && !(*band.upper > *band.lower)) {
        faults.add(record.line, u"上限 %1 は下限 %2 より大きくして下さい"_s.arg(
                                    limitText(*band.upper), limitText(*band.lower)));
        return std::nullopt;
    }
    return row;
}

// Open lower ends first, then by the lower limit; rows of one limit in the order of the file.
bool lowerFirst(const DoseBand& a, const DoseBand& b)
{
    // Two bands that are both open below compare as equal, as a strict ordering for the sort
    // requires.
    if (a.lower.has_value() != b.lower.has_value())
        return !a.lower;
    return a.lower && *a.lower < *b.lower;
}

QString scheduleName(const DoseDrug& drug, const DoseSchedule& schedule)
{
    return drug.name + u"（"_s + doseBasisName(schedule.basis).name.toString() + u"）"_s;
}

// Each band reaches exactly to the next: one that goes beyond the next one's lower limit (or has
// no upper limit while another follows) overlaps it, one that stops short leaves a gap.
void checkBands(const DoseDrug& drug, const DoseSchedule& schedule, Faults& faults)
{
    // Expects the bands sorted by lowerFirst. Comparing neighbours is then enough, because if each
    // band ends where the next begins, the whole run has neither gap nor overlap. After 30 to 60,
    // a band from 50 is an overlap, one from 70 leaves a gap from 60 to 70, and one from 60 is
    // right.
    for (qsizetype i = 1; i < schedule.bands.size(); ++i) {
        const DoseBand& a = schedule.bands[i - 1];
        const DoseBand& b = schedule.bands[i];
        // An overlap is reported on whichever of the two rows comes later in the file, and its
        // message names the earlier one, whatever their order by limit.
        const qint64 line = std::max(a.line, b.line);
        const DoseBand& other = line == a.line ? b : a;
        const DoseBand& here = line == a.line ? a : b;
        // With open ends sorted first, a missing lower limit on b means that a has none either, so
        // both reach down without end and overlap. These two tests also guard the dereferences
        // that follow.
        if (!a.upper || !b.lower || *a.upper > *b.lower) {
            faults.add(line, u"%1の範囲「%2」が%3行目の範囲「%4」と重なっています"_s.arg(
                                 scheduleName(drug, schedule), bandRangeText(here),
                                 QString::number(other.line), bandRangeText(other)));
        } else if (*a.upper < *b.lower) {
            // A gap is described in the order of the limits, not of the lines, so that it reads
            // from a's upper limit up to b's lower one.
            faults.add(line,
                       u"%1の範囲に隙間があります：%2行目の「%3」と%4行目の「%5」の間の %6 以上 "
                       u"%7 未満がどの範囲にも入りません"_s.arg(
                           scheduleName(drug, schedule), QString::number(a.line), bandRangeText(a),
                           QString::number(b.line), bandRangeText(b), limitText(*a.upper),
                           limitText(*b.lower)));
        }
    }
}

// The rows put together by drug and basis, in the order the table first names them.
QList<DoseDrug> drugsOf(const QList<Row>& rows, Faults& faults)
{
    // The hash keeps positions in this list rather than pointers, because appending a drug may
    // move the ones already there.
    QList<DoseDrug> drugs;
    // Each drug by the name a search compares, with the line that first wrote it.
    QHash<QString, std::pair<qsizetype, qint64>> named;
    for (const Row& row : rows) {
        const QString key = searchKey(row.drug);
        const auto found = named.constFind(key);
        if (found == named.cend()) {
            named.insert(key, {drugs.size(), row.band.line});
            drugs.append({row.drug, {}});
        } else if (drugs[found->first].name != row.drug) {
            // One drug written two ways would be two drugs to the eye and one to a search.
            faults.add(
                row.band.line,
                u"薬剤名「%1」が%2行目の「%3」と表記だけ違います（同じ薬剤は同じ表記にして下さい）"_s
                    .arg(row.drug, QString::number(found->second), drugs[found->first].name));
            // The row's band is left out; the fault just added already keeps the table from being
            // returned.
            continue;
        }
        DoseDrug& drug = drugs[named.value(key).first];
        auto schedule = std::ranges::find(drug.schedules, row.basis, &DoseSchedule::basis);
        if (schedule == drug.schedules.end()) {
            drug.schedules.append({row.basis, {}});
            // Appending invalidates the iterator that find gave, so a new one is taken to the
            // schedule just added.
            schedule = drug.schedules.end() - 1;
        }
        schedule->bands.append(row.band);
    }
    for (DoseDrug& drug : drugs) {
        for (DoseSchedule& schedule : drug.schedules) {
            // The sort must precede checkBands, which compares neighbours, and its order stays in
            // the finished table, where a lookup takes the first and last band as the ends of the
            // range covered.
            std::ranges::stable_sort(schedule.bands, &lowerFirst);
            checkBands(drug, schedule, faults);
        }
    }
    return drugs;
}

// Decides on the whole input: a single sequence that is not UTF-8 makes all of it Shift_JIS. Plain
// ASCII counts as UTF-8. Shift_JIS is the fallback and is not checked here; the CSV reader reports
// text it cannot convert as the record's problem.
TextEncoding encodingOf(const QByteArray& bytes)
{
    const QByteArrayView text =
        bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    if (text.isValidUtf8())
        return TextEncoding::Utf8;
    return TextEncoding::ShiftJis;
}

QList<DoseTableFault> inLineOrder(QList<DoseTableFault> faults)
{
    std::ranges::stable_sort(faults, {}, &DoseTableFault::line);
    return faults;
}

// What the device holds, up to limit bytes, read a block at a time: asked for the limit at once, a
// device makes room for all of it.
QByteArray readAtMost(QIODevice& device, qint64 limit)
{
    constexpr qint64 block = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() < limit) {
        // The last request is cut to what is left of the limit: with a limit of 100 KiB, the reads
        // ask for 64 and then 36.
        const QByteArray read = device.read(std::min(block, limit - bytes.size()));
        if (read.isEmpty())
            break;
        bytes += read;
    }
    return bytes;
}

// Counts the insertions, deletions and substitutions that turn a into b, keeping two rows of the
// table instead of all of it. For "ab" and "ac" the rows are 0 1 2, then 1 0 1, then 2 1 1, and
// the last number, 1, is the distance.
int levenshtein(QStringView a, QStringView b)
{
    std::vector<int> previous(std::size_t(b.size() + 1));
    std::vector<int> current(previous.size());
    for (std::size_t j = 0; j < previous.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j)
            current[std::size_t(j)] =
                std::min({previous[std::size_t(j)] + 1, current[std::size_t(j - 1)] + 1,
                          previous[std::size_t(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        // The row just filled becomes previous, so the result is in previous after the loop, also
        // when a is empty and the loop does not run.
        std::swap(previous, current);
    }
    return previous.back();
}

// That text of each of the drug's bands, each text once, in the order of the bands.
QStringList eachOnce(const DoseDrug& drug, QString DoseBand::*text)
{
    // The pointer to member picks which text of a band is gathered, so sources and revisions share
    // this one loop.
    QStringList list;
    for (const DoseSchedule& schedule : drug.schedules) {
        for (const DoseBand& band : schedule.bands) {
            if (!list.contains(band.*text))
                list.append(band.*text);
        }
    }
    return list;
}

#ifdef Q_OS_WIN
QString openProblem(unsigned long error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return u"ファイルがありません"_s;
    case ERROR_ACCESS_DENIED:
        return u"ファイルを読む権限がありません"_s;
    default:
        return u"開けません：%1"_s.arg(qt_error_string(int(error)));
    }
}
#else
QString openProblem(int error)
{
    switch (error) {
    case ENOENT:
        return u"ファイルがありません"_s;
    case EACCES:
        return u"ファイルを読む権限がありません"_s;
    default:
        return u"開けません：%1"_s.arg(qt_error_string(error));
    }
}
#endif

} // namespace

bool DoseBand::holds(double value) const
{
    // The half-open range gives a limit shared by two bands to the upper one: 30 is outside "below
    // 30" and inside "30 to 60". NaN fails both comparisons, so a band with any limit does not
    // hold it.
    return (!lower || *lower <= value) && (!upper || value < *upper);
}

QString limitText(double limit)
{
    // The shortest digits that read back as the same number, in the C locale, so 30.0 is written
    // 30 and the decimal sign is a point whatever the user's settings.
    return QLocale::c().toString(limit, 'g', QLocale::FloatingPointShortest);
}

QString bandRangeText(const DoseBand& band)
{
    if (band.lower && band.upper)
        return u"%1 以上 %2 未満"_s.arg(limitText(*band.lower), limitText(*band.upper));
    if (band.lower)
        return u"%1 以上"_s.arg(limitText(*band.lower));
    if (band.upper)
        return u"%1 未満"_s.arg(limitText(*band.upper));
    return u"すべての値"_s;
}

const DoseSchedule* DoseDrug::schedule(DoseBasis basis) const
{
    // drugsOf makes one schedule for each basis of a drug, so the first found is the only one. The
    // pointer is into this drug and lasts no longer than it.
    const auto found = std::ranges::find(schedules, basis, &DoseSchedule::basis);
    return found == schedules.end() ? nullptr : &*found;
}

QStringList DoseDrug::sources() const
{
    return eachOnce(*this, &DoseBand::source);
}

QStringList DoseDrug::revisions() const
{
    return eachOnce(*this, &DoseBand::revised);
}

QString DoseTable::latestRevision() const
{
    // ISO dates with four-digit years sort as text in the order of time, so the greatest string is
    // the latest date. The result stays empty where there are no bands.
    QString latest;
    for (const DoseDrug& drug : drugs) {
        for (const QString& revised : drug.revisions())
            latest = std::max(latest, revised);
    }
    return latest;
}

QStringList DoseTable::sources() const
{
    QStringList list;
    for (const DoseDrug& drug : drugs) {
        for (const QString& source : drug.sources()) {
            if (!list.contains(source))
                list.append(source);
        }
    }
    return list;
}

const DoseDrug* DoseTable::drugNamed(QStringView name) const
{
    // The whole key must be equal, unlike in drugsFound. No two drugs of a table that was read
    // share a key, since drugsOf reports a second spelling as a fault.
    const QString key = searchKey(name);
    const auto found = std::ranges::find_if(
        drugs, [&key](const DoseDrug& drug) { return searchKey(drug.name) == key; });
    return found == drugs.end() ? nullptr : &*found;
}

QList<const DoseDrug*> DoseTable::drugsFound(QStringView text) const
{
    const QString key = searchKey(text);
    QList<const DoseDrug*> found;
    for (const DoseDrug& drug : drugs) {
        // A part of the name is enough, and an empty key is part of every name, so it finds all
        // the drugs. The pointers are into this table, which must outlive the list.
        if (searchKey(drug.name).contains(key))
            found.append(&drug);
    }
    return found;
}

QStringList DoseTable::nearestNames(QStringView name, qsizetype count) const
{
    const QString key = searchKey(name);
    struct Candidate {
        bool related;
        int distance;
        qsizetype order;
    };
    QList<Candidate> candidates;
    for (qsizetype i = 0; i < drugs.size(); ++i) {
        const QString other = searchKey(drugs[i].name);
        // Related means that one key contains the other, as when the user typed part of a name or
        // added a strength to it.
        candidates.append({other.contains(key) || key.contains(other), levenshtein(key, other), i});
    }
    // Related names come before the others whatever their distance: one at distance 6 precedes an
    // unrelated one at 2. The place in the table settles ties, so the result is the same each time
    // although the sort is not stable.
    std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
        return std::tuple(!a.related, a.distance, a.order) <
               std::tuple(!b.related, b.distance, b.order);
    });
    QStringList names;
    // The count is capped because first() must not be asked for more entries than the list has.
    for (const Candidate& candidate : candidates.first(std::min(count, candidates.size())))
        names.append(drugs[candidate.order].name);
    return names;
}

QString faultText(const DoseTableFault& fault)
{
    if (fault.line <= 0)
        return fault.message;
    return u"%1行目：%2"_s.arg(QString::number(fault.line), fault.message);
}

DoseTableReading readDoseTable(QIODevice& device, const QString& fileName)
{
    // One byte beyond the limit is asked for, so that a file of exactly the limit can be told from
    // a longer one without reading the rest.
    QByteArray bytes = readAtMost(device, maximumDoseTableBytes + 1);
    if (bytes.size() > maximumDoseTableBytes)
        return QList<DoseTableFault>{
            {0, u"ファイルが大きすぎます（投与量表は %1 MB までです）"_s.arg(
                    maximumDoseTableBytes >> 20)}};
    // The buffer reads from bytes without owning them, and the reader reads from the buffer, so
    // both must stay in place until the last record is read.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer, encodingOf(bytes));
    Faults faults;
    const CsvReader::Record* record = reader.next();
    if (!record)
        return QList<DoseTableFault>{{0, u"ファイルが空です（見出しの行がありません）"_s}};
    if (!record->problem.isEmpty())
        return QList<DoseTableFault>{
            {record->line, u"見出しの行が読めません（%1）"_s.arg(record->problem)}};
    const std::optional<ColumnPlaces> places = readHeader(*record, faults);
    if (!places)
        return faults.list;
    // Taken now because the next call of reader.next() replaces what record points to; places
    // holds plain indexes and is not affected.
    const auto width = qsizetype(record->cells.size());
    QList<Row> rows;
    while ((record = reader.next())) {
        if (!record->problem.isEmpty()) {
            faults.add(record->line, u"行が読めません（%1）"_s.arg(record->problem));
            // An unreadable row does not end the reading, so faults in later rows are reported as
            // well.
            continue;
        }
        // A spreadsheet writes the rows it once formatted as rows of empty cells.
        if (isBlank(*record))
            continue;
        if (const std::optional<Row> row = readRow(*record, *places, width, faults))
            rows.append(*row);
    }
    // Where rows were refused, their own faults explain the empty list, and this message would
    // mislead.
    if (rows.isEmpty() && faults.list.isEmpty())
        faults.add(0, u"薬剤の行がありません"_s);
    // drugsOf must run before the faults are tested, since it adds those of spelling, overlap and
    // gap.
    DoseTable table{QFileInfo(fileName).fileName(), drugsOf(rows, faults)};
    if (!faults.list.isEmpty())
        return inLineOrder(faults.list);
    return table;
}

DoseTableReading readDoseTableFile(const QString& path)
{
    // Without waiting, so that a named pipe or a device in the table's place cannot hang the
    // window.
#ifdef Q_OS_WIN
    unsigned long error = 0;
    const int descriptor = openWindowsFile(path, Links::Followed, error);
    if (descriptor < 0)
        return QList<DoseTableFault>{{0, openProblem(error)}};
    const bool regular = windowsFileKind(descriptor) == WindowsFileKind::RegularFile;
#else
    // O_NOCTTY keeps a terminal at this path from becoming the process's controlling one, and
    // O_CLOEXEC keeps the descriptor from programs the process starts.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return QList<DoseTableFault>{{0, openProblem(errno)}};
    struct stat status = {};
    // The kind is asked of the open descriptor rather than of the path, so the answer is about the
    // very file that will be read, even if the path is replaced meanwhile.
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
#endif
    if (!regular) {
        ::close(descriptor);
        return QList<DoseTableFault>{{0, u"通常のファイルではありません"_s}};
    }
    QFile file;
    // With AutoCloseHandle the QFile takes over the descriptor and closes it when it goes out of
    // scope, which is after readDoseTable has read all it needs.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return QList<DoseTableFault>{{0, u"開けません：%1"_s.arg(file.errorString())}};
    }
    return readDoseTable(file, path);
}
