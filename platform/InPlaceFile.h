#pragma once

#include "FileSystem.h"

#include <string>

// A source file formatted in place: read once, then replaced so that a
// failure never loses or half-writes it.
class InPlaceFile
{
public:
    enum class ReadResult { Read, Empty, Missing, NotReadWrite, Unreadable, Binary };
    enum class WriteResult { Written, Unchanged, BackupFailed, WriteBackFailed };

    explicit InPlaceFile(std::string path);

    // Opens only a regular file (a FIFO or device named x.cpp gives
    // Unreadable and never blocks); a mode without the owner write bit gives
    // NotReadWrite; size 0 gives Empty; a NUL byte gives Binary. Records the
    // device, inode, size and modification time seen.
    ReadResult read();

    const std::string& path() const;
    // The bytes read, and the text for the engine (line ends made LF).
    const std::string& bytes() const;
    const std::string& engineText() const;

    // formatted: the engine's LF text. It is written back with the line end
    // the file mostly had (TextFileForm's dominantLineEnd/withLineEnd).
    // Equal to bytes(): nothing written, Unchanged. Otherwise, just before
    // writing, the file's device/inode/size/mtime must be as read
    // (else WriteBackFailed, nothing written); a non-empty backupExtension
    // writes path + "." + backupExtension atomically from bytes() with the
    // file's mode, and its owner where the process may give files away
    // (a backup name that is a symbolic link, or any failure:
    // BackupFailed, link/target/old backup untouched, file not written);
    // then the file is replaced via writeOutputFile (mode, owner, symlink
    // kept; failure: WriteBackFailed, file keeps its bytes).
    // Called after read() gave Read.
    WriteResult replace(const std::string& formatted, const std::string& backupExtension);

    // Only the backup of replace(), for a text formatted elsewhere (an
    // editor's copy of the file): false when the file changed since read()
    // or the backup could not be written as replace() would.
    bool writeBackup(const std::string& backupExtension) const;

private:
    bool writeBackup(const std::string& backupExtension, const FileStatus& current) const;

    std::string path_;
    std::string bytes_;
    std::string engineText_;
    // The file as read() found it, to tell whether anyone changed it since.
    FileStatus seen_;
};
