#pragma once

#include <string>

// Texts only the add-in shows, beside the shared messages of VantleMessages.h.

// Each is followed by the name of the scheme an event formats with.
inline const std::string MSG_ON_OPEN_FORMATTING{"OnOpen: formatting using scheme "};
inline const std::string MSG_ON_CLOSE_FORMATTING{"OnClose: formatting using scheme "};
// The name of a document whose full name the host did not give.
inline const std::string MSG_UNKNOWN_DOCUMENT_NAME{"<Unknown>"};
// The name the progress texts give an editor document.
inline const std::string MSG_ACTIVE_DOCUMENT{"active document"};
