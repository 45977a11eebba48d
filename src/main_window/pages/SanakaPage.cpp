#include "core/ControlNames.h"
#include "core/Equations.h"
#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"
#include "main_window/pages/PageRecord.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

struct Row {
    QStringView weight;
    QStringView albumin;
    QStringView creatinine;
    const PageChecks* checks;
    QStringView sex;
};

constexpr Row maleRow{control::BWSnkM, control::AlbSnkM, control::ScSnkM, &pageChecks::sanakaMale,
                      u"男性"};
constexpr Row femaleRow{control::BWSnkF, control::AlbSnkF, control::ScSnkF,
                        &pageChecks::sanakaFemale, u"女性"};

constexpr PageRecord recordOf(const Row& row)
{
    return {u"Sanaka式",
            {{{row.weight, u"体重", u"kg"},
              {row.albumin, u"血清アルブミン値", u"g/dL"},
              {row.creatinine, u"血清Cr値", u"mg/dL"}}},
            {{{control::CCrSnk, u"推定CLcr", u"mL/min"},
              {control::CCrLhrSnk, u"推定CLcr", u"L/hr"},
              {}}}};
}

constexpr PageResults results{control::CCrSnk, control::CCrLhrSnk, control::SnkAlart};

Sex chosenSex(const Window& window)
{
    return RuntimeControlReference<QRadioButton>(window, control::MaleButtonSnk)->isChecked()
               ? Sex::Male
               : Sex::Female;
}

const Row& rowOf(Sex sex)
{
    return sex == Sex::Male ? maleRow : femaleRow;
}

void setRowEnabled(Window& window, const Row& row, bool enabled)
{
    for (const QStringView name : {row.weight, row.albumin, row.creatinine})
        RuntimeControlReference<QLineEdit>(window, name)->setEnabled(enabled);
}

} // namespace

bool CLcrwindow::ErrCheckSnk(QString& message)
{
    // Only the chosen row is looked at.
    return validatePage(*this, *rowOf(chosenSex(*this)).checks, message);
}

void CLcrwindow::SnkCalcButton_Action()
{
    QString message;
    if (!ErrCheckSnk(message)) {
        const Sex sex = chosenSex(*this);
        const Row& row = rowOf(sex);
        const float weight = fieldValue(*this, row.weight);
        const float albumin = fieldValue(*this, row.albumin);
        const float creatinine = fieldValue(*this, row.creatinine);
        message = showEstimate(*this, results, sanaka(sex, weight, albumin, creatinine).estimate);
        keepRecord(2, message.isEmpty() ? pageRecord(*this, recordOf(row), row.sex.toString())
                                        : QString());
    }
    // A failed check leaves the earlier results beside its message.
    setAlert(*this, results.alert, message);
}

void CLcrwindow::SnkClearButton_Action()
{
    clearFields(*this,
                {maleRow.weight, maleRow.albumin, maleRow.creatinine, femaleRow.weight,
                 femaleRow.albumin, femaleRow.creatinine, control::CCrSnk, control::CCrLhrSnk});
    keepRecord(2, {});
}

void CLcrwindow::MaleButtonSnk_Action()
{
    setRowEnabled(*this, maleRow, true);
    setRowEnabled(*this, femaleRow, false);
}

void CLcrwindow::FemaleButtonSnk_Action()
{
    setRowEnabled(*this, maleRow, false);
    setRowEnabled(*this, femaleRow, true);
}
