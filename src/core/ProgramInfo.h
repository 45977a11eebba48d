#pragma once

#include <QStringView>

// The program's name and version, as the application, its records and its command line give them;
// the version is the project's (CMakeLists.txt), as its package's.
inline constexpr QStringView programName = u"CLcr";
inline constexpr QStringView programVersion = u"" CLCR_VERSION;
