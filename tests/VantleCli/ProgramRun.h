#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// Runs a program as a child process, the way a user or a build script
// does: given arguments, an environment and standard input, it collects
// the exit status, standard output and standard error.

struct ProgramResult
{
    int status = -1; // the exit status; -1 when the process did not exit normally
    std::string out;
    std::string err;
};

struct ProgramRun
{
    std::string program;
    std::vector<std::string> arguments;
    std::string input;
    // Variables to set (a value) or to remove (no value) in the child's copy
    // of this process's environment.
    std::map<std::string, std::optional<std::string>> environment;
    // The child's working directory; the current one when empty.
    std::string directory;
};

// Throws std::runtime_error when the program cannot be started.
ProgramResult runProgram(const ProgramRun& run);
