/*
 * Reads a typed day into a QDate, writes one back as text and counts whole years between two.
 * calendarDate first normalises the text, then tries the Gregorian patterns and only then the
 * Japanese eras. Both routes build their day through validDate, so a day that doesn't exist gives
 * an empty result.
 */
#include "core/CalendarDate.h"

#include "core/FullWidth.h"

#include <QRegularExpression>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct Era {
    QStringView name;
    QDate first;
    // The era's first year in the Gregorian calendar.
    int firstYear;
};

// Meiji counts from 1873, the first year of the solar calendar in Japan.
const std::array<Era, 5> eras{{
    {u"明治", QDate(1873, 1, 1), 1868},
    {u"大正", QDate(1912, 7, 30), 1912},
    {u"昭和", QDate(1926, 12, 25), 1926},
    {u"平成", QDate(1989, 1, 8), 1989},
    {u"令和", QDate(2019, 5, 1), 2019},
}};

std::optional<QDate> validDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> gregorianDate(const QString& text)
{
    // The \2 demands the same separator twice: 2024-4/1 is refused.
    static const QRegularExpression pattern(u"^([0-9]{4})([-/.])([0-9]{1,2})\\2([0-9]{1,2})$"_s);
    static const QRegularExpression written(
        u"^([0-9]{4})\\s*年\\s*([0-9]{1,2})\\s*月\\s*([0-9]{1,2})\\s*日$"_s);
    if (const QRegularExpressionMatch match = pattern.match(text); match.hasMatch())
        return validDate(match.captured(1).toInt(), match.captured(3).toInt(),
                         match.captured(4).toInt());
    if (const QRegularExpressionMatch match = written.match(text); match.hasMatch())
        return validDate(match.captured(1).toInt(), match.captured(2).toInt(),
                         match.captured(3).toInt());
    return std::nullopt;
}

std::optional<QDate> eraDate(const QString& text)
{
    static const QRegularExpression pattern(
        u"^(\\S{2})\\s*(元|[0-9]{1,2})\\s*年\\s*([0-9]{1,2})\\s*月\\s*([0-9]{1,2})\\s*日$"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    for (std::size_t i = 0; i < eras.size(); ++i) {
        const Era& era = eras[i];
        if (match.captured(1) != era.name)
            continue;
        const int eraYear = match.captured(2) == u"元" ? 1 : match.captured(2).toInt();
        if (eraYear < 1)
            return std::nullopt;
        const std::optional<QDate> date = validDate(
            era.firstYear + eraYear - 1, match.captured(3).toInt(), match.captured(4).toInt());
        // The next era's first day ends this one; the last era is open-ended. 昭和64年1月8日 becomes
        // 1926 + 64 - 1 = 1989, but 8 January 1989 is already 平成, so it is refused. This relies on
        // eras being in date order.
        if (!date || *date < era.first || (i + 1 < eras.size() && *date >= eras[i + 1].first))
            return std::nullopt;
        return date;
    }
    return std::nullopt;
}

} // namespace

std::optional<QDate> calendarDate(QStringView text)
{
    // Must precede matching, because the patterns accept only ASCII digits and separators.
    const QString plain = asciiFromFullWidth(text.trimmed().toString()).replace(u'／', u'/');
    if (std::optional<QDate> date = gregorianDate(plain))
        return date;
    return eraDate(plain);
}

QString isoDateText(QDate date)
{
    return date.toString(Qt::ISODate);
}

int completedYears(QDate from, QDate to)
{
    // Counts calendar years, then takes one off if the last anniversary is still ahead: from
    // 2000-05-10 to 2024-05-09 gives 24, then 23.
    int years = to.year() - from.year();
    // QDate::addYears takes 29 February to 28 February in a common year.
    if (from.addYears(years) > to)
        --years;
    return years;
}
