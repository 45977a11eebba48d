#include "core/Equations.h"
#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

struct Row {
    QStringView weight;
    QStringView albumin;
    QStringView creatinine;
    PageChecks checks;
};

constexpr Row makeRow(QStringView weight, QStringView albumin, QStringView creatinine)
{
    // Albumin first in both passes.
    const std::array<FieldCheck, 3> order{{{albumin, &quantity::albumin},
                                           {weight, &quantity::weight},
                                           {creatinine, &quantity::creatinine}}};
    return {weight, albumin, creatinine, {order, order}};
}

constexpr Row maleRow = makeRow(u"BWSnkM", u"AlbSnkM", u"ScSnkM");
constexpr Row femaleRow = makeRow(u"BWSnkF", u"AlbSnkF", u"ScSnkF");

constexpr PageResults results{u"CCrSnk", u"CCrLhrSnk", u"SnkAlart"};

Sex chosenSex(const Window& window)
{
    return RuntimeControlReference<QRadioButton>(window, u"MaleButtonSnk"_s)->isChecked()
               ? Sex::Male
               : Sex::Female;
}

const Row& rowOf(Sex sex)
{
    return sex == Sex::Male ? maleRow : femaleRow;
}

void setRowEnabled(const Window& window, const Row& row, bool enabled)
{
    for (const QStringView name : {row.weight, row.albumin, row.creatinine})
        RuntimeControlReference<QLineEdit>(window, name.toString())->setEnabled(enabled);
}

} // namespace

bool CLcrwindow::ErrCheckSnk(QString& message)
{
    // Only the chosen row is looked at.
    return validatePage(*this, rowOf(chosenSex(*this)).checks, message);
}

void CLcrwindow::SnkCalcButton_Action()
{
    calculatePage(&CLcrwindow::ErrCheckSnk, results, [this] {
        const Sex sex = chosenSex(*this);
        const Row& row = rowOf(sex);
        const float weight = fieldValue(*this, row.weight);
        const float albumin = fieldValue(*this, row.albumin);
        const float creatinine = fieldValue(*this, row.creatinine);
        return sanaka(sex, weight, albumin, creatinine).estimate;
    });
}

void CLcrwindow::SnkClearButton_Action()
{
    clearFields(*this, {u"BWSnkM", u"AlbSnkM", u"ScSnkM", u"BWSnkF", u"AlbSnkF", u"ScSnkF",
                        u"CCrSnk", u"CCrLhrSnk"});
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
