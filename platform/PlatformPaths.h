#pragma once

#include <string>

// Where the programs keep their files for the current user, after the XDG
// base-directory rules: a variable that is unset, empty or not an absolute
// path falls back to the default under the home directory. Results carry no
// trailing slash; "" when not even a home directory is known.
std::string xdgConfigHome();
std::string xdgDataHome();

// The full path of the running program, read from /proc/self/exe; "" when
// it cannot be read.
std::string executablePath();

// The full path, links resolved, of the image that holds the address: a
// shared library's own file, or the running program (executablePath) for
// an address inside the program. "" when it cannot be found.
std::string imagePathOf(const void* address);

// Creates the directory and every missing parent with the given mode bits
// (the process's umask still applies). True when the directory exists
// afterwards.
bool makeDirectories(const std::string& path, unsigned mode);
