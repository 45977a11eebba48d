/*
 * Turns whatever escapes a handler into one report that ends the process; if reporting itself
 * throws, the process still exits with the same status.
 */
#include "controls/Guard.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// EX_SOFTWARE: an internal software error.
constexpr int internalErrorStatus = 70;

void report(const char* what)
{
    std::fprintf(stderr, "clcr: internal error: %s\n", what);
    // Flushed by hand, since _Exit need not write out buffered streams.
    std::fflush(stderr);
    const QString platform = QGuiApplication::platformName();
    // These platforms put nothing on a screen, so a modal box would wait for a click that cannot
    // come.
    if (qApp && platform != u"offscreen" && platform != u"minimal")
        QMessageBox::critical(nullptr, u"CLcr"_s,
                              u"内部エラーのため終了します。\n\n"_s + QString::fromUtf8(what));
    std::_Exit(internalErrorStatus);
}

} // namespace

void reportFatal(const char* what) noexcept
{
    try {
        report(what);
    } catch (...) {
        std::_Exit(internalErrorStatus);
    }
}

void runGuarded(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& failure) {
        reportFatal(failure.what());
    } catch (...) {
        reportFatal("unknown failure");
    }
}
