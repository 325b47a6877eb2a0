#include "PlatformPaths.h"

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string homeDirectory()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    // No usable HOME: ask the password database, with a buffer grown until
    // the entry fits.
    std::vector<char> buffer(1024);
    for (;;)
    {
        passwd entry{};
        passwd* found = nullptr;
        const int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE)
        {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || !found || !found->pw_dir || found->pw_dir[0] != '/')
            return std::string();
        return found->pw_dir;
    }
}

std::string baseDirectory(const char* variable, const char* defaultUnderHome)
{
    const char* value = std::getenv(variable);
    if (value && value[0] == '/')
        return value;
    const std::string home = homeDirectory();
    if (home.empty())
        return std::string();
    return home + defaultUnderHome;
}

} // namespace

std::string xdgConfigHome()
{
    return baseDirectory("XDG_CONFIG_HOME", "/.config");
}

std::string xdgDataHome()
{
    return baseDirectory("XDG_DATA_HOME", "/.local/share");
}

std::string executablePath()
{
    // readlink does not say how long the link is; grow the buffer until the
    // whole target fits.
    std::vector<char> buffer(256);
    for (;;)
    {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return std::string();
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

std::string imagePathOf(const void* address)
{
    Dl_info image;
    if (dladdr(address, &image) == 0 || !image.dli_fname)
        return std::string();
    // A library carries the path it was loaded by; the program carries
    // only what it was started as (argv[0], maybe relative to a folder
    // since left), so /proc/self/exe is the sure source for it.
    if (image.dli_fname[0] != '/')
        return executablePath();
    char* resolved = realpath(image.dli_fname, nullptr);
    if (!resolved)
        return std::string();
    std::string path(resolved);
    std::free(resolved);
    return path;
}

bool makeDirectories(const std::string& path, unsigned mode)
{
    if (path.empty())
        return false;
    // Create each ancestor in turn, from the root down.
    std::string::size_type slash = 0;
    while (slash != std::string::npos)
    {
        slash = path.find('/', slash + 1);
        const std::string prefix = path.substr(0, slash);
        if (prefix.empty())
            continue;
        if (mkdir(prefix.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST)
            return false;
    }
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}
