#include "core/ResultText.h"

#include "core/Equations.h"
#include "core/StringFormat.h"

QString mlPerMinText(double value)
{
    return StringFormat(value, u"**0.0");
}

QString twoDecimalsText(double value)
{
    return StringFormat(value, u"*0.00");
}

QString litresPerHourText(float estimate)
{
    return twoDecimalsText(litresPerHour(estimate));
}
