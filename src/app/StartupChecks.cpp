#include "app/StartupChecks.h"

#include "core/StandardDescriptors.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QMessageLogContext>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

// The platform names Qt would try in turn, as it chooses them: the last -platform (or --platform)
// argument, otherwise QT_QPA_PLATFORM, otherwise its default, the X display. Options after a
// colon ("offscreen:fontengine=freetype") are cut off.
QList<QByteArray> platformCandidates(int argc, char** argv)
{
    QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            chosen = argv[++i];
    }
    if (chosen.isEmpty())
        chosen = "xcb";
    QList<QByteArray> names = chosen.split(';');
    for (QByteArray& name : names) {
        if (const qsizetype options = name.indexOf(':'); options >= 0)
            name.truncate(options);
    }
    return names;
}

bool isSet(const char* variable)
{
    return !qEnvironmentVariableIsEmpty(variable);
}

// Whether the platform talks to a display server it cannot reach; false for those that need none
// (offscreen, minimal, vnc, linuxfb, eglfs …).
bool cannotReachDisplay(const QByteArray& platform)
{
    if (platform == "xcb")
        return true;
    if (!platform.startsWith("wayland"))
        return false;
    // Without WAYLAND_DISPLAY a Wayland client connects to the compositor's default socket.
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtimeFolder.isEmpty() || !QFileInfo::exists(runtimeFolder + u"/wayland-0"_s);
}

QtMessageHandler passOn = nullptr;

// Outside a desktop session (a console, SSH, su, a container) nothing sets XDG_RUNTIME_DIR, and Qt
// says at every start that it takes a folder of its own instead, which is all it should do: a
// note that no one who starts a calculator asked for. Every other message passes on, those about
// a runtime folder that is not sound among them.
void withoutRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context,
                              const QString& message)
{
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1StringView("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    passOn(type, context, message);
}

#endif

} // namespace

bool displayMissing(int argc, char** argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return false;
    const QList<QByteArray> candidates = platformCandidates(argc, argv);
    return std::all_of(candidates.cbegin(), candidates.cend(), &cannotReachDisplay);
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#endif
}

bool prepareToStart(int argc, char** argv)
{
    holdClosedStandardDescriptors(ClosedDescriptors::Silent);
#ifdef Q_OS_WIN
    // Started from Explorer, the console program was given a console of its own, which the
    // window has no use for; one it shares with cmd.exe stays.
    DWORD processes[2];
    if (::GetConsoleProcessList(processes, 2) == 1)
        ::FreeConsole();
#endif
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!isSet("XDG_RUNTIME_DIR"))
        passOn = qInstallMessageHandler(&withoutRuntimeFolderNote);
#endif
    if (!displayMissing(argc, argv))
        return true;
    std::fputs("clcr: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is "
               "set\n",
               stderr);
    return false;
}
