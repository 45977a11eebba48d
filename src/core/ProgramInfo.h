#pragma once

#include <QStringView>

// The program's name and version, as the application, its records and its command line give them.
inline constexpr QStringView programName = u"CLcr";
inline constexpr QStringView programVersion = u"1.5";
