#include "controls/FormView.h"

#include "core/RuntimeBeep.h"

void showFigures(std::span<const FigureField> fields, const Calculated& calculated)
{
    for (const FigureField& shown : fields)
        shown.field->setText(calculated.text(shown.figure));
}

void clearFigures(std::span<const FigureField> fields)
{
    for (const FigureField& shown : fields)
        shown.field->clear();
}

void showFailedField(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    RuntimeBeep();
}

void clearFields(std::span<QLineEdit* const> fields)
{
    for (QLineEdit* field : fields)
        field->setText(QString());
}
