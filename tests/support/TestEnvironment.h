#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTest>

namespace clcr::test {

// Runs before the application object exists: the offscreen platform unless another is set, and a
// preferences folder of the test's own, so that no test touches the user's files.
void prepareEnvironment();

// The preferences folder that prepareEnvironment made for this process.
QString preferencesFolder();

} // namespace clcr::test

// The main of a test of the pure logic, which needs no window system.
#define CLCR_CORE_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        clcr::test::prepareEnvironment();                                                          \
        QCoreApplication app(argc, argv);                                                          \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
