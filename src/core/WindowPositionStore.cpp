#include "core/WindowPositionStore.h"

#include "core/PreferencesFolder.h"
#include "core/SmartPrefClass.h"

using namespace Qt::StringLiterals;

std::optional<QPoint> readWindowPosition()
{
    SmartPrefClass pref;
    int status = 0;
    pref.OpenSmartPref(status, preferenceFileItem());
    if (status == SmartPrefClass::CannotOpen)
        return std::nullopt;
    const int left = pref.ReadSmartPrefByInteger(status);
    const int top = pref.ReadSmartPrefByInteger(status);
    // The stream is let go with pref, which closes the file.
    return QPoint(left, top);
}

void saveWindowPosition(QPoint position)
{
    SmartPrefClass pref;
    int status = 0;
    pref.CreateSmartPref(status, preferenceFileItem(), u"pref"_s);
    if (status == SmartPrefClass::CannotCreate)
        return;
    pref.WriteSmartPrefByInteger(status, position.x());
    pref.WriteSmartPrefByInteger(status, position.y());
    pref.CloseSmartPref(status);
}
