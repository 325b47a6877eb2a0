#pragma once

#include <gtest/gtest.h>

#include <string>

// Whether actual is expected byte for byte. When it is not, the failure
// names the first line that differs, by number and by the column of its
// first differing byte, and shows that line of both texts with its line end
// and other control characters as escapes (so a CR or a TAB shows), instead
// of both whole texts.
::testing::AssertionResult sameLines(const std::string& expected, const std::string& actual);
