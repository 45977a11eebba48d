#include "app/DesktopModule.h"

#include "cli/EgfrSlopeCommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The folder of the program's own file, found without the application object, which a
// command-line run has not made yet; empty where it cannot be read.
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

// The module's function of that name, or nullptr and why in problem.
QFunctionPointer moduleFunction(const char* name, QString& problem)
{
    const QString folder = programFolder();
    problem = u"the program's own folder cannot be read"_s;
    if (folder.isEmpty())
        return nullptr;
    // Beside the program in the build; where the install puts it otherwise.
    for (const QString& place :
         {folder, QDir::cleanPath(folder + u'/' + QLatin1StringView(CLCR_DESKTOP_FROM_PROGRAM))}) {
        QLibrary module(place + u"/clcr-desktop"_s);
        if (const QFunctionPointer function = module.resolve(name))
            return function;
        problem = module.errorString();
    }
    return nullptr;
}

} // namespace

int runDesktop(int argc, char** argv)
{
    QString problem;
    if (const auto run =
            reinterpret_cast<int (*)(int, char**)>(moduleFunction("clcrRunWindows", problem)))
        return run(argc, argv);
    std::fprintf(stderr, "clcr: cannot load the windows: %s\n", qUtf8Printable(problem));
    return EXIT_FAILURE;
}

void loadChartDrawing()
{
    QString problem;
    if (const auto drawing = reinterpret_cast<void (*)(ChartDrawing*)>(
            moduleFunction("clcrChartDrawing", problem))) {
        ChartDrawing given;
        drawing(&given);
        setChartDrawing(given);
    }
}
