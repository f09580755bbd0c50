/*
 * Starts other programs with fork and exec, and replaces or ends this process. The argument and
 * environment lists only point into the caller's strings, which must outlive them. Every start
 * ends in become, which does not return.
 */
#include "host/Process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace host {
namespace {

constexpr int CANNOT_RUN = 127;
constexpr unsigned FIRST_OWN_FILE = STDERR_FILENO + 1;

// Built before a fork: the child of a threaded process must not allocate.
std::vector<char*> argumentVector(const CommandLine& command) {
    std::vector<char*> arguments;
    for (const auto& word : command) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);
    return arguments;
}

/// This process's environment without the names that `extra` sets, followed by `extra`.
std::vector<char*> environmentVector(const Environment& extra) {
    std::vector<char*> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view own(*entry);
        const auto isReplaced = [&](const std::string& added) {
            const size_t equals = added.find('=');
            // Compares the name together with its '=': "LANG=C" replaces "LANG=ru_RU" but not
            // "LANGUAGE=ru". An added entry without '=' replaces nothing.
            return own.size() > equals && own.substr(0, equals + 1) == std::string_view(added).substr(0, equals + 1);
        };
        if (std::none_of(extra.begin(), extra.end(), isReplaced)) entries.push_back(*entry);
    }
    for (const auto& entry : extra) {
        entries.push_back(const_cast<char*>(entry.c_str()));
    }
    entries.push_back(nullptr);
    return entries;
}

[[noreturn]] void become(const char* program, const std::vector<char*>& arguments, char** environment = environ) {
    // Marks the files to close at the exec, so the new program inherits only the three standard
    // streams.
    close_range(FIRST_OWN_FILE, ~0u, CLOSE_RANGE_CLOEXEC);
    execvpe(program, arguments.data(), environment);
    // Reached only when the exec failed. _exit leaves the buffers copied from the parent
    // unwritten, or their output would appear twice.
    _exit(CANNOT_RUN);
}

}  // namespace

pid_t startChild(const CommandLine& command, int output, const Environment& extra, int input) {
    const auto arguments = argumentVector(command);
    auto environment = environmentVector(extra);
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        if (input >= 0) dup2(input, STDIN_FILENO);
        become(arguments[0], arguments, environment.data());
    }
    // A program that cannot be run does not show here as -1, but later as exit status 127.
    return child;
}

void launch(const CommandLine& command) {
    const auto arguments = argumentVector(command);
    const pid_t child = fork();
    if (child == 0) {
        // The grandchild is adopted by the system, so nobody here has to wait for it.
        if (fork() == 0) {
            setsid();
            become(arguments[0], arguments);
        }
        _exit(EXIT_SUCCESS);
    }
    // After a failed fork child is -1, and waitpid would then wait for any child, such as the
    // server.
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
}

void runAgain(const CommandLine& command) {
    // The exec discards this process's memory, unwritten output included.
    std::fflush(nullptr);
    become(std::filesystem::read_symlink("/proc/self/exe").c_str(), argumentVector(command));
}

void endProcess(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace host
