#pragma once

#include <string>

// Writes text as the whole contents of the named file, so that a failure
// never leaves a truncated or half-written file and the output may be the
// file the input came from:
// - a new or existing regular file is replaced through a temporary file
//   in its folder renamed over it; an existing file keeps its permission
//   bits, and its owner and group where the process may give files away
//   (as root may); a symbolic link, or a chain of them, stays as it is,
//   and the file at its end is the one replaced, or created when it does
//   not exist yet (in its own folder, which must exist); a chain that
//   loops is a failure;
// - an existing file without the owner's write bit, or one the user may
//   not write, is left alone and counts as a failure;
// - anything else that exists and is no regular file (a device such as
//   /dev/null, a pipe) is written directly, since it cannot be replaced.
// Returns false when the text could not be written whole.
bool writeOutputFile(const std::string& path, const std::string& text);
