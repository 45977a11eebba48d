#include "core/Equations.h"
#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// Weight before height when looking for empty fields, but height before weight for the values.
constexpr PageChecks checks{
    .emptinessOrder = {{{u"BwKid", &quantity::weight},
                        {u"HtKid", &quantity::height},
                        {u"ScKid", &quantity::creatinine}}},
    .valueOrder = {{{u"HtKid", &quantity::height},
                    {u"BwKid", &quantity::weight},
                    {u"ScKid", &quantity::creatinine}}},
};

constexpr PageResults results{u"CCrKid", u"CCrLhrKid", u"KidAlart"};

} // namespace

bool CLcrwindow::ErrCheckKid(QString& message)
{
    return validatePage(*this, checks, message);
}

void CLcrwindow::KidCalcButton_Action()
{
    calculatePage(&CLcrwindow::ErrCheckKid, results, [this] {
        const float height = fieldValue(*this, u"HtKid");
        const float weight = fieldValue(*this, u"BwKid");
        const float creatinine = fieldValue(*this, u"ScKid");
        return paediatric(height, weight, creatinine).estimate;
    });
}

void CLcrwindow::KidClearButton_Action()
{
    clearFields(*this, {u"HtKid", u"ScKid", u"BwKid", u"Ht", u"CCrKid", u"CCrLhrKid"});
}

// The body-surface-area line repeats the height typed into the clearance line.
void CLcrwindow::HtKid_SelChange()
{
    RuntimeControlReference<QLineEdit>(*this, u"Ht"_s)
        ->setText(RuntimeControlReference<QLineEdit>(*this, u"HtKid"_s)->text());
}

void CLcrwindow::HtKid_KeyDown(const QString&)
{
    HtKid_SelChange();
}
