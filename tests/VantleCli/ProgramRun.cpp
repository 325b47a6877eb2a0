/*
 * Starts a child process with posix_spawn and later reaps it, with its standard streams redirected
 * to files in a temporary folder that StartedProgram owns. The constructor writes the input file
 * and builds the file actions, argument vector and environment, then spawns the child. hasEnded
 * polls and wait blocks, and both record the wait status; wait then reads the output files back.
 * The destructor kills and reaps a child that was never waited for, and runProgram chains
 * construction and wait.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

// Copies this process's environment, drops every variable named in changes, then appends the
// changes that have a value. For example, HOME=/x with changes {HOME: "/y", USAGE_LEVEL: none}
// gives HOME=/y and no USAGE_LEVEL.
std::vector<std::string> childEnvironment(const std::map<std::string, std::optional<std::string>>& changes)
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string variable = *entry;
        // A variable's name is the text before the first '='; an entry with no '=' is compared
        // whole.
        if (changes.count(variable.substr(0, variable.find('='))) == 0)
            variables.push_back(variable);
    }
    for (const auto& [name, value] : changes)
        if (value)
            variables.push_back(name + "=" + *value);
    return variables;
}

// The pointers point into texts, which must stay alive and unresized until the spawn; the trailing
// null ends the array, as posix_spawn requires.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(&text[0]);
    pointers.push_back(nullptr);
    return pointers;
}

std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// posix_spawn_file_actions_t, released whatever happens.
class FileActions
{
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    void open(int fd, const std::string& path, int flags)
    {
        // The 0600 mode applies only when O_CREAT creates the file.
        posix_spawn_file_actions_addopen(&actions_, fd, path.c_str(), flags, 0600);
    }
    void close(int fd) { posix_spawn_file_actions_addclose(&actions_, fd); }
    void changeDirectory(const std::string& path)
    {
        posix_spawn_file_actions_addchdir_np(&actions_, path.c_str());
    }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

} // namespace

StartedProgram::StartedProgram(const ProgramRun& run)
{
    // The streams go through files: a child that writes much while its
    // input is still being fed cannot block on a full pipe.
    const std::string inPath = streams_.path() + "/in";
    // The input file is written even when inputFrom or inputClosed means it will not be used.
    std::ofstream(inPath, std::ios::binary) << run.input;

    FileActions actions;
    if (run.inputClosed)
        actions.close(0);
    else
        actions.open(0, run.inputFrom.empty() ? inPath : run.inputFrom, O_RDONLY);
    actions.open(1, streams_.path() + "/out", O_WRONLY | O_CREAT | O_TRUNC);
    actions.open(2, streams_.path() + "/err", O_WRONLY | O_CREAT | O_TRUNC);

    std::vector<std::string> arguments{run.program};
    arguments.insert(arguments.end(), run.arguments.begin(), run.arguments.end());
    std::vector<std::string> variables = childEnvironment(run.environment);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(variables);

    // File actions run in the child in the order they were added, so the stream files are opened
    // before any change of directory.
    if (!run.directory.empty())
        actions.changeDirectory(run.directory);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, run.program.c_str(), actions.get(), nullptr, argv.data(), envp.data());
    if (spawned != 0)
        throw std::runtime_error("cannot start " + run.program + ": " + std::strerror(spawned));
    pid_ = child;
}

StartedProgram::~StartedProgram()
{
    // A child that was not reaped is killed and reaped here, so none outlives the object; a child
    // already reaped by hasEnded or wait is left alone.
    if (pid_ > 0 && !ended_)
    {
        kill(pid_, SIGKILL);
        int ignored = 0;
        waitpid(pid_, &ignored, 0);
    }
}

bool StartedProgram::hasEnded()
{
    if (!ended_ && waitpid(pid_, &waitStatus_, WNOHANG) == pid_)
        ended_ = true;
    return ended_;
}

ProgramResult StartedProgram::wait()
{
    while (!ended_)
    {
        // A wait interrupted by a signal is retried.
        if (waitpid(pid_, &waitStatus_, 0) == pid_)
            ended_ = true;
        else if (errno != EINTR)
            throw std::runtime_error("cannot wait for the program");
    }

    ProgramResult result;
    // A normal exit leaves signal at 0; a death by signal leaves status at -1.
    result.status = WIFEXITED(waitStatus_) ? WEXITSTATUS(waitStatus_) : -1;
    result.signal = WIFSIGNALED(waitStatus_) ? WTERMSIG(waitStatus_) : 0;
    result.out = contentsOf(streams_.path() + "/out");
    result.err = contentsOf(streams_.path() + "/err");
    return result;
}

ProgramResult runProgram(const ProgramRun& run)
{
    // The temporary is destroyed after wait has set ended_, so its destructor sends no signal.
    return StartedProgram(run).wait();
}
