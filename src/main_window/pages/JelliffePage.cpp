#include "core/Equations.h"
#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"

#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// The same order in both passes.
constexpr std::array<FieldCheck, 3> order{
    {{u"YEARjf", &quantity::age}, {u"BWjf", &quantity::weight}, {u"SCjf", &quantity::creatinine}}};
constexpr PageChecks checks{order, order};

constexpr PageResults results{u"CCrjf", u"CCrLhrjf", u"jfAlart"};

} // namespace

bool CLcrwindow::ErrCheckjf(QString& message)
{
    return validatePage(*this, checks, message);
}

void CLcrwindow::JFCalcButton_Action()
{
    float estimateFor70kg = 0.0f;
    calculatePage(
        &CLcrwindow::ErrCheckjf, results,
        [this, &estimateFor70kg] {
            const bool female =
                RuntimeControlReference<QRadioButton>(*this, u"FemaleButtonJF"_s)->isChecked();
            const float factor = female ? float(0.9) : 1.0f;
            const float age = fieldValue(*this, u"YEARjf");
            const float weight = fieldValue(*this, u"BWjf");
            const float creatinine = fieldValue(*this, u"SCjf");
            const Jelliffe r = jelliffe(age, weight, creatinine, factor);
            estimateFor70kg = r.estimateFor70kg;
            return r.estimate;
        },
        [this, &estimateFor70kg] { showMlPerMin(*this, u"CCrB", estimateFor70kg); });
}

void CLcrwindow::JFClearButton_Action()
{
    clearFields(*this, {u"YEARjf", u"BWjf", u"SCjf", u"CCrjf", u"CCrLhrjf", u"CCrB"});
}
