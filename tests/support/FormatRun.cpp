/*
 * Runs texts through the formatting engine for tests and checks what comes out. formatted sends an
 * input through FormatEngine with a scheme and fails the test on a nonzero result or any
 * diagnostic. It then checks keepsInvariants: the same tokens as the input, and every preprocessor
 * line at the start of its line. forEveryBuiltInLayout loads each scheme file from the data
 * folder, formats with wrapping off and on, and expects a second run to change nothing before it
 * calls the check.
 */
#include "FormatRun.h"

#include "Cpp_TokenKind.h"
#include "FileSystem.h"
#include "FormatEngine.h"
#include "StringTokenCursor.h"
#include "TokenInvariant.h"
#include "VantleConstants.h"

#include <fstream>
#include <sstream>

Vantle::PropertySet withEntries(Vantle::PropertySet base, std::initializer_list<SchemeEntry> more)
{
    const Vantle::PropertySet added = schemeOf(more);
    // Each key is tried as a string, an int and a bool, and set in base in every type it reads as.
    for (const std::string& key : added.names())
    {
        std::string text;
        int number = 0;
        bool value = false;
        if (added.getString(key, text))
            base.setString(key, text);
        if (added.getInt(key, number))
            base.setInt(key, number);
        if (added.getBool(key, value))
            base.setBool(key, value);
    }
    return base;
}

Vantle::PropertySet builtInScheme(const std::string& name)
{
    std::ifstream in(std::string(QF_DATA_DIR) + "/schemes/" + name + ".qfs", std::ios::binary);
    Vantle::PropertySet scheme;
    scheme.read(in);
    // A missing or unreadable file leaves the stream failed, so the test fails with the scheme's
    // name while an empty scheme is still returned.
    EXPECT_FALSE(in.fail()) << name;
    return scheme;
}

std::vector<Vantle::PropertySet> builtInSchemes()
{
    const std::string folder = std::string(QF_DATA_DIR) + "/schemes";
    std::vector<Vantle::PropertySet> schemes;
    for (const std::string& file : listFiles(folder, ".qfs"))
    {
        std::ifstream in(folder + "/" + file, std::ios::binary);
        Vantle::PropertySet scheme;
        scheme.read(in);
        EXPECT_FALSE(in.fail()) << file;
        schemes.push_back(scheme);
    }
    // Fewer than three schemes means a wrong folder or lost files, which would otherwise pass with
    // no layouts checked.
    EXPECT_GE(schemes.size(), 3u);
    return schemes;
}

void forEveryBuiltInLayout(const std::string& input, const std::function<void(const std::string& output)>& check)
{
    for (const Vantle::PropertySet& builtIn : builtInSchemes())
    {
        for (bool lineWrap : {false, true})
        {
            SCOPED_TRACE(builtIn.name() + (lineWrap ? " wrapped" : " unwrapped"));
            const Vantle::PropertySet scheme = withEntries(builtIn, {flag(LINE_WRAP, lineWrap)});
            const std::string once = formatted(input, scheme);
            // Formatting must be idempotent: the output run again with the same scheme comes back
            // unchanged.
            EXPECT_EQ(formatted(once, scheme), once);
            check(once);
        }
    }
}

namespace {

// Every preprocessor line starts its line: only blanks stand before it.
::testing::AssertionResult directivesStartTheirLines(const std::string& text)
{
    // The offset where each line starts, indexed by a token's line (from 1) minus one.
    std::vector<std::string::size_type> lineStarts{0};
    for (std::string::size_type i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            lineStarts.push_back(i + 1);
    StringTokenCursor cursor(text);
    do
    {
        cursor.advance();
        const Trn::Token token = cursor.current();
        if (token.kind() != Cpp::Directive)
            continue;
        const std::string::size_type lineStart = lineStarts[token.start().line() - 1];
        // The token's column counts from 1, so this takes exactly the characters before it on its
        // line; any character there other than a space or TAB fails.
        const std::string before = text.substr(lineStart, token.start().column() - 1);
        if (before.find_first_not_of(" \t") != std::string::npos)
            return ::testing::AssertionFailure() << "a directive does not start its line: \"" << token.text()
                                                 << "\"\nin: \"" << text << "\"";
    } while (cursor);
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult keepsInvariants(const std::string& input, const std::string& output)
{
    ::testing::AssertionResult same = sameTokens(input, output);
    // The token check runs first and its failure is returned as is; the directive check runs only
    // on matching tokens.
    if (!same)
        return same;
    return directivesStartTheirLines(output);
}

std::string formatted(const std::string& input, const Vantle::PropertySet& scheme)
{
    std::istringstream in(input);
    std::ostringstream out;
    Base::DiagnosticList diagnostics;
    Vantle::UpdateFunctor progress;
    const int result = FormatEngine().format(FormatSettings(scheme, getProtectedRegions()), in, out, diagnostics,
                                             progress);
    EXPECT_EQ(result, 0) << "input: \"" << input << "\"";
    for (const Base::Diagnostic& diagnostic : diagnostics)
        ADD_FAILURE() << diagnostic.position().line() << ":" << diagnostic.position().column() << " "
                      << diagnostic.text();
    EXPECT_TRUE(keepsInvariants(input, out.str()));
    return out.str();
}
