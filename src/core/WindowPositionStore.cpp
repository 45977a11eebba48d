#include "core/WindowPositionStore.h"

#include "core/BinaryStream.h"
#include "core/PreferencesFolder.h"
#include "core/SmartPrefClass.h"

using namespace Qt::StringLiterals;

namespace {
// Two doubles: left and top.
constexpr qint64 positionBytes = 16;
} // namespace

std::optional<QPoint> readWindowPosition()
{
    const QString file = preferenceFileItem();
    SmartPrefClass pref;
    int status = 0;
    pref.OpenSmartPref(status, file);
    if (status == SmartPrefClass::CannotOpen)
        return std::nullopt;
    // A file cut short holds no position: its missing bytes would read as 0, the screen's corner.
    // The length is the opened file's, not whatever the name leads to by now.
    if (pref.B()->size() < positionBytes)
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
