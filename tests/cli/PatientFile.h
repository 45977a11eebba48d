#pragma once

// A CSV file of patients of every command made from a fixed seed: good, odd but valid and bad
// values, ties, impossible estimates, warnings and, unless asked for sound rows only, rows that are
// no sound CSV; and the output the batch must write for it, worked out from each row's command.

#include "commands/EquationCommands.h"
#include "commands/Inputs.h"
#include "core/TextCodec.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <random>
#include <set>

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

// A file of patients made from a fixed seed, and the output the forms give for it.
class PatientFile {
public:
    PatientFile(unsigned seed, TextEncoding encoding, bool japaneseHeader);

    // soundRowsOnly: no row that is no sound CSV (a cell too many or too few, a quote or a
    // character out of place, a field never closed), as a data frame holds its rows.
    void addRows(int count, bool soundRowsOnly = false);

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
