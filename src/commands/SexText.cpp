/*
 * Turns the sex as typed into the value an equation computes with, or into the message shown in
 * its place. The trimmed text must match a listed name whole, so "fem" gives nullopt and chosenSex
 * quotes it back.
 */
#include "commands/SexText.h"

#include "core/AsciiText.h"

#include <QString>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

std::optional<Sex> sexFromText(QStringView text)
{
    // The ASCII names first, which an ASCII text is compared with at once.
    static constexpr std::array<std::pair<QStringView, Sex>, 10> names{{
        {u"male", Sex::Male},
        {u"m", Sex::Male},
        {u"female", Sex::Female},
        {u"f", Sex::Female},
        {u"男", Sex::Male},
        {u"男性", Sex::Male},
        {u"男児", Sex::Male},
        {u"女", Sex::Female},
        {u"女性", Sex::Female},
        {u"女児", Sex::Female},
    }};
    const QStringView name = text.trimmed();
    for (const auto& [written, sex] : names) {
        if (equalIgnoringCase(name, written))
            return sex;
    }
    return std::nullopt;
}

SexChoice chosenSex(const Patient& patient)
{
    const QStringView text = QStringView(patient.text(Input::Sex)).trimmed();
    // Blank text is set apart before the lookup, so that it gets a request to enter the sex, not a
    // message quoting nothing.
    if (text.isEmpty())
        return {std::nullopt, u"性別を入力して下さい"_s};
    if (const auto sex = sexFromText(text))
        return {sex, {}};
    return {std::nullopt, u"sex \"%1\" is neither male nor female"_s.arg(text)};
}
