/*
 * Gives each row the index of its text in distinct, adding a text when it is first seen.
 */
#include "columns/DistinctTexts.h"

DistinctTexts::DistinctTexts(qsizetype rows)
    : rowCodes(std::size_t(rows), 0)
{
}

void DistinctTexts::set(qsizetype row, const QString& text)
{
    std::int32_t& code = rowCodes[std::size_t(row)];
    if (text.isEmpty()) {
        // lastCode stays as it is, so equal texts on either side of an empty row still skip the
        // hash lookup.
        code = 0;
    } else if (lastCode != 0 && distinct[lastCode] == text) {
        code = lastCode;
    } else if (const auto found = codeOf.constFind(text); found != codeOf.constEnd()) {
        code = lastCode = *found;
    } else {
        // Taken before the append, so it is the index the text will have: 1 for the first.
        code = lastCode = std::int32_t(distinct.size());
        distinct.append(text);
        codeOf.insert(text, code);
    }
}
