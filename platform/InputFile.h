#pragma once

#include <string>

enum class InputFileStatus
{
    Read,      // text holds the whole file
    Empty,     // a regular file of size 0: nothing to format
    Unreadable // missing, a directory, or it cannot be opened or read
};

// Reads the whole named file as bytes (line ends are left to the engine).
// Only a regular file counts as empty by its size: a pipe or a device
// reports size 0 and is read like any other file.
InputFileStatus readInputFile(const std::string& path, std::string& text);
