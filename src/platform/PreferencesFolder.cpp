/*
 * Composes paths as text only; neither function creates the folder or the file.
 */
#include "platform/PreferencesFolder.h"

#include <QStandardPaths>

QString getPreferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString preferenceFileItem()
{
    return getPreferencesFolder() + u'/' + u"Varnel15初期設定"_qs;
}
