/*
 * Formats every sample source with a scheme built from an empty entry list and expects each to
 * come back exactly as it went in.
 */
#include "Vantle_CppFormatter.h"

#include "Cpp_Lexer.h"
#include "Cpp_Parser.h"
#include "Cpp_RootNode.h"
#include "VantleConstants.h"
#include "support/FormatRun.h"
#include "support/SampleSources.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

TEST(CppFormatter, EmptySchemeReproducesItsInput)
{
    // The sample's name follows the comparison, so a failure says which sample changed.
    for (const SampleSource& sample : sampleSources())
        EXPECT_EQ(formatted(sample.text, schemeOf({})), sample.text) << sample.name;
}
