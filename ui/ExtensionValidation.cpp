#include "ExtensionValidation.h"

#include "AppSettings.h"
#include "VantleConstants.h"

#include <algorithm>

bool isValidExtension(const std::string& text)
{
    std::string extension = text;
    normalizeExtension(extension);
    return extension.find_first_of(FORBIDDEN_EXTENSION_CHARACTERS) == std::string::npos;
}

bool isValidExtensionList(const std::string& text)
{
    // The list is split as the format runs read it, so the check judges
    // exactly the extensions that will be used.
    const std::vector<std::string> extensions = parseExtensionList(text);
    return std::all_of(extensions.begin(), extensions.end(), isValidExtension);
}
