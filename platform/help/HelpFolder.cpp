/*
 * Maps a help file path to files of the shipped help folder. The folder search starts from the
 * help file's directory; when it finds none, the first candidate folder is used instead.
 */
#include "HelpFolder.h"

#include "FileSystem.h"
#include "ShippedFolders.h"

namespace
{

const std::string HELP_FOLDER{"help"};

// The directory of the help file, with its final "/"; "" for a bare name.
std::string directoryOf(const std::string& helpFilePath)
{
    const std::string::size_type slash = helpFilePath.rfind('/');
    // Keeping the slash lets a folder name be joined on directly: "a/b.chm" gives "a/".
    return slash == std::string::npos ? std::string() : helpFilePath.substr(0, slash + 1);
}

} // namespace

std::string findHelpFolder(const std::string& helpFilePath)
{
    return findShippedFolder(directoryOf(helpFilePath), HELP_FOLDER);
}

std::string helpFolderFile(const std::string& helpFilePath, const std::string& fileName)
{
    std::string folder = findHelpFolder(helpFilePath);
    if (folder.empty())
    {
        const std::vector<std::string> candidates = shippedFolderCandidates(directoryOf(helpFilePath), HELP_FOLDER);
        if (candidates.empty())
            return fileName;
        folder = candidates.front();
    }
    return normalizedAbsolutePath(folder + "/" + fileName);
}
