#pragma once

#include <QStringView>

// What a calculation says about one quantity when its entry is empty or its value is not above 0.
struct Quantity {
    QStringView emptyMessage;
    QStringView invalidMessage;
};

namespace quantity {
inline constexpr Quantity age{u"年令を入力して下さい", u"年令を正しく入力して下さい"};
inline constexpr Quantity weight{u"体重を入力して下さい", u"体重を正しく入力して下さい"};
inline constexpr Quantity creatinine{u"血清クレアチニン値を入力して下さい",
                                     u"血清Cr値を正しく入力して下さい"};
// The albumin check says the same thing for an empty entry and a value of 0 or less.
inline constexpr Quantity albumin{u"血清アルブミン値を入力して下さい",
                                  u"血清アルブミン値を入力して下さい"};
inline constexpr Quantity height{u"身長を入力して下さい", u"身長を正しく入力して下さい"};
inline constexpr Quantity urineCreatinine{u"尿中Cr値を入力して下さい",
                                          u"尿中Cr値を正しく入力して下さい"};
inline constexpr Quantity urineVolume{u"尿量を入力して下さい", u"尿量を正しく入力して下さい"};
inline constexpr Quantity collectionHours{u"蓄尿時間を入力して下さい",
                                          u"蓄尿時間を正しく入力して下さい"};
} // namespace quantity

// What a calculation says when its entries passed their checks and still gave no estimate that
// can be shown.
inline constexpr QStringView noEstimateMessage = u"入力値を確認して下さい";
