// The CSV batch against the forms on a large generated file: every command's rows with good,
// odd but valid and bad values, ties, impossible estimates, warnings and rows that are no sound
// CSV. The expected output is worked out here without the batch's reader or writer: each row's
// texts are given to its command's calculate(), as the command line gives them, and the file is
// written by a writer that does no more than quote. The batch's output must be the same, byte for
// byte.

#include "CommandLineRun.h"
#include "commands/ControlEscapes.h"
#include "commands/EquationCommands.h"
#include "core/TextCodec.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>
#include <random>
#include <set>

using clcr::test::runClcr;

namespace {

// The texts a cell of an input is given: mostly values a row computes with, written in every way
// a field takes them (full-width, blanks, exponents, "5.", ".5"), with some that raise a warning;
// and values a check refuses. An input not named here takes plain numbers.
struct InputTexts {
    Input input;
    QStringList good;
    QStringList bad;
};

const QList<InputTexts> inputTexts{
    {Input::Age,
     {u"60"_s, u"45"_s, u"80"_s, u"12"_s, u"5"_s, u"70.5"_s, u"６０"_s, u"  60 "_s, u"6e1"_s,
      u"60."_s, u"+60"_s, u"1e1"_s, u"68"_s, u"130"_s, u"0"_s},
     {QString(), u"abc"_s, u"-5"_s, u"150"_s, u"1,2"_s, u"1e39"_s, u"6 0"_s, u"\u202e60"_s,
      u"10.5"_s}},
    {Input::Sex,
     {u"M"_s, u"F"_s, u"male"_s, u"Female"_s, u"女性"_s, u"男"_s, u"男児"_s, u"女児"_s, u" f "_s},
     {QString(), u"x"_s, u"ｍ"_s, u"\x1b[31m"_s}},
    {Input::Weight,
     {u"50"_s, u"60"_s, u"74.25"_s, u"16"_s, u"30"_s, u"80.75"_s, u".5e2"_s, u"５０"_s, u"350"_s,
      u"\u200b55"_s},
     {QString(), u"5O"_s, u"-1"_s, u"0"_s, u"1e-50"_s}},
    {Input::Creatinine,
     {u"0.8"_s, u"1"_s, u"1.0"_s, u"0.4"_s, u"0.55"_s, u"80"_s, u"0.05"_s, u"１．２"_s, u"8e-1"_s,
      u" .8"_s, u"1e-30"_s},
     {QString(), u"x"_s, u"0"_s, u"1,2"_s}},
    {Input::FemaleFactor,
     {QString(), u"0.85"_s, u"0.80"_s, u"0.8"_s, u".85"_s, u"０．８５"_s},
     {u"0.9"_s, u"x"_s}},
    {Input::Albumin, {u"4.0"_s, u"3.5"_s, u"0.5"_s, u"7"_s, u"4."_s}, {QString(), u"0"_s, u"a"_s}},
    {Input::Height,
     {u"170"_s, u"100"_s, u"160.5"_s, u"250"_s, u"1.7"_s, u"80"_s, u"1.7e2"_s},
     {QString(), u"0"_s, u"x"_s}},
    {Input::CystatinC, {QString(), u"1.0"_s, u"0.8"_s, u"12"_s, u"0.95"_s}, {u"x"_s, u"0"_s}},
    {Input::RoundUpCreatinine, {QString(), u"0"_s, u"1"_s, u"yes"_s, u"No"_s}, {u"maybe"_s}},
    {Input::Months, {QString(), u"0"_s, u"3"_s, u"11"_s}, {u"12"_s, u"1.5"_s, u"x"_s}},
    {Input::Beta2Microglobulin, {QString(), u"2.0"_s, u"1.5"_s}, {u"x"_s, u"0"_s}},
    // A day's collection in every way a field takes it, some incomplete (300 mL) or too much.
    {Input::UrineCreatinine,
     {u"100"_s, u"85.3"_s, u"１２０"_s, u"50"_s, u"1e2"_s},
     {QString(), u"x"_s, u"0"_s}},
    {Input::UrineVolume,
     {u"1500"_s, u"1230"_s, u"300"_s, u"6000"_s, u" 800 "_s},
     {QString(), u"-1"_s}},
    {Input::CollectionHours,
     {QString(), u"24"_s, u"12"_s, u"48"_s, u"1"_s, u"23.5"_s},
     {u"0"_s, u"72"_s, u"0.5"_s, u"x"_s}},
};

const InputTexts plainNumbers{Input::Age, {u"1"_s, u"10"_s}, {QString(), u"x"_s}};

// Pass-through cells: quoted, holding a line break, in Japanese, with a control character.
const QStringList notes{QString(),    u"a,b"_s, u"says \"hi\""_s, u"two\nlines"_s, u"田中 一郎"_s,
                        u"\x1b[2J"_s, u"①"_s};

// What the batch says itself, each of which some row must come to. A check's message stands in
// the message column alone; the others are its start.
const QStringList everyMessage{
    u"年令を入力して下さい"_s,
    u"年令を正しく入力して下さい"_s,
    u"体重を入力して下さい"_s,
    u"体重を正しく入力して下さい"_s,
    u"血清クレアチニン値を入力して下さい"_s,
    u"血清Cr値を正しく入力して下さい"_s,
    u"血清アルブミン値を入力して下さい"_s,
    u"身長を入力して下さい"_s,
    u"身長を正しく入力して下さい"_s,
    u"入力値を確認して下さい"_s,
    u"18歳以上の年齢を入力して下さい"_s,
    u"シスタチンC値を正しく入力して下さい"_s,
    u"身長と体重を両方入力して下さい"_s,
    u"年齢を入力して下さい"_s,
    u"年齢を正しく入力して下さい"_s,
    u"月を正しく入力して下さい"_s,
    u"1か月から18歳までの年齢を入力して下さい"_s,
    u"血清Cr値、シスタチンC、β2ミクログロブリンのいずれかを入力して下さい"_s,
    u"シスタチンCを正しく入力して下さい"_s,
    u"β2ミクログロブリンを正しく入力して下さい"_s,
    u"性別を入力して下さい"_s,
    u"尿中Cr値を入力して下さい"_s,
    u"尿中Cr値を正しく入力して下さい"_s,
    u"尿量を入力して下さい"_s,
    u"尿量を正しく入力して下さい"_s,
    u"蓄尿時間を正しく入力して下さい"_s,
    u"1〜48時間の蓄尿時間を入力して下さい"_s,
    u"sex \""_s,
    u"female factor \""_s,
    u"round_up_creatinine \""_s,
    u"no equation given"_s,
    u"unknown equation \""_s,
    u"fields where the header has"_s,
    u"text after the closing quote of a field"_s,
    u"a carriage return outside quotes"_s,
    u"a quoted field is never closed"_s,
    u"not valid "_s,
};

// One row of the file: its cells as the file holds them, their quotes taken off, and their
// texts; each cell as it is written; what the batch says of a record that is no sound row.
struct FileRow {
    QList<QByteArray> cells;
    QStringList texts;
    QList<QByteArray> written;
    QString problem;

    QByteArray line() const { return written.join(','); }
    // The lines of the file it takes: a quoted cell may hold a line break.
    qsizetype lines() const { return 1 + line().count('\n'); }
};

struct Column {
    QString name;
    std::optional<Input> input;
    bool equation = false;
};

// The file's text as a spreadsheet writes it: a field quoted when it must be, and sometimes when
// it need not.
QByteArray quotedWhenNeeded(const QByteArray& cell, bool always)
{
    const bool needs =
        cell.contains(',') || cell.contains('"') || cell.contains('\n') || cell.contains('\r');
    if (!needs && !always)
        return cell;
    QByteArray quoted = cell;
    quoted.replace("\"", "\"\"");
    return '"' + quoted + '"';
}

// A number that stands exactly halfway between two texts of its pattern: one whose value times
// 2 × 10^decimals is an odd whole number, which for a binary value is one whose value times
// 2^(decimals + 1) is (74.25 at one decimal, 0.125 at two).
bool isExactTie(const FigureValue& value)
{
    const double shifted = std::ldexp(std::fabs(value.number), value.row->pattern.decimals + 1);
    return value.word.isEmpty() && std::floor(shifted) == shifted && std::fmod(shifted, 2.0) == 1.0;
}

// A file of patients made from a fixed seed, and the output the forms give for it.
class PatientFile {
public:
    PatientFile(unsigned seed, TextEncoding encoding, bool japaneseHeader)
        : random(seed)
        , codec(encoding)
        , encoding(encoding)
    {
        for (const InputName& name : inputNames)
            columns.append(
                {(japaneseHeader ? name.japaneseColumn : name.column).toString(), name.input});
        columns.append({japaneseHeader ? u"式"_s : u"equation"_s, std::nullopt, true});
        columns.append({u"note"_s, std::nullopt});
        for (qsizetype i = columns.size() - 1; i > 0; --i)
            columns.swapItemsAt(i, qsizetype(random() % std::size_t(i + 1)));
    }

    void addRows(int count);

    QByteArray bytes(const QByteArray& lineEnd, bool byteOrderMark) const;
    // What the batch writes, its errors and its status, as the forms compute each row.
    QByteArray expectedOutput(const QByteArray& lineEnd, bool byteOrderMark) const;
    QString expectedErrors() const;
    int expectedStatus(bool strict) const;

    // What the rows came to, to show that the file holds what it is made to hold.
    QSet<QString> messagesGiven() const { return messages; }
    std::set<const EquationCommand*> commandsComputed() const { return computed; }
    std::set<const EquationCommand*> commandsWarned() const { return warned; }
    int ties() const { return tieCount; }

private:
    template <class T> const T& pick(const QList<T>& items)
    {
        return items[qsizetype(random() % std::size_t(items.size()))];
    }
    bool chance(int percent) { return int(random() % 100) < percent; }

    QString textFor(const Column& column, bool good, const QString& command);
    FileRow normalRow();
    FileRow rowOf(const QStringList& texts);
    QByteArray encoded(const QString& text) const;
    QByteArray encodedOwnText(const QString& text) const;
    // A row whose estimate is a multiple of 0.25 that is not one of 0.5: a tie at one decimal.
    QStringList tieRow();

    struct Expected {
        QList<QByteArray> cells;
        bool message = false;
        bool warnings = false;
    };
    Expected expectedOf(const FileRow& record, qint64 line);

    std::mt19937 random;
    mutable TextCodec codec;
    TextEncoding encoding;
    QList<Column> columns;
    QList<FileRow> rows;
    // Lines that hold nothing before each record.
    QList<int> blankLinesBefore;
    QList<Expected> expected;
    QSet<QString> messages;
    std::set<const EquationCommand*> computed;
    std::set<const EquationCommand*> warned;
    int tieCount = 0;
};

QByteArray PatientFile::encoded(const QString& text) const
{
    bool complete = true;
    return codec.encode(text, complete);
}

// A text of the program's own as it writes it: in Shift_JIS the micro sign as the Greek mu and
// the wave dash as the full-width tilde, the characters the code page has for them. Every one of
// them is then written exactly.
QByteArray PatientFile::encodedOwnText(const QString& text) const
{
    QString spelled = text;
    if (encoding == TextEncoding::ShiftJis)
        spelled.replace(u'\u00B5', u'\u03BC').replace(u'\u301C', u'\uFF5E');
    bool complete = true;
    const QByteArray bytes = codec.encode(spelled, complete);
    if (!complete)
        qFatal("the program's own text \"%s\" cannot be written exactly", qPrintable(text));
    return bytes;
}

QString PatientFile::textFor(const Column& column, bool good, const QString& command)
{
    if (column.equation) {
        // Named in any case and with blanks around; by a name that is none, or by none.
        if (good)
            return chance(10) ? u"  "_s + command.toUpper() + u' ' : command;
        return pick(QStringList{QString(), u"gault"_s, u"coc\u212acroft-gault"_s, u"ＥＧＦＲ"_s,
                                u"\u017fanaka"_s, command});
    }
    if (!column.input)
        return pick(notes);
    const auto texts = std::ranges::find(inputTexts, *column.input, &InputTexts::input);
    const InputTexts& pool = texts == inputTexts.end() ? plainNumbers : *texts;
    return pick(good || pool.bad.isEmpty() ? pool.good : pool.bad);
}

FileRow PatientFile::rowOf(const QStringList& texts)
{
    FileRow record;
    for (QString text : texts) {
        QByteArray cell = encoded(text);
        // A text the encoding has no code for is left out of the file.
        bool valid = true;
        if (codec.decode(cell, valid) != text) {
            text = u"x"_s;
            cell = "x";
        }
        record.texts.append(text);
        record.cells.append(cell);
        record.written.append(quotedWhenNeeded(cell, chance(5)));
    }
    return record;
}

// The record with its first cell as the file holds it, which the file says is no sound row.
FileRow withFirstCell(FileRow record, const QByteArray& written, const QByteArray& cell,
                      const QString& problem)
{
    record.written.first() = written;
    record.cells.first() = cell;
    record.problem = problem;
    return record;
}

QStringList PatientFile::tieRow()
{
    QStringList texts;
    const QString weight = pick(QStringList{u"74.25"_s, u"50.25"_s, u"80.75"_s});
    for (const Column& column : columns) {
        if (column.equation)
            texts.append(u"cockcroft-gault"_s);
        else if (column.input == Input::Sex)
            texts.append(u"M"_s);
        else if (column.input == Input::Age)
            texts.append(u"68"_s);
        else if (column.input == Input::Weight)
            texts.append(weight);
        else if (column.input == Input::Creatinine)
            texts.append(u"1"_s);
        else
            texts.append(QString());
    }
    return texts;
}

FileRow PatientFile::normalRow()
{
    const std::span<const EquationCommand* const> commands = equationCommands();
    const QString command = commands[random() % commands.size()]->command.toString();
    // Most rows are meant to compute, the others to fail somewhere.
    const bool good = chance(70);
    QStringList texts;
    for (const Column& column : columns)
        texts.append(textFor(column, good || chance(85), command));
    return rowOf(texts);
}

void PatientFile::addRows(int count)
{
    for (int row = 0; row < count; ++row) {
        blankLinesBefore.append(chance(1) ? 1 + int(random() % 2) : 0);
        const int kind = int(random() % 100);
        FileRow record = kind < 2 ? rowOf(tieRow()) : normalRow();
        const QByteArray noCharacter = encoding == TextEncoding::Utf8 ? "\xFF" : "\xA0";
        switch (kind) {
        case 2: // a cell too many
            record.cells.append("extra");
            record.texts.append(u"extra"_s);
            record.written.append("extra");
            break;
        case 3: // a cell too few
            record = rowOf(record.texts.mid(0, columns.size() - 1));
            break;
        case 4:
            record =
                withFirstCell(record, "\"6\"0", "60", u"text after the closing quote of a field"_s);
            break;
        case 5:
            record = withFirstCell(record, "6\r0", "6\r0",
                                   u"a carriage return outside quotes: save the file with CRLF "
                                   u"or LF line ends"_s);
            break;
        case 6:
            record = withFirstCell(record, noCharacter, noCharacter,
                                   encoding == TextEncoding::Utf8
                                       ? u"not valid UTF-8 text（Shift_JISのファイルは --encoding "
                                         u"shift_jis を付けて下さい）"_s
                                       : u"not valid Shift_JIS text"_s);
            break;
        case 7: // empty cells, as a spreadsheet saves below its data
            record = rowOf(QStringList(columns.size()));
            break;
        case 8: // no laboratory value at all
            for (qsizetype i = 0; i < columns.size(); ++i) {
                if (columns[i].input == Input::Creatinine || columns[i].input == Input::CystatinC ||
                    columns[i].input == Input::Beta2Microglobulin)
                    record.texts[i].clear();
            }
            record = rowOf(record.texts);
            break;
        default:
            break;
        }
        rows.append(record);
    }
    // A quote opened in the last field and never closed: the file ends inside it.
    QStringList texts = normalRow().texts;
    texts.last() = u"unclosed"_s;
    FileRow last = rowOf(texts);
    last.written.last() = "\"unclosed";
    last.problem = u"a quoted field is never closed"_s;
    blankLinesBefore.append(0);
    rows.append(last);

    // The header is the first line.
    qint64 line = 2;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        line += blankLinesBefore[i];
        expected.append(expectedOf(rows[i], line));
        line += rows[i].lines();
    }
}

PatientFile::Expected PatientFile::expectedOf(const FileRow& record, qint64 line)
{
    const qsizetype width = columns.size();
    const QList<const FigureRow*> figureColumns = resultColumns();
    QList<QByteArray> cells = record.cells.mid(0, width);
    cells.resize(width);
    QList<QByteArray> results(figureColumns.size());
    QString message;
    QStringList warnings;
    const auto refused = [&](const QString& problem) {
        message = u"line %1: %2"_s.arg(line).arg(problem);
    };
    if (!record.problem.isEmpty()) {
        refused(record.problem);
    } else if (record.cells.size() != width) {
        refused(u"%1 fields where the header has %2"_s.arg(record.cells.size()).arg(width));
    } else if (!std::ranges::all_of(record.cells, &QByteArray::isEmpty)) {
        QString name;
        Patient patient;
        for (qsizetype i = 0; i < width; ++i) {
            if (columns[i].equation)
                name = record.texts[i].trimmed();
            else if (columns[i].input)
                patient.set(*columns[i].input, record.texts[i]);
        }
        const EquationCommand* command = equationCommandNamed(name.toLower());
        if (name.isEmpty()) {
            message = u"no equation given"_s;
        } else if (!command) {
            message = u"unknown equation \"%1\""_s.arg(name);
        } else {
            const Outcome outcome = command->calculate(patient, Detail::Figures);
            message = outcome.message;
            warnings = outcome.result.warnings;
            for (const FigureValue& figure : outcome.result.figures) {
                const auto column =
                    std::ranges::find(figureColumns, figure.figure(), &FigureRow::figure);
                results[column - figureColumns.begin()] = writtenText(figure).toLatin1();
                if (isExactTie(figure))
                    ++tieCount;
            }
            if (message.isEmpty())
                computed.insert(command);
            if (!warnings.isEmpty())
                warned.insert(command);
        }
    }
    if (!message.isEmpty())
        messages.insert(message);
    Expected row;
    row.cells = cells + results;
    row.cells.append(encodedOwnText(withControlsEscaped(message)));
    row.cells.append(encodedOwnText(warnings.join(u" / "_s)));
    row.cells += record.cells.mid(width);
    row.message = !message.isEmpty();
    row.warnings = !warnings.isEmpty();
    return row;
}

QByteArray PatientFile::bytes(const QByteArray& lineEnd, bool byteOrderMark) const
{
    QByteArray file = byteOrderMark ? "\xEF\xBB\xBF" : "";
    QList<QByteArray> header;
    for (const Column& column : columns)
        header.append(encoded(column.name));
    file += header.join(',');
    for (qsizetype i = 0; i < rows.size(); ++i) {
        for (int blank = 0; blank <= blankLinesBefore[i]; ++blank)
            file += lineEnd;
        file += rows[i].line();
    }
    return file;
}

QByteArray PatientFile::expectedOutput(const QByteArray& lineEnd, bool byteOrderMark) const
{
    QByteArray output = byteOrderMark ? "\xEF\xBB\xBF" : "";
    QStringList header;
    for (const Column& column : columns)
        header.append(column.name);
    for (const FigureRow* column : resultColumns())
        header.append(column->key.toString());
    header << u"message"_s << u"warnings"_s;
    QList<QByteArray> headerCells;
    for (const QString& name : header)
        headerCells.append(quotedWhenNeeded(encoded(name), false));
    output += headerCells.join(',') + lineEnd;
    for (const Expected& row : expected) {
        QList<QByteArray> cells;
        for (const QByteArray& cell : row.cells)
            cells.append(quotedWhenNeeded(cell, false));
        output += cells.join(',') + lineEnd;
    }
    return output;
}

QString PatientFile::expectedErrors() const
{
    const auto count = [this](bool Expected::*which) {
        return std::ranges::count_if(expected, [which](const Expected& row) { return row.*which; });
    };
    QString errors;
    if (const auto withMessage = count(&Expected::message))
        errors += u"clcr: %1 of %2 rows have a message\n"_s.arg(withMessage).arg(expected.size());
    if (const auto withWarnings = count(&Expected::warnings))
        errors += u"clcr: %1 of %2 rows have a warning\n"_s.arg(withWarnings).arg(expected.size());
    return errors;
}

int PatientFile::expectedStatus(bool strict) const
{
    if (std::ranges::any_of(expected, &Expected::message))
        return 1;
    return strict && std::ranges::any_of(expected, &Expected::warnings) ? 3 : 0;
}

} // namespace

class BatchReferenceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAsTheForms_data();
    void sameAsTheForms();
};

void BatchReferenceTest::sameAsTheForms_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("byteOrderMark");
    QTest::addColumn<bool>("japaneseHeader");
    QTest::addColumn<bool>("strict");

    const int utf8 = int(TextEncoding::Utf8);
    const int shiftJis = int(TextEncoding::ShiftJis);
    QTest::newRow("UTF-8, LF") << 1u << utf8 << QByteArray("\n") << false << false << false;
    QTest::newRow("UTF-8 with a byte-order mark, CRLF, Japanese column names")
        << 2u << utf8 << QByteArray("\r\n") << true << true << false;
    QTest::newRow("Shift_JIS, CRLF, Japanese column names")
        << 3u << shiftJis << QByteArray("\r\n") << false << true << false;
    QTest::newRow("Shift_JIS, LF, strict")
        << 4u << shiftJis << QByteArray("\n") << false << false << true;
}

void BatchReferenceTest::sameAsTheForms()
{
    QFETCH(unsigned, seed);
    QFETCH(int, encoding);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, byteOrderMark);
    QFETCH(bool, japaneseHeader);
    QFETCH(bool, strict);

    PatientFile patients(seed, TextEncoding(encoding), japaneseHeader);
    patients.addRows(30000);

    // The file holds what it is made to hold.
    for (const EquationCommand* command : equationCommands()) {
        QVERIFY2(patients.commandsComputed().contains(command),
                 qPrintable(command->command.toString()));
        QVERIFY2(patients.commandsWarned().contains(command),
                 qPrintable(command->command.toString()));
    }
    for (const QString& message : everyMessage) {
        QVERIFY2(std::ranges::any_of(
                     patients.messagesGiven(),
                     [&message](const QString& given) { return given.contains(message); }),
                 qPrintable(message));
    }
    QVERIFY(patients.ties() > 0);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"patients.csv"_s);
    QFile file(path);
    const QByteArray bytes = patients.bytes(lineEnd, byteOrderMark);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QStringList arguments{u"batch"_s, path};
    if (TextEncoding(encoding) == TextEncoding::ShiftJis)
        arguments << u"--encoding"_s << u"shift_jis"_s;
    if (strict)
        arguments << u"--strict"_s;
    const auto run = runClcr(arguments);

    // Line by line, so that a difference names its line.
    const QList<QByteArray> lines = run.output.split('\n');
    const QList<QByteArray> expectedLines =
        patients.expectedOutput(lineEnd, byteOrderMark).split('\n');
    for (qsizetype i = 0; i < std::min(lines.size(), expectedLines.size()); ++i) {
        if (lines[i] != expectedLines[i])
            QCOMPARE(lines[i], expectedLines[i]);
    }
    QCOMPARE(lines.size(), expectedLines.size());
    QCOMPARE(QString::fromUtf8(run.errors), patients.expectedErrors());
    QCOMPARE(run.status, patients.expectedStatus(strict));
}

QTEST_GUILESS_MAIN(BatchReferenceTest)
#include "tst_batchreference.moc"
