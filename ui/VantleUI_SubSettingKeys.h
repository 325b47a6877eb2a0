#pragma once

#include <string>

namespace VantleUI
{

// The keys of the sub-settings a page embeds; null for a sub-setting the
// page does not have.
struct SubSettingKeys
{
    const std::string* afterOpenParen = nullptr;
    const std::string* beforeCloseParen = nullptr;
    const std::string* beforeComma = nullptr;
};

} // namespace VantleUI
