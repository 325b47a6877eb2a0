#include "InPlaceFile.h"

#include "OutputFile.h"
#include "TextFileForm.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Whether the name is a symbolic link, dangling or not.
bool isSymbolicLink(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

} // namespace

InPlaceFile::InPlaceFile(std::string path) : path_(std::move(path))
{
}

InPlaceFile::ReadResult InPlaceFile::read()
{
    bytes_.clear();
    engineText_.clear();
    const FileStatus status = fileStatus(path_);
    seen_ = status;
    if (!status.exists)
        return ReadResult::Missing;
    // The mode bits decide, not access() alone: root may write any file, yet
    // one whose owner took away the write bit is not to be changed.
    if (status.readOnly || access(path_.c_str(), R_OK | W_OK) != 0)
        return ReadResult::NotReadWrite;
    if (!status.regularFile)
        return ReadResult::Unreadable;
    if (status.size == 0)
        return ReadResult::Empty;
    if (!readRegularFile(path_, bytes_, seen_))
        return ReadResult::Unreadable;
    // Formatting UTF-16 text or an object file as bytes would corrupt it.
    if (Pellam::isBinaryText(bytes_))
        return ReadResult::Binary;
    engineText_ = Pellam::withLfLineEnds(bytes_);
    return ReadResult::Read;
}

const std::string& InPlaceFile::path() const
{
    return path_;
}

const std::string& InPlaceFile::bytes() const
{
    return bytes_;
}

const std::string& InPlaceFile::engineText() const
{
    return engineText_;
}

InPlaceFile::WriteResult InPlaceFile::replace(const std::string& formatted, const std::string& backupExtension)
{
    const std::string text = Pellam::withLineEnd(formatted, Pellam::dominantLineEnd(bytes_));
    // Rewriting equal bytes would only touch the file's time and overwrite
    // the backup of an earlier run, which holds the text before formatting.
    if (text == bytes_)
        return WriteResult::Unchanged;

    // Whatever changed the file since it was read would be lost.
    const FileStatus current = fileStatus(path_);
    if (!isSameFileVersion(current, seen_))
        return WriteResult::WriteBackFailed;

    if (!backupExtension.empty() && !writeBackup(backupExtension, current))
        return WriteResult::BackupFailed;
    return writeOutputFile(path_, text) ? WriteResult::Written : WriteResult::WriteBackFailed;
}

bool InPlaceFile::writeBackup(const std::string& backupExtension) const
{
    const FileStatus current = fileStatus(path_);
    return isSameFileVersion(current, seen_) && writeBackup(backupExtension, current);
}

bool InPlaceFile::writeBackup(const std::string& backupExtension, const FileStatus& current) const
{
    const std::string backupPath = path_ + "." + backupExtension;
    // Following the link would write the backup into whatever file it
    // names; replacing it would break what someone set up on purpose.
    if (isSymbolicLink(backupPath))
        return false;
    AtomicWriteOptions options;
    options.mode = current.mode;
    options.owner = FileOwner{current.user, current.group};
    return writeFileAtomically(backupPath, bytes_, options);
}
