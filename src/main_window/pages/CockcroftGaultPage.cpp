#include "core/ControlNames.h"
#include "core/Equations.h"
#include "core/StringVal.h"
#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

constexpr PageResults results{control::CCrCG, control::CCrLhrCG, control::cgAlart};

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
        if (RuntimeControlReference<QRadioButton>(*this, control::FemaleButtonCG)->isChecked())
            factor = float(runCDbl(
                RuntimeControlReference<QComboBox>(*this, control::FemaleFctCG)->currentText()));
        const float age = fieldValue(*this, control::YEARcg);
        const float weight = fieldValue(*this, control::BWcg);
        const float creatinine = fieldValue(*this, control::SCcg);
        message =
            showEstimate(*this, results, cockcroftGault(age, weight, creatinine, factor).estimate);
    }
    // A failed check leaves the earlier results beside its message.
    setAlert(*this, results.alert, message);
}

void CLcrwindow::CGClearButton_Action()
{
    clearFields(*this,
                {control::YEARcg, control::BWcg, control::SCcg, control::CCrCG, control::CCrLhrCG});
}

void CLcrwindow::MaleButtonCG_Action()
{
    RuntimeControlReference<QComboBox>(*this, control::FemaleFctCG)->setEnabled(false);
}

void CLcrwindow::FemaleButtonCG_Action()
{
    RuntimeControlReference<QComboBox>(*this, control::FemaleFctCG)->setEnabled(true);
}
