#include "controls/AlertLine.h"

#include "controls/StaticText.h"
#include "core/RuntimeBeep.h"

#include <QColor>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace {

// The smallest size the warnings are set in to fit the line; what still does not fit is cut off
// with an ellipsis, and stays whole in the tooltip.
constexpr int smallestWarningSize = 8;

void setColour(StaticText* alert, QRgb colour)
{
    QPalette palette = alert->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    alert->setPalette(palette);
}

} // namespace

void showFailureMessage(StaticText* alert, QStringView message)
{
    setColour(alert, alertRed);
    alert->setToolTip(QString());
    alert->setAccessibleDescription(alertDescription.toString());
    alert->setCaption(message.toString());
}

void showWarnings(StaticText* alert, const QStringList& warnings)
{
    if (warnings.isEmpty()) {
        showFailureMessage(alert, {});
        return;
    }
    setColour(alert, warningOrange);
    const QString all = warnings.join(u'\n');
    alert->setToolTip(all);
    alert->setAccessibleDescription(all);
    alert->setFittedCaption(warnings.join(u' '), smallestWarningSize);
}

bool showsWarnings(const StaticText* alert)
{
    return !alert->toolTip().isEmpty();
}

void sayNothingToCopy(StaticText* alert)
{
    showFailureMessage(alert, nothingToCopyMessage);
    RuntimeBeep();
}
