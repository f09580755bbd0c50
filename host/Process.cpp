#include "host/Process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

[[noreturn]] void become(const char* program, const std::vector<char*>& arguments) {
    close_range(FIRST_OWN_FILE, ~0u, CLOSE_RANGE_CLOEXEC);
    execvp(program, arguments.data());
    _exit(CANNOT_RUN);
}

}  // namespace

pid_t startChild(const CommandLine& command, int output) {
    const auto arguments = argumentVector(command);
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        become(arguments[0], arguments);
    }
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
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
}

void runAgain(const CommandLine& command) {
    std::fflush(nullptr);
    become(std::filesystem::read_symlink("/proc/self/exe").c_str(), argumentVector(command));
}

void endProcess(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace host
