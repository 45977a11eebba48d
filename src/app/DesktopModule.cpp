#include "app/DesktopModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QString>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The folder of the program's own file, found without the application object, which a
// command-line run never makes; empty where it cannot be read.
QString programFolder()
{
#ifdef Q_OS_WIN
    std::wstring path(32768, L'\0');
    const DWORD size = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    return QFileInfo(QString::fromWCharArray(path.data(), qsizetype(size))).absolutePath();
#else
    const QString file = QFile::symLinkTarget(u"/proc/self/exe"_s);
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
#endif
}

} // namespace

int runDesktop(int argc, char** argv)
{
    using Run = int (*)(int, char**);
    const QString folder = programFolder();
    QString problem = u"the program's own folder cannot be read"_s;
    if (!folder.isEmpty()) {
        // Beside the program in the build; where the install puts it otherwise.
        for (const QString& place :
             {folder,
              QDir::cleanPath(folder + u'/' + QLatin1StringView(CLCR_DESKTOP_FROM_PROGRAM))}) {
            QLibrary module(place + u"/clcr-desktop"_s);
            if (const auto run = reinterpret_cast<Run>(module.resolve("clcrRunWindows")))
                return run(argc, argv);
            problem = module.errorString();
        }
    }
    std::fprintf(stderr, "clcr: cannot load the windows: %s\n", qUtf8Printable(problem));
    return EXIT_FAILURE;
}
