#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// A day as a ward writes it: 2024-04-01, 2024/4/1 (or 2024.4.1), 2024年4月1日, or in a Japanese
// era, 令和6年4月1日 (元年 for the first year), with full-width digits as an input method commits
// them. An era's dates are those it lasted for: 平成31年5月1日 was no day, and 明治 is taken from
// its sixth year, when the solar calendar began. Blanks around the text are set aside.
std::optional<QDate> calendarDate(QStringView text);

// The day as the program writes it: 2024-04-01.
QString isoDateText(QDate date);

// Whole years from the earlier day to the later one: a year is complete on the day of the same
// month and day (28 February for 29 February in a common year), as an age is counted.
int completedYears(QDate from, QDate to);
