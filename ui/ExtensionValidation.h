#pragma once

#include <string>

// The checks the options dialogs run on the extensions the user types, so
// that no extension can hold a character a file name may not carry
// (FORBIDDEN_EXTENSION_CHARACTERS).

// One extension, as typed for the backup copies: blanks at its ends and
// its leading dots do not count. An empty text is valid: no extension.
bool isValidExtension(const std::string& text);

// A list of extensions separated by blanks, semicolons or commas
// (EXTENSION_LIST_SEPARATORS), a run of separators counting as one: valid
// when every extension of it is. Empty parts (a leading or trailing
// separator) and an empty text are valid.
bool isValidExtensionList(const std::string& text);
