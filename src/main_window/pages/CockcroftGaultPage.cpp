#include "core/Equations.h"
#include "core/StringVal.h"
#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"

#include <QComboBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// The same order in both passes.
constexpr std::array<FieldCheck, 3> order{
    {{u"YEARcg", &quantity::age}, {u"BWcg", &quantity::weight}, {u"SCcg", &quantity::creatinine}}};
constexpr PageChecks checks{order, order};

constexpr PageResults results{u"CCrCG", u"CCrLhrCG", u"cgAlart"};

} // namespace

bool CLcrwindow::ErrCheckcg(QString& message)
{
    return validatePage(*this, checks, message);
}

void CLcrwindow::CGCalcButton_Action()
{
    calculatePage(&CLcrwindow::ErrCheckcg, results, [this] {
        float factor = 1.0f;
        if (RuntimeControlReference<QRadioButton>(*this, u"FemaleButtonCG"_s)->isChecked())
            factor = float(runCDbl(
                RuntimeControlReference<QComboBox>(*this, u"FemaleFctCG"_s)->currentText()));
        const float age = fieldValue(*this, u"YEARcg");
        const float weight = fieldValue(*this, u"BWcg");
        const float creatinine = fieldValue(*this, u"SCcg");
        return cockcroftGault(age, weight, creatinine, factor).estimate;
    });
}

void CLcrwindow::CGClearButton_Action()
{
    clearFields(*this, {u"YEARcg", u"BWcg", u"SCcg", u"CCrCG", u"CCrLhrCG"});
}

void CLcrwindow::MaleButtonCG_Action()
{
    RuntimeControlReference<QComboBox>(*this, u"FemaleFctCG"_s)->setEnabled(false);
}

void CLcrwindow::FemaleButtonCG_Action()
{
    RuntimeControlReference<QComboBox>(*this, u"FemaleFctCG"_s)->setEnabled(true);
}
