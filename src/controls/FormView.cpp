#include "controls/FormView.h"

#include "controls/AlertLine.h"
#include "controls/StaticText.h"
#include "core/RuntimeBeep.h"

#include <QDateTime>

namespace {

void clearFigures(std::span<const FigureField> fields)
{
    for (const FigureField& shown : fields)
        shown.field->clear();
}

} // namespace

QString showCalculated(const Calculated& calculated, std::span<const FigureField> results,
                       StaticText* alert)
{
    for (const FigureField& shown : results)
        shown.field->setText(calculated.text(shown.figure));
    showWarnings(alert, calculated.warnings);
    return recordText(calculated.record, QDateTime::currentDateTime());
}

void showFailure(QLineEdit* field, QStringView message, std::span<const FigureField> results,
                 StaticText* alert)
{
    clearFigures(results);
    showFailureMessage(alert, message);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    RuntimeBeep();
}

void clearResults(std::span<const FigureField> results, StaticText* alert)
{
    clearFigures(results);
    if (showsWarnings(alert))
        showWarnings(alert, {});
}

void clearFields(std::span<QLineEdit* const> fields)
{
    for (QLineEdit* field : fields)
        field->setText(QString());
}

void clearForm(std::span<QLineEdit* const> entries, std::span<const FigureField> results,
               StaticText* alert)
{
    clearFields(entries);
    clearFigures(results);
    showFailureMessage(alert, {});
}

void whenEdited(QObject* context, std::span<QLineEdit* const> fields,
                const std::function<void()>& changed)
{
    for (QLineEdit* field : fields)
        QObject::connect(field, &QLineEdit::textChanged, context, changed);
}
