#include "main_window/pages/PageProtocol.h"

#include "controls/StaticText.h"
#include "controls/Window.h"
#include "core/Equations.h"
#include "core/RuntimeBeep.h"
#include "core/StringFormat.h"
#include "core/StringVal.h"

#include <QLineEdit>

namespace {

QLineEdit* field(const Window& window, QStringView name)
{
    return RuntimeControlReference<QLineEdit>(window, name.toString());
}

bool failAt(const Window& window, const FieldCheck& check, QStringView text, QString& message)
{
    message = text.toString();
    QLineEdit* offending = field(window, check.field);
    offending->setFocus(Qt::OtherFocusReason);
    // The user can type the correction straight over what was wrong.
    offending->selectAll();
    RuntimeBeep();
    return true;
}

} // namespace

bool validatePage(const Window& window, const PageChecks& checks, QString& message)
{
    message.clear();
    for (const FieldCheck& check : checks.emptinessOrder) {
        if (field(window, check.field)->text().isEmpty())
            return failAt(window, check, check.quantity->emptyMessage, message);
    }
    for (const FieldCheck& check : checks.valueOrder) {
        const double value = StringVal(field(window, check.field)->text());
        if (value == 0.0 || value < 0.0)
            return failAt(window, check, check.quantity->invalidMessage, message);
    }
    return false;
}

float fieldValue(const Window& window, QStringView name)
{
    return float(StringVal(field(window, name)->text()));
}

void showMlPerMin(const Window& window, QStringView name, float estimate)
{
    field(window, name)->setText(StringFormat(double(estimate), u"**0.0"));
}

void showEstimate(const Window& window, const PageResults& results, float estimate)
{
    showMlPerMin(window, results.mlPerMin, estimate);
    field(window, results.litresPerHour)->setText(StringFormat(litresPerHour(estimate), u"*0.00"));
}

void setAlert(const Window& window, QStringView alert, const QString& message)
{
    RuntimeControlReference<StaticText>(window, alert.toString())->setCaption(message);
}

void clearFields(const Window& window, std::initializer_list<QStringView> fields)
{
    for (const QStringView name : fields)
        field(window, name)->setText(QString());
}
