/*
 * Lists, in search order, where a shipped data folder may lie, and picks the first candidate that
 * is a directory.
 */
#include "ShippedFolders.h"

#include "FileSystem.h"

std::vector<std::string> shippedFolderCandidates(const std::string& programDirectory, const std::string& name)
{
    std::vector<std::string> candidates;
    if (!programDirectory.empty())
    {
        candidates.push_back(programDirectory + name);
        candidates.push_back(programDirectory + "../share/quillfair/" + name);
        candidates.push_back(programDirectory + "../../share/quillfair/" + name);
    }
#ifdef QF_SOURCE_DATA_DIR
    // This candidate is added even when programDirectory is empty, and always last, so the
    // locations beside the program come first.
    candidates.push_back(QF_SOURCE_DATA_DIR "/" + name);
#endif
    return candidates;
}

std::string findShippedFolder(const std::string& programDirectory, const std::string& name)
{
    // A candidate that exists as a plain file is passed over.
    for (const std::string& candidate : shippedFolderCandidates(programDirectory, name))
        if (fileStatus(candidate).directory)
            return candidate;
    return std::string();
}
