#include "core/ControlNames.h"
#include "core/Equations.h"
#include "core/StringVal.h"
#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"
#include "main_window/pages/PageRecord.h"

#include <QComboBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

constexpr PageResults results{control::CCrCG, control::CCrLhrCG, control::cgAlart};

constexpr PageRecord record{
    u"Cockcroft & Gault式",
    {{{control::YEARcg, u"年齢", u"歳"},
      {control::BWcg, u"体重", u"kg"},
      {control::SCcg, u"血清Cr値", u"mg/dL"}}},
    {{{control::CCrCG, u"推定CLcr", u"mL/min"}, {control::CCrLhrCG, u"推定CLcr", u"L/hr"}, {}}}};

} // namespace

bool CLcrwindow::ErrCheckcg(QString& message)
{
    return validatePage(*this, pageChecks::cockcroftGault, message);
}

void CLcrwindow::CGCalcButton_Action()
{
    QString message;
    if (!ErrCheckcg(message)) {
        float factor = 1.0f;
        QString sex = u"男性"_s;
        if (RuntimeControlReference<QRadioButton>(*this, control::FemaleButtonCG)->isChecked()) {
            const QString factorText =
                RuntimeControlReference<QComboBox>(*this, control::FemaleFctCG)->currentText();
            factor = float(runCDbl(factorText));
            sex = u"女性 (係数 "_s + factorText + u')';
        }
        const float age = fieldValue(*this, control::YEARcg);
        const float weight = fieldValue(*this, control::BWcg);
        const float creatinine = fieldValue(*this, control::SCcg);
        message =
            showEstimate(*this, results, cockcroftGault(age, weight, creatinine, factor).estimate);
        keepRecord(0, message.isEmpty() ? pageRecord(*this, record, sex) : QString());
    }
    // A failed check leaves the earlier results beside its message.
    setAlert(*this, results.alert, message);
}

void CLcrwindow::CGClearButton_Action()
{
    clearFields(*this,
                {control::YEARcg, control::BWcg, control::SCcg, control::CCrCG, control::CCrLhrCG});
    keepRecord(0, {});
}

void CLcrwindow::MaleButtonCG_Action()
{
    RuntimeControlReference<QComboBox>(*this, control::FemaleFctCG)->setEnabled(false);
}

void CLcrwindow::FemaleButtonCG_Action()
{
    RuntimeControlReference<QComboBox>(*this, control::FemaleFctCG)->setEnabled(true);
}
