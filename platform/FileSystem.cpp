#include "FileSystem.h"

#include "TerminationCleanup.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

std::string folderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string normalizedAbsolutePath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return std::filesystem::path(path).lexically_normal().string();
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : resolved).string();
}

namespace {

bool writeAll(int fd, const std::string& text)
{
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0)
    {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Creates a new, empty temporary file in the folder, named so that no
// listing of scheme files picks it up (hidden, no scheme extension) and
// short enough for any file system. Created with mode 0666 so that the
// umask applies as it does to any new file. -1 when none can be created.
int createTemporaryFile(const std::string& folder, std::string& name)
{
    static std::atomic<unsigned> counter{0};
    // A name can only be taken by another writer's leftover; give up after
    // a bounded number of attempts rather than loop on a folder that
    // refuses every name.
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        name = folder + "/.quillfair-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool readAll(int fd, std::string& content)
{
    // A regular file's size makes the room at once: a large file is then
    // held in a string of its own size, not in one grown by doubling.
    struct stat opened;
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_size > 0)
        content.reserve(content.size() + static_cast<std::size_t>(opened.st_size));
    std::vector<char> buffer(8192);
    for (;;)
    {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got > 0)
            content.append(buffer.data(), static_cast<std::size_t>(got));
        else if (got == 0)
            return true;
        else if (errno != EINTR)
            return false;
    }
}

FileStatus statusOf(const struct stat& status)
{
    FileStatus result;
    result.exists = true;
    result.regularFile = S_ISREG(status.st_mode);
    result.directory = S_ISDIR(status.st_mode);
    result.readOnly = (status.st_mode & S_IWUSR) == 0;
    result.mode = status.st_mode & 07777;
    result.user = status.st_uid;
    result.group = status.st_gid;
    result.modified = status.st_mtim;
    result.device = status.st_dev;
    result.inode = status.st_ino;
    result.size = static_cast<unsigned long long>(status.st_size);
    return result;
}

bool applyOptions(int fd, const AtomicWriteOptions& options)
{
    // The owner first: giving a file away clears its set-id bits, which
    // the mode then puts back. Only a process that may give files away
    // can keep the owner; for any other the file is its own, as a new
    // file would be.
    if (options.owner &&
        fchown(fd, static_cast<uid_t>(options.owner->user), static_cast<gid_t>(options.owner->group)) != 0 &&
        errno != EPERM)
        return false;
    if (options.mode && fchmod(fd, static_cast<mode_t>(*options.mode)) != 0)
        return false;
    if (options.modified)
    {
        timespec times[2];
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT; // access time: leave it
        times[1] = *options.modified;
        if (futimens(fd, times) != 0)
            return false;
    }
    return true;
}

} // namespace

FileStatus fileStatus(const std::string& path)
{
    struct stat status;
    if (path.empty() || stat(path.c_str(), &status) != 0)
        return FileStatus();
    return statusOf(status);
}

bool isSameFileVersion(const FileStatus& a, const FileStatus& b)
{
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

bool pathExists(const std::string& path)
{
    struct stat status;
    return !path.empty() && lstat(path.c_str(), &status) == 0;
}

bool isLater(const timespec& a, const timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

std::vector<std::string> listFiles(const std::string& folder, const std::string& suffix)
{
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    if (folder.empty())
        return names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (name.size() <= suffix.size() || name[0] == '.' ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string folderUnreadableReason(const std::string& folder)
{
    DIR* listing = opendir(folder.c_str());
    if (!listing)
        return std::generic_category().message(errno);
    closedir(listing);
    return std::string();
}

bool readWholeFile(const std::string& path, std::string& content)
{
    content.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool readable = readAll(fd, content);
    ::close(fd);
    return readable;
}

bool readRegularFile(const std::string& path, std::string& content, FileStatus& status)
{
    content.clear();
    status = FileStatus();
    // Without O_NONBLOCK, opening a FIFO put there since the caller looked
    // would wait for a writer; a regular file reads the same either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened;
    const bool readable = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && readAll(fd, content);
    ::close(fd);
    if (readable)
        status = statusOf(opened);
    else
        content.clear();
    return readable;
}

bool writeFileAtomically(const std::string& path, const std::string& content, const AtomicWriteOptions& options)
{
    std::string temporary;
    int fd = -1;
    {
        const TerminationSignalsHeld held;
        fd = createTemporaryFile(folderOf(path), temporary);
        if (fd < 0)
            return false;
        watchTemporaryFile(temporary);
    }
    const bool written = writeAll(fd, content) && applyOptions(fd, options) && fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;

    const TerminationSignalsHeld held;
    const bool renamed = written && closed && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!renamed)
        std::remove(temporary.c_str());
    unwatchTemporaryFile();
    return renamed;
}
