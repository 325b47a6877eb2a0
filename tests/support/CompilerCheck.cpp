/*
 * Asks g++ whether a source text passes a syntax-only check with the given options, by writing it
 * to a temporary file. The result is empty when g++ cannot be run or the file cannot be made.
 * CompilerVerdicts keeps each result per source and options pair.
 */
#include "CompilerCheck.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The exit status of a shell command; -1 when the shell did not run it.
int exitStatus(const std::string& command)
{
    const int status = std::system(command.c_str());
    // A command ended by a signal also gives -1, so only a normal exit code comes back.
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool gxxRuns()
{
    // The static local makes the probe run once per process.
    static const bool runs = exitStatus("g++ --version > /dev/null 2>&1") == 0;
    return runs;
}

} // namespace

std::optional<bool> gxxAccepts(const std::string& source, const std::vector<std::string>& options)
{
    if (!gxxRuns())
        return std::nullopt;
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/qf-syntax-XXXXXX";
    // mkstemp fills in the XXXXXX of path in place and creates the file. The descriptor is closed
    // at once because the ofstream reopens the file by path.
    const int descriptor = mkstemp(path.data());
    if (descriptor < 0)
        return std::nullopt;
    close(descriptor);
    {
        std::ofstream out(path, std::ios::binary);
        out << source;
    }
    std::string command = "g++ -fsyntax-only -x c++";
    for (const std::string& option : options)
        command += " '" + option + "'";
    command += " '" + path + "' > /dev/null 2>&1";
    const int status = exitStatus(command);
    std::remove(path.c_str());
    return status == 0;
}

std::optional<bool> CompilerVerdicts::accepts(const std::string& source, const std::vector<std::string>& options)
{
    const auto key = std::make_pair(source, options);
    const auto found = verdicts_.find(key);
    if (found != verdicts_.end())
        return found->second;
    // An empty result is kept too, so that key is not tried again.
    return verdicts_[key] = gxxAccepts(source, options);
}
