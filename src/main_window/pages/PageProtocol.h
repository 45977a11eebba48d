#pragma once

#include "core/PageChecks.h"

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>

class Window;

// The result fields and the alert label of a page; the Jelliffe page also shows the estimate for
// 70 kg.
struct PageResults {
    QStringView mlPerMin;
    QStringView litresPerHour;
    QStringView alert;
    QStringView mlPerMinFor70kg = {};
};

// Runs the checks on the window's fields. On the first failure the message is set, the field
// gets the focus with its text selected, the system beeps, and the result is true.
bool validatePage(Window& window, const PageChecks& checks, QString& message);

// A checked field's value as the equations take it, narrowed to single precision.
float fieldValue(const Window& window, QStringView field);

// Shows the estimate in mL/min and in L/hr (and the one for 70 kg where the page has it) and
// returns the alert's message, empty. An estimate that is not a finite number is never shown:
// the page's results are emptied, the system beeps, and the message says to check the inputs.
QString showEstimate(Window& window, const PageResults& results, float estimate,
                     std::optional<float> estimateFor70kg = std::nullopt);

void setAlert(Window& window, QStringView alert, const QString& message);

// Empties the fields, in the order given.
void clearFields(Window& window, std::initializer_list<QStringView> fields);
