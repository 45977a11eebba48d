#pragma once

#include <string>

// The peak resident memory of a process as the kernel counts it: VmHWM of its status file
// ("/proc/self/status", "/proc/<pid>/status"), in KiB; -1 when it cannot be read.
long peakResidentKb(const std::string& statusFile);
