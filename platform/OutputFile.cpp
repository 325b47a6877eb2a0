#include "OutputFile.h"

#include "FileSystem.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// As many links as the system follows in one path before it gives up.
constexpr int MAX_LINKS_FOLLOWED = 40;

// The name a write through path lands on: path itself when it is no
// symbolic link, else the end of its chain of links. That end need not
// exist: writing through a link whose target is missing creates the
// target, as opening the link for writing would. A link's relative target
// counts from the link's folder. Nothing when the chain does not end (a
// loop) or a link cannot be read.
std::optional<std::string> endOfLinks(const std::string& path)
{
    std::string name = path;
    for (int followed = 0; followed <= MAX_LINKS_FOLLOWED; ++followed)
    {
        struct stat status;
        if (lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return name;
        std::error_code failure;
        const std::string target = std::filesystem::read_symlink(name, failure).string();
        if (failure || target.empty())
            return std::nullopt;
        name = target[0] == '/' ? target : folderOf(name) + "/" + target;
    }
    return std::nullopt;
}

bool writeDirectly(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return !out.fail();
}

} // namespace

bool writeOutputFile(const std::string& path, const std::string& text)
{
    const std::optional<std::string> target = endOfLinks(path);
    if (!target)
        return false;
    const FileStatus status = fileStatus(*target);
    if (status.exists && !status.regularFile)
        return !status.directory && writeDirectly(*target, text);
    AtomicWriteOptions options;
    if (status.exists)
    {
        // The mode bits first: access() lets root write any file, even one
        // whose owner marked it read-only.
        if (status.readOnly || access(target->c_str(), W_OK) != 0)
            return false;
        options.mode = status.mode;
        options.owner = FileOwner{status.user, status.group};
    }
    return writeFileAtomically(*target, text, options);
}
