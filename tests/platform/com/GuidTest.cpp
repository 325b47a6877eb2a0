/*
 * Checks that Com::guidToString writes the braced, hyphenated, upper-case hex form. guidFromString
 * must accept that form in either letter case and refuse each malformed text without touching its
 * output GUID.
 */
#include "Com_Guid.h"

#include <gtest/gtest.h>

namespace {
constexpr GUID SAMPLE = {0x9FE9CF94, 0x49A6, 0x4B7D, {0x9F, 0x31, 0xB6, 0xDC, 0xDC, 0x5F, 0x28, 0x0F}};
}

TEST(Guid, RegistryTextRoundTrips)
{
    EXPECT_EQ(Com::guidToString(SAMPLE), "{9FE9CF94-49A6-4B7D-9F31-B6DCDC5F280F}");
    EXPECT_EQ(Com::guidToString(IID_NULL), "{00000000-0000-0000-0000-000000000000}");
    GUID read = IID_NULL;
    ASSERT_TRUE(Com::guidFromString("{9fe9cf94-49a6-4b7d-9f31-b6dcdc5f280f}", read));
    EXPECT_EQ(read, SAMPLE);
}

TEST(Guid, OtherTextsAreRefusedAndLeaveTheIdentifier)
{
    // One defect per text: empty, no braces, one digit short, one digit extra, a wrong separator,
    // a non-hex digit, wrong brackets.
    for (const char* text : {"", "9FE9CF94-49A6-4B7D-9F31-B6DCDC5F280F", "{9FE9CF94-49A6-4B7D-9F31-B6DCDC5F280}",
                             "{9FE9CF94-49A6-4B7D-9F31-B6DCDC5F280F0}", "{9FE9CF94+49A6-4B7D-9F31-B6DCDC5F280F}",
                             "{9FE9CF94-49A6-4B7D-9F31-B6DCDC5F28G0}", "(9FE9CF94-49A6-4B7D-9F31-B6DCDC5F280F)"})
    {
        // Preset to SAMPLE, so any partial write by a failed parse would show.
        GUID read = SAMPLE;
        EXPECT_FALSE(Com::guidFromString(text, read)) << text;
        EXPECT_EQ(read, SAMPLE);
    }
}
