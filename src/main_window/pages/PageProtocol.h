#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <initializer_list>

class Window;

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

struct FieldCheck {
    QStringView field;
    const Quantity* quantity;
};

// A page's checks: every field for emptiness first, then every value, each pass in its own order.
struct PageChecks {
    std::array<FieldCheck, 3> emptinessOrder;
    std::array<FieldCheck, 3> valueOrder;
};

// The result fields and the alert label of a page.
struct PageResults {
    QStringView mlPerMin;
    QStringView litresPerHour;
    QStringView alert;
};

// Runs the checks on the window's fields. On the first failure the message is set, the field
// gets the focus with its text selected, the system beeps, and the result is true.
bool validatePage(const Window& window, const PageChecks& checks, QString& message);

// A field's value as the equations take it: converted, then narrowed to single precision.
float fieldValue(const Window& window, QStringView field);

// The estimate in mL/min and in L/hr, in the page's two result fields.
void showEstimate(const Window& window, const PageResults& results, float estimate);

// Writes text into a result field with the pattern of an estimate in mL/min.
void showMlPerMin(const Window& window, QStringView field, float estimate);

void setAlert(const Window& window, QStringView alert, const QString& message);

// Empties the fields, in the order given.
void clearFields(const Window& window, std::initializer_list<QStringView> fields);
