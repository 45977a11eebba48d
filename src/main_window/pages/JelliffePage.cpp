#include "core/ControlNames.h"
#include "core/Equations.h"
#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"
#include "main_window/pages/PageRecord.h"

#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

constexpr PageResults results{control::CCrjf, control::CCrLhrjf, control::jfAlart, control::CCrB};

constexpr PageRecord record{u"Jelliffe式",
                            {{{control::YEARjf, u"年齢", u"歳"},
                              {control::BWjf, u"体重", u"kg"},
                              {control::SCjf, u"血清Cr値", u"mg/dL"}}},
                            {{{control::CCrjf, u"推定CLcr", u"mL/min"},
                              {control::CCrLhrjf, u"推定CLcr", u"L/hr"},
                              {control::CCrB, u"体重70kgあたり", u"mL/min"}}}};

} // namespace

bool CLcrwindow::ErrCheckjf(QString& message)
{
    return validatePage(*this, pageChecks::jelliffe, message);
}

void CLcrwindow::JFCalcButton_Action()
{
    QString message;
    if (!ErrCheckjf(message)) {
        const bool female =
            RuntimeControlReference<QRadioButton>(*this, control::FemaleButtonJF)->isChecked();
        const float factor = female ? jelliffeFemaleFactor : 1.0f;
        const float age = fieldValue(*this, control::YEARjf);
        const float weight = fieldValue(*this, control::BWjf);
        const float creatinine = fieldValue(*this, control::SCjf);
        const Jelliffe estimate = jelliffe(age, weight, creatinine, factor);
        message = showEstimate(*this, results, estimate.estimate, estimate.estimateFor70kg);
        keepRecord(1, message.isEmpty() ? pageRecord(*this, record, female ? u"女性"_s : u"男性"_s)
                                        : QString());
    }
    // A failed check leaves the earlier results beside its message.
    setAlert(*this, results.alert, message);
}

void CLcrwindow::JFClearButton_Action()
{
    clearFields(*this, {control::YEARjf, control::BWjf, control::SCjf, control::CCrjf,
                        control::CCrLhrjf, control::CCrB});
    keepRecord(1, {});
}
