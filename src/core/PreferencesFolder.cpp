#include "core/PreferencesFolder.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString getPreferencesFolder()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The XDG rules, which Qt 6.4 bends: a config home that is not an absolute path is ignored,
    // and with no absolute home folder either there is no preferences folder. Qt would take the
    // working folder, or the root folder's "/.config", which belong to no user.
    if (!QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME"))) {
        const QString home = qEnvironmentVariable("HOME");
        return QDir::isAbsolutePath(home) ? QDir::cleanPath(home + u"/.config"_s) : QString();
    }
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString preferenceFileItem()
{
    const QString folder = getPreferencesFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + u"Varnel15初期設定"_s;
}
