#include "controls/FormView.h"

#include "controls/AlertLine.h"
#include "controls/ResultField.h"
#include "controls/StaticText.h"
#include "core/RuntimeBeep.h"

#include <QAbstractButton>
#include <QDateTime>
#include <algorithm>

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

void showFailure(QWidget* control, QStringView message, std::span<const FigureField> results,
                 StaticText* alert)
{
    clearFigures(results);
    showFailureMessage(alert, message);
    control->setFocus(Qt::OtherFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->selectAll();
    RuntimeBeep();
}

bool fitsItsFields(const Calculated& calculated, std::span<const FigureField> results)
{
    return std::ranges::all_of(results, [&calculated](const FigureField& shown) {
        const auto* field = qobject_cast<const ResultField*>(shown.field);
        return !field || field->fitsWhole(calculated.text(shown.figure));
    });
}

QLineEdit* longestField(std::span<QLineEdit* const> fields)
{
    return *std::ranges::max_element(fields, {},
                                     [](const QLineEdit* field) { return field->text().size(); });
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

void clearChoice(std::span<QAbstractButton* const> buttons)
{
    // An exclusive button that is checked cannot be unchecked while it is exclusive.
    for (QAbstractButton* button : buttons) {
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(exclusive);
    }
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
