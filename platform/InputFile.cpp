/*
 * Reads a path's whole bytes into text and returns a status: a missing path or a directory is
 * Unreadable, and a zero-size regular file is Empty.
 */
#include "InputFile.h"

#include "FileSystem.h"

InputFileStatus readInputFile(const std::string& path, std::string& text)
{
    const FileStatus status = fileStatus(path);
    if (!status.exists || status.directory)
        return InputFileStatus::Unreadable;
    if (status.regularFile && status.size == 0)
        return InputFileStatus::Empty;
    return readWholeFile(path, text) ? InputFileStatus::Read : InputFileStatus::Unreadable;
}
