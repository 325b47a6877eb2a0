#pragma once

#include "Registry.h"

#include <string>
#include <vector>

// Helpers that the front ends and the scheme store share: the version, the
// application's settings key, the program's and the schemes' directories,
// file tests and file-extension lists. They hold no state.

// "1.2.1", also the value of QUILLFAIR_VERSION in a scheme made or upgraded
// by this version.
std::string getVersion();

// The application key (APP_REGISTRY_KEY) of the settings store, opened and
// created when it does not exist yet; a closed key when that fails. Shows
// nothing: a desktop front end that wants to warn the user shows
// MSG_APP_KEY_NOT_OPENED when the key comes back closed.
RegistryKey openAppRegistryKey();

// The scheme directory: the application key's value "PropertySetStore".
// When that is missing or empty, the per-user folder
// $XDG_DATA_HOME/quillfair/schemes/ (default ~/.local/share/...) is used,
// created when missing, and written to the value so that every program
// finds the same folder. The text comes back as stored: the scheme store
// adds the final separator when it lacks one.
std::string getSchemeStorePath();

// The per-user scheme folder $XDG_DATA_HOME/quillfair/schemes/ (default
// ~/.local/share/...), ending with "/"; "" when no home directory is
// known. Not created here.
std::string getDefaultSchemeStorePath();

// The directory of the image that holds the core, ending with "/": the
// running program's, or in the add-in the folder of its shared library.
// "" when it cannot be found.
std::string getAppDirectory();

// getAppDirectory() followed by HELP_FILE_NAME.
std::string getHelpFilePath();

// getAppDirectory() followed by CONTEXT_HELP_FILE_NAME: the controls'
// What's-This texts.
std::string getContextHelpFilePath();

// Access tests of the running user. A file whose mode has no owner write
// bit counts as not writable even where the user may write it anyway (as
// root may): that is how read-only files, the built-in schemes among them,
// are marked.
bool fileExists(const std::string& path);
bool isFileReadable(const std::string& path);
bool isFileWritable(const std::string& path);

// The file's status can be read and its size is not 0.
bool fileHasContent(const std::string& path);

// True for a directory, and also when the path's status cannot be read
// (for instance because it does not exist); false for anything else.
bool isDirectory(const std::string& path);

// The extensions of a list written with blanks, semicolons or commas between
// them, in order, each trimmed and without its leading dots. Empty elements
// (from ",c" or a lone ".") are dropped: an empty extension in the list
// would make files without an extension count as listed.
std::vector<std::string> parseExtensionList(const std::string& text);

// The extensions joined with single blanks, e.g. "c cc cpp".
std::string joinExtensionList(const std::vector<std::string>& list);

// The text after the last "." of the whole path; "" when there is none or
// the dot is last. The dot may lie in a directory name.
std::string getFileExtension(const std::string& path);

// Trims the extension and removes its leading dots.
void normalizeExtension(std::string& ext);

// Whether the path's extension (the text after its last ".", trimmed) is
// one of the list, ignoring letter case. A path without an extension, or
// ending with a dot, is never listed.
bool hasListedExtension(const std::string& path, const std::vector<std::string>& extensions);

// The file-name patterns of a file chooser's filter for the listed
// extensions, separated by ';': "*.[cC][pP][pP];*.[hH]" for "cpp" and "h".
// A chooser matches its patterns with letter case (GTK's does), the
// extension check without: each letter stands for both its cases, so that
// the filter shows MAIN.CPP as hasListedExtension counts it. A character a
// pattern would read as a wildcard or an escape is escaped.
std::string extensionPatterns(const std::vector<std::string>& extensions);
