// Every prefix of a realistic source file, cut at each line end, parses to
// completion: no crash, no hang, and no diagnostic outside the text.

#include "Cpp_Lexer.h"
#include "Cpp_Parser.h"
#include "Cpp_RootNode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads the sample whole, in binary mode so its line ends reach the lexer unchanged; a file that
// cannot be opened gives an empty string, which the size check in the test catches.
std::string readSample(const std::string& name)
{
    std::ifstream file(std::string(QF_DATA_DIR) + "/samples/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ParserPrefixes, EveryLinePrefixOfTheSampleParses)
{
    const std::string source = readSample("parser_sample.cpp");
    ASSERT_GT(source.size(), 1000u);

    // One parser serves every prefix, so each parse also runs after all the earlier ones on the
    // same object.
    Cpp::Parser parser;
    int lines = 0;
    for (std::string::size_type end = source.find('\n'); end != std::string::npos;
         end = source.find('\n', end + 1))
    {
        ++lines;
        std::istringstream input(source.substr(0, end + 1));
        Cpp::Lexer lexer(input);
        Cpp::RootNode root;
        Base::DiagnosticList diagnostics;
        parser.parse(lexer, root, diagnostics);
        for (const Base::Diagnostic& diagnostic : diagnostics)
        {
            const Base::Position at = diagnostic.position();
            EXPECT_GE(at.line(), 1) << "prefix of " << lines << " lines: " << diagnostic.text();
            EXPECT_LE(at.line(), lines) << "prefix of " << lines << " lines: " << diagnostic.text();
        }
    }
    // Guards against a sample so short that few prefixes were tried.
    EXPECT_GT(lines, 300);
}

} // namespace
