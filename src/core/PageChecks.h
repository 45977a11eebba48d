#pragma once

#include "core/ControlNames.h"

#include <QString>
#include <QStringView>
#include <array>
#include <functional>
#include <optional>

// What a page says about one quantity when its field is empty or its value is not above 0.
struct Quantity {
    QStringView emptyMessage;
    QStringView invalidMessage;
};

namespace quantity {
inline constexpr Quantity age{u"年令を入力して下さい", u"年令を正しく入力して下さい"};
inline constexpr Quantity weight{u"体重を入力して下さい", u"体重を正しく入力して下さい"};
inline constexpr Quantity creatinine{u"血清クレアチニン値を入力して下さい",
                                     u"血清Cr値を正しく入力して下さい"};
// The albumin check says the same thing for an empty field and a value of 0 or less.
inline constexpr Quantity albumin{u"血清アルブミン値を入力して下さい",
                                  u"血清アルブミン値を入力して下さい"};
inline constexpr Quantity height{u"身長を入力して下さい", u"身長を正しく入力して下さい"};
} // namespace quantity

// What a page says when its inputs passed their checks and still gave no finite estimate.
inline constexpr QStringView noFiniteEstimateMessage = u"入力値を確認して下さい";

struct FieldCheck {
    QStringView field;
    const Quantity* quantity;
};

// A page's checks: every field for emptiness first, then every value, each pass in its own order.
struct PageChecks {
    std::array<FieldCheck, 3> emptinessOrder;
    std::array<FieldCheck, 3> valueOrder;
};

// The checks of a page that looks at its fields in the same order in both passes.
constexpr PageChecks sameOrder(FieldCheck first, FieldCheck second, FieldCheck third)
{
    return {{first, second, third}, {first, second, third}};
}

// The checks of the four pages, by the names of their fields.
namespace pageChecks {
inline constexpr PageChecks cockcroftGault =
    sameOrder({control::YEARcg, &quantity::age}, {control::BWcg, &quantity::weight},
              {control::SCcg, &quantity::creatinine});
inline constexpr PageChecks jelliffe =
    sameOrder({control::YEARjf, &quantity::age}, {control::BWjf, &quantity::weight},
              {control::SCjf, &quantity::creatinine});
// Albumin first; only the row of the chosen sex is looked at.
inline constexpr PageChecks sanakaMale =
    sameOrder({control::AlbSnkM, &quantity::albumin}, {control::BWSnkM, &quantity::weight},
              {control::ScSnkM, &quantity::creatinine});
inline constexpr PageChecks sanakaFemale =
    sameOrder({control::AlbSnkF, &quantity::albumin}, {control::BWSnkF, &quantity::weight},
              {control::ScSnkF, &quantity::creatinine});
// Weight before height when looking for empty fields, but height before weight for the values.
inline constexpr PageChecks paediatric{
    .emptinessOrder = {{{control::BwKid, &quantity::weight},
                        {control::HtKid, &quantity::height},
                        {control::ScKid, &quantity::creatinine}}},
    .valueOrder = {{{control::HtKid, &quantity::height},
                    {control::BwKid, &quantity::weight},
                    {control::ScKid, &quantity::creatinine}}},
};
} // namespace pageChecks

// The first check a page's fields fail: the field and what to tell the user.
struct CheckFailure {
    QStringView field;
    QStringView message;
};

// A field counts as empty when it shows nothing at all; a text of blanks is not empty.
bool isEmptyEntry(QStringView text);

// The value of a field's text when it is wholly one number above 0 that single precision holds
// (neither 0 nor infinite once narrowed); nullopt for anything else. Characters that show nothing
// are not read, so the value is that of the text the user sees.
std::optional<double> positiveEntry(QStringView text);

// A checked field's value as the equations take it: read as above, then narrowed to single.
float entryValue(QStringView text);

// Runs a page's checks on the texts of its fields, which textOf gives by field name; nullopt
// when every check passed.
std::optional<CheckFailure> checkPage(const PageChecks& checks,
                                      const std::function<QString(QStringView field)>& textOf);
