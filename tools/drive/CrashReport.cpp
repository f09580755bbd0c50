#include "tools/drive/CrashReport.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/Process.h"

namespace drive {
namespace {

// Not safe in a signal handler, strictly; but the process is lost anyway, and the names are worth the risk.
void printCallStack() {
    constexpr int MOST_FRAMES = 40;
    void* frames[MOST_FRAMES];
    const int count = backtrace(frames, MOST_FRAMES);
    for (int i = 0; i < count; ++i) {
        Dl_info place{};
        if (!dladdr(frames[i], &place) || !place.dli_sname) continue;
        const char* name = abi::__cxa_demangle(place.dli_sname, nullptr, nullptr, nullptr);
        if (!name || std::strncmp(name, "std::", 5) != 0)
            std::fprintf(stderr, "  in %.160s\n", name ? name : place.dli_sname);
    }
}

[[maybe_unused]] void onCrash(int signal) {
    std::fprintf(stderr, "\nFAILED on the line above: %s\n", strsignal(signal));
    printCallStack();
    host::endProcess(EXIT_FAILURE);
}

void onExit() {
    std::fprintf(stderr, "\nFAILED on the line above: the game ended the process\n");
    printCallStack();
    host::endProcess(EXIT_FAILURE);
}

}  // namespace

void reportCrashes() {
    std::atexit(onExit);
// The address sanitizer has a better report of its own.
#ifndef __SANITIZE_ADDRESS__
    static char spareStack[256 * 1024];
    const stack_t stack{.ss_sp = spareStack, .ss_size = sizeof spareStack};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onCrash;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) sigaction(signal, &action, nullptr);
#endif
}

}  // namespace drive
