#include "core/ControlNames.h"
#include "core/Equations.h"
#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"
#include "main_window/pages/PageRecord.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

constexpr PageResults results{control::CCrKid, control::CCrLhrKid, control::KidAlart};

constexpr PageRecord record{
    u"小児 (Traub & Johnson式、体表面積補正)",
    {{{control::HtKid, u"身長", u"cm"},
      {control::BwKid, u"体重", u"kg"},
      {control::ScKid, u"血清Cr値", u"mg/dL"}}},
    {{{control::CCrKid, u"推定CLcr", u"mL/min"}, {control::CCrLhrKid, u"推定CLcr", u"L/hr"}, {}}}};

} // namespace

bool CLcrwindow::ErrCheckKid(QString& message)
{
    return validatePage(*this, pageChecks::paediatric, message);
}

void CLcrwindow::KidCalcButton_Action()
{
    QString message;
    if (!ErrCheckKid(message)) {
        const float height = fieldValue(*this, control::HtKid);
        const float weight = fieldValue(*this, control::BwKid);
        const float creatinine = fieldValue(*this, control::ScKid);
        message = showEstimate(*this, results, paediatric(height, weight, creatinine).estimate);
        keepRecord(3, message.isEmpty() ? pageRecord(*this, record) : QString());
    }
    // A failed check leaves the earlier results beside its message.
    setAlert(*this, results.alert, message);
}

void CLcrwindow::KidClearButton_Action()
{
    clearFields(*this, {control::HtKid, control::ScKid, control::BwKid, control::Ht,
                        control::CCrKid, control::CCrLhrKid});
    keepRecord(3, {});
}

// The body-surface-area line repeats the height typed into the clearance line.
void CLcrwindow::HtKid_SelChange()
{
    RuntimeControlReference<QLineEdit>(*this, control::Ht)
        ->setText(RuntimeControlReference<QLineEdit>(*this, control::HtKid)->text());
}

void CLcrwindow::HtKid_KeyDown(const QString&)
{
    HtKid_SelChange();
}
