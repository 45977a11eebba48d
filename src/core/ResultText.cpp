#include "core/ResultText.h"

#include "core/Equations.h"
#include "core/StringFormat.h"

QString oneDecimalText(double value)
{
    return StringFormat(value, u"**0.0");
}

QString mlPerMinText(double value)
{
    return oneDecimalText(value);
}

QString twoDecimalsText(double value)
{
    return StringFormat(value, u"*0.00");
}

QString litresPerHourText(float estimate)
{
    return twoDecimalsText(litresPerHour(estimate));
}
