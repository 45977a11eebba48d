#pragma once

#include <functional>

class QObject;

// Calls handler on the event-loop thread when the desktop asks the program to end (SIGTERM,
// SIGINT or SIGHUP on Unix, so that logging out or a kill ends it through its normal path). A
// burst of signals that arrive together calls it once; a signal that was ignored when the program
// started (nohup) stays ignored. Where the system has no such signals nothing is installed.
void onTerminationSignal(QObject* context, std::function<void()> handler);
