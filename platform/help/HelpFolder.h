#pragma once

#include <string>

// The help is a folder of HTML pages shipped with the programs (the source
// tree's data/help): the programs still name their help files as the
// compiled help of the platform they come from ("<dir>/Quillfair.chm",
// "<dir>/QuillfairContext.chm"), and these map such a name to its page.

// The help folder for a help file of the program in <dir>: the first of
// <dir>help, <dir>../share/quillfair/help and the source tree's data/help
// that is a directory; "" when none is.
std::string findHelpFolder(const std::string& helpFilePath);

// The file of that name in the help folder of helpFilePath, as a
// normalised absolute path (normalizedAbsolutePath). When there is no help
// folder, the path it would have in the first folder searched, so that a
// message can say where it was looked for.
std::string helpFolderFile(const std::string& helpFilePath, const std::string& fileName);
