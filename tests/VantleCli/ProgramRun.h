#pragma once

#include "support/SettingsSandbox.h"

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
    int signal = 0;  // the signal that ended the process; 0 when it exited
    std::string out;
    std::string err;
};

struct ProgramRun
{
    std::string program;
    std::vector<std::string> arguments;
    // Standard input: a file holding input, unless inputFrom names a file
    // or folder to give in its place, or inputClosed leaves it closed.
    std::string input;
    std::string inputFrom;
    bool inputClosed = false;
    // Variables to set (a value) or to remove (no value) in the child's copy
    // of this process's environment.
    std::map<std::string, std::optional<std::string>> environment;
    // The child's working directory; the current one when empty.
    std::string directory;
};

// A program started and not waited for yet, so that a test can act on it
// while it runs (send it a signal, say). Destroyed before wait, it kills
// the program and waits for it.
class StartedProgram
{
public:
    // Throws std::runtime_error when the program cannot be started.
    explicit StartedProgram(const ProgramRun& run);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    int pid() const { return pid_; }
    // Whether the program has ended already; does not wait.
    bool hasEnded();
    // Waits for the program to end and collects what it wrote.
    ProgramResult wait();

private:
    // The child's standard streams, as files.
    TemporaryFolder streams_;
    int pid_ = -1;
    bool ended_ = false;
    int waitStatus_ = 0;
};

// Starts the program and waits for it. Throws std::runtime_error when the
// program cannot be started.
ProgramResult runProgram(const ProgramRun& run);
