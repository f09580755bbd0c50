#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace host {

/// A program and its arguments. No shell ever sees them.
using CommandLine = std::vector<std::string>;

/// "NAME=VALUE" entries.
using Environment = std::vector<std::string>;

/// Starts a child that writes its standard output to `output` and ends when this process does. -1 on failure. The
/// child's environment is this process's with `extra` laid over it; this process's own stays as it is. It reads its
/// standard input from `input`, or else from this process's.
pid_t startChild(const CommandLine& command, int output, const Environment& extra = {}, int input = -1);

/// Starts a program from the PATH that lives on by itself.
void launch(const CommandLine& command);

/// Replaces this process with a new run of the same program. Children stay its children.
[[noreturn]] void runAgain(const CommandLine& command);

/// Ends the process as a phone does: at once, whatever its threads are in the middle of.
[[noreturn]] void endProcess(int status);

}  // namespace host
