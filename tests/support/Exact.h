#pragma once

#include <QTest>
#include <cstdio>

namespace clcr::test {

// Doubles compared to the last bit (QCOMPARE would allow a relative error), printed with 17
// significant digits when they differ.
inline bool exactlyEqual(double actual, double expected, const char* what, const char* file,
                         int line)
{
    if (actual == expected)
        return true;
    char message[160];
    std::snprintf(message, sizeof message, "%s: actual %.17g, expected %.17g", what, actual,
                  expected);
    QTest::qFail(message, file, line);
    return false;
}

} // namespace clcr::test

#define CLCR_COMPARE_EXACT(actual, expected)                                                       \
    do {                                                                                           \
        if (!clcr::test::exactlyEqual(double(actual), double(expected), #actual, __FILE__,         \
                                      __LINE__))                                                   \
            return;                                                                                \
    } while (false)
