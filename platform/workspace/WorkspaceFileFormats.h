#pragma once

#include <string>
#include <vector>

// The two Developer Studio file formats the reader understands, read from
// text of any bytes, with CR LF, LF or CR line ends and lines of any length.
// Both give paths as they are written (quotes removed, backslashes kept);
// a line they cannot make sense of is passed over.

// The project paths of a workspace (.dsw), in file order, one per line of
// the form
//   Project: "Name"=path - Package Owner=<4>
// where the path may be in double quotes (then it may hold blanks).
std::vector<std::string> workspaceProjectPaths(const std::string& text);

// The source files of a project (.dsp), in file order: the value of the
// first "SOURCE=" line of each "# Begin Source File" ... "# End Source
// File" block, outside "# Begin Custom Build" ... "# End Custom Build"
// (whose lines name the build's input, not a source). A value may be
// quoted; one that refers to a macro ("$(") is skipped.
std::vector<std::string> projectSourcePaths(const std::string& text);
