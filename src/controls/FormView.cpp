/*
 * Ties a form's figures to the edit fields that show them. figureFields() makes the pairs, which
 * needs the controls to be registered in the window already; the functions that show or clear
 * results then work on those pairs and keep the alert line in step, so that old figures do not
 * stay beside a new failure message.
 */
#include "controls/FormView.h"

#include "controls/AlertLine.h"
#include "controls/ControlRow.h"
#include "controls/StaticText.h"
#include "controls/Window.h"
#include "core/RuntimeBeep.h"

#include <QAbstractButton>
#include <algorithm>

namespace {

void clearFigures(std::span<const FigureField> fields)
{
    for (const FigureField& shown : fields)
        shown.field->clear();
}

} // namespace

std::vector<FigureField> figureFields(const Window& window, std::span<const ControlRow> rows,
                                      std::span<const FigureRow> figures)
{
    // Reads row.figure unchecked, so it is only for rows that have one, as those found by shows
    // do.
    const auto named = [&window](const ControlRow& row) {
        return FigureField{*row.figure, RuntimeControlReference<QLineEdit>(window, row.name)};
    };
    std::vector<FigureField> fields;
    for (const FigureRow& figure : figures) {
        const auto shows = [&figure](const ControlRow& row) {
            // A row without a figure compares unequal. The kind is tested too, because a figure's
            // label carries the same figure.
            return row.figure == figure.figure && row.kind == ControlKind::EditField;
        };
        const auto field = std::ranges::find_if(rows, shows);
        if (field == rows.end())
            throw NilObjectException("no field of window \"" + window.objectName().toStdString() +
                                     "\" shows the figure " +
                                     figure.accessibleName.toString().toStdString());
        fields.push_back(named(*field));
    }
    // The loop above finds figures without a field; this one finds the reverse, a field whose
    // figure is not among those given.
    for (const ControlRow& row : rows) {
        if (row.figure && row.kind == ControlKind::EditField && !rowOf(figures, *row.figure))
            throw NilObjectException("field \"" + row.name.toString().toStdString() +
                                     "\" shows a figure its form does not give");
    }
    return fields;
}

void showResult(const FormResult& result, std::span<const FigureField> results, StaticText* alert)
{
    for (const FigureField& shown : results)
        shown.field->setText(result.isIncalculable(shown.figure) ? incalculableText.toString()
                                                                 : result.text(shown.figure));
    showWarnings(alert, result.warnings);
}

void showFailure(QWidget* control, QStringView message, std::span<const FigureField> results,
                 StaticText* alert)
{
    clearFigures(results);
    showFailureMessage(alert, message);
    control->setFocus(Qt::OtherFocusReason);
    // The control may also be a button, which has no text to select.
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->selectAll();
    RuntimeBeep();
}

void clearResults(std::span<const FigureField> results, StaticText* alert)
{
    clearFigures(results);
    // A failure message is left standing, since only warnings belong to the results being emptied.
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
        // Each button gets its own setting back, so the group is exclusive again for the next
        // choice.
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
    // Unlike clearResults(), this does not ask first what the alert is showing.
    showFailureMessage(alert, {});
}

void whenEdited(QObject* context, std::span<QLineEdit* const> fields,
                const std::function<void()>& changed)
{
    // textChanged also fires when the program sets a text, so clearFields() calls changed once for
    // each connected field that was not empty. The connections end with context.
    for (QLineEdit* field : fields)
        QObject::connect(field, &QLineEdit::textChanged, context, changed);
}
