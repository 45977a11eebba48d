#include "TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

namespace clcr::test {

namespace {
QTemporaryDir& configHome()
{
    static QTemporaryDir folder;
    return folder;
}
} // namespace

void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", configHome().path().toLocal8Bit());
    // Windows' application-data folder, where the program keeps its preferences there.
    qputenv("APPDATA", QDir::toNativeSeparators(configHome().path()).toLocal8Bit());
}

QString preferencesFolder()
{
    return configHome().path();
}

} // namespace clcr::test
