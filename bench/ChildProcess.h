#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Starting the programs a benchmark measures, each as a user would start it, but in folders of its
// own, so that every run is a first run and the user's preference file is never read or written.
namespace child {

[[noreturn]] void fail(const std::string& program, const std::string& what);

// A new, empty folder in the temporary folder; pattern ends in "XXXXXX".
std::string makeFolder(const std::string& program, const std::string& pattern);

// This process's environment with the Qt platform and the preferences and runtime folders
// replaced.
std::vector<std::string> environmentFor(const std::string& platform, const std::string& config,
                                        const std::string& runtime);

// Starts arguments[0] with its standard output on output (or /dev/null when output is -1) and its
// standard error on /dev/null; the process id, or -1 when it could not be started.
pid_t start(std::vector<std::string> arguments, std::vector<std::string> environment,
            int output = -1);

} // namespace child
