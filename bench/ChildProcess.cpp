/*
 * Starts child processes with a replaced environment and redirected output. A caller gets folders
 * from makeFolder, passes their paths to environmentFor, and hands the resulting list to start,
 * which returns without waiting, so reaping the child is left to the caller. A folder that cannot
 * be made ends the whole program through fail, while a failed spawn is only reported as -1.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace child {

namespace {

// The pointers reach into the strings themselves, so the vector must outlive the list unchanged;
// the closing null marks its end for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> list;
    for (std::string& text : strings)
        list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

} // namespace

void fail(const std::string& program, const std::string& what)
{
    std::fprintf(stderr, "%s: %s\n", program.c_str(), what.c_str());
    std::exit(1);
}

std::string makeFolder(const std::string& program, const std::string& pattern)
{
    std::string path = (std::filesystem::temp_directory_path() / pattern).string();
    // mkdtemp replaces the XXXXXX in place, so path then holds the real name.
    if (!mkdtemp(path.data()))
        fail(program, "cannot make a temporary folder: " + std::string(std::strerror(errno)));
    return path;
}

std::vector<std::string> environmentFor(const std::string& platform, const std::string& config,
                                        const std::string& runtime)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // Old entries are dropped because a name listed twice would leave unclear which value the
        // child reads.
        if (variable.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
            variable.rfind("XDG_CONFIG_HOME=", 0) != 0 &&
            variable.rfind("XDG_RUNTIME_DIR=", 0) != 0)
            environment.push_back(variable);
    }
    environment.push_back("QT_QPA_PLATFORM=" + platform);
    environment.push_back("XDG_CONFIG_HOME=" + config);
    environment.push_back("XDG_RUNTIME_DIR=" + runtime);
    return environment;
}

pid_t start(std::vector<std::string> arguments, std::vector<std::string> environment, int output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) {
        // These actions run in the child, in this order; the caller's own descriptor stays open.
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    auto argumentList = pointers(arguments);
    auto environmentList = pointers(environment);
    pid_t process = -1;
    // posix_spawn does not search PATH, and it returns the error number instead of setting errno.
    const int started = posix_spawn(&process, argumentList[0], &actions, nullptr,
                                    argumentList.data(), environmentList.data());
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? process : -1;
}

} // namespace child
