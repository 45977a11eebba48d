#pragma once

#include <exception>
#include <functional>

// Runs one event handler of the program. A failure that escapes it (a missing control, a missing
// object) is handed to the fatal-failure report instead of unwinding into the event loop.
void runGuarded(const std::function<void()>& handler) noexcept;

// The report of a failure nothing could handle: it writes the failure to standard error, shows it
// in a message box where there is a screen, and ends the process with status 70.
void reportFatal(const char* what) noexcept;
