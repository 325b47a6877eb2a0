#pragma once

#include <string>
#include <vector>

// The folders of data shipped with the programs (the built-in schemes, the
// help pages), one sub-folder per kind: the installed programs find them
// beside themselves or in the installed share folder, and a program run
// from its build tree finds the source tree's data folder.

// Where the data folder "name" may be, in the order searched:
// <programDirectory>name, <programDirectory>../share/quillfair/name (a
// program in bin/), <programDirectory>../../share/quillfair/name (the
// add-in's library in lib/quillfair/), and the source tree's data/name
// (QF_SOURCE_DATA_DIR, fixed when the library is built). programDirectory ends with "/"; when it is "" only the source
// tree's folder is a candidate.
std::vector<std::string> shippedFolderCandidates(const std::string& programDirectory, const std::string& name);

// The first candidate that is a directory; "" when none is.
std::string findShippedFolder(const std::string& programDirectory, const std::string& name);
