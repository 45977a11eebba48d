/*
 * Brings a page into line with a calculation's outcome and decides whether its kept record is
 * replaced, emptied or left alone.
 */
#include "main_window/pages/PageProtocol.h"

#include "controls/StaticText.h"
#include "core/Quantity.h"

#include <QDateTime>

std::optional<QString> showPageResults(const Calculated& calculated,
                                       std::span<const FigureField> results, StaticText* alert)
{
    showFigures(results, calculated);
    alert->setCaption(QString());
    return recordText(calculated.record, QDateTime::currentDateTime());
}

std::optional<QString> showPageFailure(QLineEdit* field, QStringView message,
                                       std::span<const FigureField> results, StaticText* alert)
{
    showFailedField(field);
    alert->setCaption(message.toString());
    // Compared by text, so just that wording empties the figures; the empty string then replaces
    // the kept record, where nullopt would leave it.
    if (message != noEstimateMessage)
        return std::nullopt;
    clearFigures(results);
    return QString();
}
