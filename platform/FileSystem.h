#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

// File-system helpers of the scheme store and the built-in scheme
// installer: file status, listing a folder, reading a file whole and
// replacing a file atomically.

// The folder part of a path: "." when it has none, "/" for a file in the
// root folder.
std::string folderOf(const std::string& path);

// The path as a user should read it: absolute, with "." and ".." resolved
// and symbolic links followed as far as the path exists ("bin/../share"
// is the folder that ".." really leads to); the rest, which does not exist,
// as written but normalised.
std::string normalizedAbsolutePath(const std::string& path);

// A file's status as stat gives it (symbolic links followed).
struct FileStatus
{
    bool exists = false;
    bool regularFile = false;
    bool directory = false;
    // The mode has no owner write bit. This, never access(), marks a
    // read-only file: access() says every file is writable to root, and
    // Linux lets anyone who may write the folder delete or replace a
    // read-only file, so code that must spare such files checks this.
    bool readOnly = false;
    // The permission bits (including set-id and sticky bits).
    unsigned mode = 0;
    // The owning user and group.
    unsigned user = 0;
    unsigned group = 0;
    timespec modified{};
    // Which file this is, and its size: with the modification time they
    // tell whether a file was changed or replaced since it was looked at.
    unsigned long long device = 0;
    unsigned long long inode = 0;
    unsigned long long size = 0;
};

FileStatus fileStatus(const std::string& path);

// Whether two statuses show the same version of the same file: the same
// device, inode, size and modification time.
bool isSameFileVersion(const FileStatus& a, const FileStatus& b);

// Whether anything, even a dangling symbolic link, has this name.
bool pathExists(const std::string& path);

// Whether modification time a lies after b.
bool isLater(const timespec& a, const timespec& b);

// The names of the regular files of the folder whose name ends with suffix
// and is longer than it, without hidden files (leading "."), sorted
// byte-wise so that every caller sees them in the same order whatever the
// file system delivers. Empty when the folder cannot be listed.
std::vector<std::string> listFiles(const std::string& folder, const std::string& suffix);

// Why the folder cannot be listed, in the system's words ("Not a
// directory", "Permission denied", ...); "" when it can.
std::string folderUnreadableReason(const std::string& folder);

// The whole contents of the file; false when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& content);

// The whole contents of the file when it is a regular file, and status the
// status of the file read, taken before reading. Anything else is never
// read: opening a FIFO would wait for a writer, and opening a device may
// do more than read. False for that, and when it cannot be opened or read.
bool readRegularFile(const std::string& path, std::string& content, FileStatus& status);

// The owner of a file: user and group ids.
struct FileOwner
{
    unsigned user = 0;
    unsigned group = 0;
};

struct AtomicWriteOptions
{
    // The new file's permission bits; without them a new file gets 0666
    // less the process's umask.
    std::optional<unsigned> mode;
    // The new file's modification time; without it, the time of writing.
    std::optional<timespec> modified;
    // The new file's owner, where the process may give files away (as root
    // may); without it, or where it may not, the process's own user.
    std::optional<FileOwner> owner;
};

// Replaces the file with content so that readers only ever see the old or
// the new file whole: the text goes into a new temporary file in the same
// folder, which is flushed to disk and renamed over path. On failure the
// temporary file is removed, path is left as it was, and false comes back;
// so it is when SIGINT, SIGTERM or SIGHUP ends the program meanwhile
// (TerminationCleanup.h).
bool writeFileAtomically(const std::string& path, const std::string& content,
                         const AtomicWriteOptions& options = AtomicWriteOptions());
