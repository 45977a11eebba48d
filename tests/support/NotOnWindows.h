#pragma once

#include <QTest>

#include <initializer_list>

namespace clcr::test {

// A test function (or one row of its data, where row is given) that cannot apply to Windows,
// where the suite runs under Wine, and why.
struct NotOnWindows {
    const char* function;
    const char* reason;
    const char* row = nullptr;
};

// The reason of every test that reads a PDF back with tests/support/PdfText.h.
inline constexpr char readsPdfWithPoppler[] =
    "reads the PDF back with poppler's tools, Linux programs that a Windows program cannot start";

// Called from a test class's init(): on Windows, skips the test function or row about to run when
// the list names it, with its reason; elsewhere nothing.
inline void skipWhereNotApplicable(std::initializer_list<NotOnWindows> functions)
{
#ifdef Q_OS_WIN
    for (const NotOnWindows& function : functions) {
        if (qstrcmp(QTest::currentTestFunction(), function.function) == 0 &&
            (!function.row || qstrcmp(QTest::currentDataTag(), function.row) == 0)) {
            QTest::qSkip(function.reason, __FILE__, __LINE__);
            return;
        }
    }
#else
    Q_UNUSED(functions);
#endif
}

} // namespace clcr::test
