#include "CompilerCheck.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

bool gxxInstalled()
{
    static const bool installed = std::system("g++ --version > /dev/null 2>&1") == 0;
    return installed;
}

} // namespace

std::optional<bool> gxxAccepts(const std::string& source, const std::string& options)
{
    if (!gxxInstalled())
        return std::nullopt;
    // One file per process, so that test shards running at once never share
    // it.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quillfair-gxx-check-" + std::to_string(getpid()) + ".cpp");
    {
        std::ofstream out(file, std::ios::binary);
        out << source;
    }
    const std::string command = "g++ -fsyntax-only -w " + options + " -x c++ '" + file.string() + "' > /dev/null 2>&1";
    const bool accepted = std::system(command.c_str()) == 0;
    std::filesystem::remove(file);
    return accepted;
}
