#include "OutputFile.h"

#include "FileSystem.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace {

// The file a path names at the end of its chain of symbolic links; the
// path itself when it is no link or the chain cannot be followed.
std::string finalTarget(const std::string& path)
{
    std::error_code failure;
    if (!std::filesystem::is_symlink(path, failure))
        return path;
    const std::filesystem::path target = std::filesystem::canonical(path, failure);
    return failure ? path : target.string();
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
    const FileStatus status = fileStatus(path);
    if (status.exists && !status.regularFile)
        return !status.directory && writeDirectly(path, text);
    AtomicWriteOptions options;
    if (status.exists)
    {
        // The mode bits first: access() lets root write any file, even one
        // whose owner marked it read-only.
        if (status.readOnly || access(path.c_str(), W_OK) != 0)
            return false;
        options.mode = status.mode;
        options.owner = FileOwner{status.user, status.group};
    }
    return writeFileAtomically(finalTarget(path), text, options);
}
