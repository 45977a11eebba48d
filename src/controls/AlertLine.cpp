#include "controls/AlertLine.h"

#include "controls/StaticText.h"
#include "controls/Window.h"
#include "core/RuntimeBeep.h"

#include <QColor>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace {

void setColour(StaticText* alert, QRgb colour)
{
    QPalette palette = alert->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    alert->setPalette(palette);
}

// In the line's own font, never smaller, never cut off: the text wraps at the line's width, and
// the window makes room below the line for as many lines as it takes.
void showWhole(StaticText* alert, const QString& text)
{
    alert->setWordWrap(true);
    alert->setCaption(text);
    if (auto* window = qobject_cast<Window*>(alert->window()))
        window->makeRoomFor(alert);
}

} // namespace

void showFailureMessage(StaticText* alert, QStringView message)
{
    setColour(alert, alertRed);
    alert->setToolTip(QString());
    alert->setAccessibleDescription(alertDescription.toString());
    showWhole(alert, message.toString());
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
    // Each on a line of its own.
    showWhole(alert, all);
}

bool showsWarnings(const StaticText* alert)
{
    return !alert->toolTip().isEmpty();
}

void sayNoResult(StaticText* alert, QStringView message)
{
    showFailureMessage(alert, message);
    RuntimeBeep();
}
