#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>
#include <vector>

// A column of texts that repeat (a message, the warnings), kept as each distinct text once and a
// code per row: an analysis language turns it into its own column in one step, without a text
// object per row. Every row starts empty, which is code 0.
class DistinctTexts {
public:
    explicit DistinctTexts(qsizetype rows = 0);

    void set(qsizetype row, const QString& text);

    const QStringList& texts() const { return distinct; }
    const std::vector<std::int32_t>& codes() const { return rowCodes; }

private:
    QStringList distinct{QString()};
    QHash<QString, std::int32_t> codeOf;
    std::vector<std::int32_t> rowCodes;
    // The code given last: most rows repeat the text of the row before.
    std::int32_t lastCode = 0;
};
