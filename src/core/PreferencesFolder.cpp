#include "core/PreferencesFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <QDir>
#include <shlobj.h>
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {

// Whether a path from the environment is text in the locale's encoding. Bytes that are not
// would be decoded to another path, and the save would land in a folder no one named.
bool decodes(const QByteArray& path)
{
    return QFile::encodeName(QFile::decodeName(path)) == path;
}

} // namespace
#endif

QString getPreferencesFolder()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The XDG rules, which Qt 6.4 bends: a config home that is not an absolute path is ignored,
    // and with no absolute home folder either there is no preferences folder. Qt would take the
    // working folder, or the root folder's "/.config", which belong to no user.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.startsWith('/'))
        return decodes(configHome) ? QFile::decodeName(configHome) : QString();
    const QByteArray home = qgetenv("HOME");
    if (!home.startsWith('/') || !decodes(home))
        return {};
    return QDir::cleanPath(QFile::decodeName(home) + u"/.config"_s);
#elif defined(Q_OS_WIN)
    // The user's own application-data folder (roaming, as a preference file belongs with the
    // user): %APPDATA% where it is an absolute path, else the one Windows keeps.
    const QString appData = qEnvironmentVariable("APPDATA");
    if (QDir::isAbsolutePath(appData))
        return QDir::cleanPath(QDir::fromNativeSeparators(appData));
    wchar_t* known = nullptr;
    QString folder;
    if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known) == S_OK)
        folder = QDir::cleanPath(QDir::fromNativeSeparators(QString::fromWCharArray(known)));
    ::CoTaskMemFree(known);
    return folder;
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
}

QString preferenceFileItem()
{
    const QString folder = getPreferencesFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + u"Varnel15初期設定"_s;
}
