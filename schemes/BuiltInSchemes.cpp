/*
 * Installs the shipped read-only schemes into the default scheme folder. prepareSchemeDirectory
 * gets the configured folder. Only when that equals the default one, trailing slashes ignored,
 * does it create the folder and call installBuiltInSchemes, which copies each shipped ".qfs" file
 * that isCopyDue accepts.
 */
#include "BuiltInSchemes.h"

#include "AppSettings.h"
#include "FileSystem.h"
#include "FunctionTrace.h"
#include "PlatformPaths.h"
#include "ShippedFolders.h"
#include "VantleUI_PropertySetStore.h"

namespace {

const std::string SHIPPED_SCHEMES_FOLDER{"schemes"};

std::string withSlash(const std::string& folder)
{
    // An empty folder stays empty rather than becoming "/", the root.
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

std::string withoutSlash(std::string folder)
{
    // Stops at one character so that "/" stays the root; "a//" becomes "a".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// A copy is due when there is nothing of that name yet, or a read-only
// (built-in) copy older than the shipped file.
bool isCopyDue(const FileStatus& shipped, const std::string& target)
{
    if (!pathExists(target))
        return true;
    const FileStatus installed = fileStatus(target);
    // A target whose status cannot be read is not copied over, and neither is a read-only copy
    // that is as new as the shipped file.
    return installed.exists && installed.readOnly && isLater(shipped.modified, installed.modified);
}

} // namespace

std::vector<std::string> shippedSchemeFolderCandidates()
{
    return shippedFolderCandidates(getAppDirectory(), SHIPPED_SCHEMES_FOLDER);
}

std::string findShippedSchemeFolder()
{
    return findShippedFolder(getAppDirectory(), SHIPPED_SCHEMES_FOLDER);
}

BuiltInInstallReport installBuiltInSchemes(const std::string& shippedFolder, const std::string& schemeFolder)
{
    Base::FunctionTrace trace("installBuiltInSchemes");
    BuiltInInstallReport report;
    if (shippedFolder.empty() || schemeFolder.empty())
        return report;
    for (const std::string& name : listFiles(shippedFolder, VantleUI::PropertySetStore::FILE_EXTENSION))
    {
        const std::string source = withSlash(shippedFolder) + name;
        const std::string target = withSlash(schemeFolder) + name;
        const FileStatus shipped = fileStatus(source);
        if (!isCopyDue(shipped, target))
            continue;
        trace << "Installing \"" << target << "\"\n";
        AtomicWriteOptions options;
        options.mode = 0444;
        // Giving the copy the shipped file's time makes the next run find the two times equal, so
        // isLater is false and the file is not copied again.
        options.modified = shipped.modified;
        std::string content;
        if (readWholeFile(source, content) && writeFileAtomically(target, content, options))
            report.installed.push_back(name);
        else
        {
            trace << "Could not install \"" << target << "\"\n";
            // A failed copy is reported, and the loop goes on with the next file.
            report.failed.push_back(name);
        }
    }
    return report;
}

std::string prepareSchemeDirectory()
{
    return prepareSchemeDirectory(findShippedSchemeFolder());
}

std::string prepareSchemeDirectory(const std::string& shippedFolder)
{
    const std::string directory = getSchemeStorePath();
    const std::string defaultDirectory = getDefaultSchemeStorePath();
    // Comparing without trailing slashes lets "…/schemes" from the settings match the default
    // "…/schemes/"; any other folder is returned untouched.
    if (directory.empty() || withoutSlash(directory) != withoutSlash(defaultDirectory))
        return directory;
    // The folder is created on first use; it may also have been removed
    // since the settings named it.
    if (makeDirectories(withoutSlash(directory), 0777))
        installBuiltInSchemes(shippedFolder, directory);
    return directory;
}
