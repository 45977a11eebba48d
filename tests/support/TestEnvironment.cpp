#include "TestEnvironment.h"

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
}

QString preferencesFolder()
{
    return configHome().path();
}

} // namespace clcr::test
