#include "ExtensionValidation.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(ExtensionValidation, ListsAreJudgedByEachOfTheirExtensions)
{
    const struct
    {
        const char* list;
        bool valid;
    } cases[] = {
        {"c; cpp,,h", true},
        {"", true},
        {"c;", true},
        {",c", true},
        {" ;, ", true},
        {".cpp .h", true},
        {"...", true},
        {"c, .hpp ,\t", true},
        {"bak.old", true},
        {"c/pp", false},
        {"a:b", false},
        {"c,cpp,h?", false},
        {"<h>", false},
        {"c;;\\cpp", false},
        {" c | h ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidExtensionList(c.list), c.valid) << '"' << c.list << '"';
}

TEST(ExtensionValidation, OneExtensionLosesItsBlanksAndLeadingDotsBeforeTheTest)
{
    const struct
    {
        const char* extension;
        bool valid;
    } cases[] = {
        {"", true},         {".cpp", true},   {" ..bak ", true}, {"~", true},    {"bak.old", true},
        {"c;h", true},      {"c/pp", false},  {"a:b", false},    {".\\b", false}, {"b>", false},
        {" ?", false},
    };
    // A semicolon separates items only in a list; given as one extension, c;h passes.
    for (const auto& c : cases)
        EXPECT_EQ(isValidExtension(c.extension), c.valid) << '"' << c.extension << '"';
}

TEST(ExtensionValidation, EachForbiddenCharacterIsRefusedAnywhere)
{
    // Each forbidden character is tried inside an extension, both alone and as the middle item of
    // a blank-separated list.
    for (const char forbidden : std::string("<>:\\/|?"))
    {
        const std::string extension = std::string("b") + forbidden + "k";
        EXPECT_FALSE(isValidExtension(extension)) << extension;
        EXPECT_FALSE(isValidExtensionList("c " + extension + " h")) << extension;
    }
}

} // namespace
