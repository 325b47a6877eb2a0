/*
 * Missing paths and folders are unreadable. Only a regular file is tested for emptiness; anything
 * else goes straight to a whole read.
 */
#include "InputFile.h"

#include "AppSettings.h"
#include "FileSystem.h"

InputFileStatus readInputFile(const std::string& path, std::string& text)
{
    const FileStatus status = fileStatus(path);
    if (!status.exists || status.directory)
        return InputFileStatus::Unreadable;
    if (status.regularFile && !fileHasContent(path))
        return InputFileStatus::Empty;
    return readWholeFile(path, text) ? InputFileStatus::Read : InputFileStatus::Unreadable;
}
