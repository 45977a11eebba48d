#include "main_window/pages/PageProtocol.h"

#include "controls/FailedField.h"
#include "controls/StaticText.h"
#include "controls/Window.h"
#include "core/ResultText.h"
#include "core/RuntimeBeep.h"

#include <QLineEdit>
#include <cmath>

namespace {

QLineEdit* field(const Window& window, QStringView name)
{
    return RuntimeControlReference<QLineEdit>(window, name);
}

} // namespace

bool validatePage(Window& window, const PageChecks& checks, QString& message)
{
    const auto failure =
        checkPage(checks, [&window](QStringView name) { return field(window, name)->text(); });
    if (!failure) {
        message.clear();
        return false;
    }
    message = failure->message.toString();
    showFailedField(window, failure->field);
    return true;
}

float fieldValue(const Window& window, QStringView name)
{
    return entryValue(field(window, name)->text());
}

QString showEstimate(Window& window, const PageResults& results, float estimate,
                     std::optional<float> estimateFor70kg)
{
    if (!std::isfinite(estimate) || (estimateFor70kg && !std::isfinite(*estimateFor70kg))) {
        clearFields(window, {results.mlPerMin, results.litresPerHour});
        if (estimateFor70kg)
            clearFields(window, {results.mlPerMinFor70kg});
        RuntimeBeep();
        return noFiniteEstimateMessage.toString();
    }
    field(window, results.mlPerMin)->setText(mlPerMinText(double(estimate)));
    field(window, results.litresPerHour)->setText(litresPerHourText(estimate));
    if (estimateFor70kg)
        field(window, results.mlPerMinFor70kg)->setText(mlPerMinText(double(*estimateFor70kg)));
    return {};
}

void setAlert(Window& window, QStringView alert, const QString& message)
{
    RuntimeControlReference<StaticText>(window, alert)->setCaption(message);
}

void clearFields(Window& window, std::initializer_list<QStringView> fields)
{
    for (const QStringView name : fields)
        field(window, name)->setText(QString());
}
