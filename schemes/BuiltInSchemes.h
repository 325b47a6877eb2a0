#pragma once

#include <string>
#include <vector>

// The built-in schemes: the ".qfs" files shipped with the program (the
// source tree's data/schemes, installed beside the program). They are
// copied read-only into the default scheme folder, where the scheme store
// lists them as built-in schemes that nothing may change or delete.

// The folders where the shipped schemes may be, in the order searched:
// <program dir>/schemes, the installed share folder seen from bin/ and from
// lib/quillfair/, and the source tree's data/schemes
// (shippedFolderCandidates).
std::vector<std::string> shippedSchemeFolderCandidates();

// The first candidate that is a directory; "" when none is.
std::string findShippedSchemeFolder();

struct BuiltInInstallReport
{
    // File names copied or refreshed, and those that could not be.
    std::vector<std::string> installed;
    std::vector<std::string> failed;
};

// Copies each shipped ".qfs" file of shippedFolder into schemeFolder with
// mode 0444 and the shipped file's modification time, where no file of
// its name is there yet, or where a read-only copy is there and the
// shipped file is newer. A writable file of the same name (a user's
// scheme, or a built-in made writable to upgrade it) is never replaced.
// Each copy replaces its target atomically.
BuiltInInstallReport installBuiltInSchemes(const std::string& shippedFolder, const std::string& schemeFolder);

// The scheme folder of a front end's store: getSchemeStorePath(). When
// that is the default per-user folder, it is created if missing and the
// built-in schemes of shippedFolder (by default findShippedSchemeFolder())
// are installed in it; a folder chosen in the settings is left as it is.
// A built-in that cannot be copied is left out (the store is still
// usable).
std::string prepareSchemeDirectory();
std::string prepareSchemeDirectory(const std::string& shippedFolder);
