#include "FormatEngine.h"

#include "Cpp_Lexer.h"
#include "Cpp_ParseErrorId.h"
#include "Cpp_Parser.h"
#include "Cpp_RootNode.h"
#include "Pellam_ITextDocStream.h"
#include "Vantle_CppFormatter.h"
#include "Vantle_CppLineWrapper.h"
#include "Vantle_CppPreFormatter.h"
#include "Vantle_Style.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include <iterator>
#include <optional>
#include <sstream>

const Base::Diagnostic cancelledDiagnostic{1, Base::Position(), 0, "Formatting cancelled at user's request."};
const Base::Diagnostic rewindFailedDiagnostic{3, Base::Position(), 0, "Unable to rewind input."};
const Base::Diagnostic readFailedDiagnostic{3, Base::Position(), 0, "Unable to read input."};
const Base::Diagnostic writeFailedDiagnostic{3, Base::Position(), 0, "Unable to write output."};

namespace {

// Copies everything in holds into target. False when in had failed before
// the call: a stream that cannot be read must never pass for an empty
// input. An error of the stream buffer while reading reaches the caller as
// its exception.
bool readWhole(std::istream& in, std::ostream& target)
{
    std::streambuf* source = in.rdbuf();
    if (in.fail() || source == nullptr)
        return false;
    const std::string text{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
    target.write(text.data(), static_cast<std::streamsize>(text.size()));
    return target.good();
}

int fail(Base::DiagnosticList& diagnostics, const Base::Diagnostic& reason)
{
    diagnostics.push_back(reason);
    return 1;
}

// Parses text into root. After a failed parse, moves its diagnostics to the
// caller's list and returns their number; after a successful one, rewinds
// text for the pass that copies from it, marks the protected regions in the
// tree and returns 0. Nonzero means the run stops.
int parseForPass(Cpp::Parser& parser, std::iostream& text, Cpp::RootNode& root,
                 Vantle::CppPreFormatter& preFormatter, Base::DiagnosticList& diagnostics)
{
    Base::DiagnosticList parsed;
    {
        Cpp::Lexer lexer(text);
        parser.parse(lexer, root, parsed);
    }
    filterDiagnostics(parsed);
    if (!parsed.empty())
    {
        const int count = static_cast<int>(parsed.size());
        diagnostics.splice(diagnostics.end(), parsed);
        return count;
    }
    if (!Pellam::rewind(text))
        return fail(diagnostics, rewindFailedDiagnostic);
    root.accept(preFormatter);
    return 0;
}

} // namespace

void filterDiagnostics(Base::DiagnosticList& list)
{
    list.remove_if([](const Base::Diagnostic& diagnostic) { return diagnostic.id() == Cpp::ExpectedSemicolonOrBrace; });
}

int FormatEngine::format(const FormatSettings& settings, std::istream& in, std::ostream& out,
                         Base::DiagnosticList& diagnostics, Vantle::UpdateFunctor& progress)
{
    Vantle::CppPreFormatter preFormatter(settings.protectedRegions);
    std::stringstream formatted(std::ios::in | std::ios::out);
    Cpp::Parser parser;
    // The scheme is resolved once, for every pass of the run.
    std::optional<Vantle::Style> style;
    // The input and its tree serve the first pass only: they go when it
    // ends, before the line wrapper's pass builds a tree of its own.
    {
        std::stringstream source(std::ios::in | std::ios::out);
        if (!readWhole(in, source))
            return fail(diagnostics, readFailedDiagnostic);
        source.flush();

        Cpp::RootNode root;
        if (!progress(MSG_ANALYZING_FILE))
            return fail(diagnostics, cancelledDiagnostic);
        if (const int status = parseForPass(parser, source, root, preFormatter, diagnostics))
            return status;

        if (!progress(MSG_FORMATTING_FILE))
            return fail(diagnostics, cancelledDiagnostic);
        style.emplace(settings.properties);
        Vantle::CppFormatter formatter(source, formatted, *style);
        root.accept(formatter);
        if (!formatter.inputComplete())
            return fail(diagnostics, readFailedDiagnostic);
    }

    std::string text;
    bool rewrapped = false;
    if (style->flag(OptionKey::LINE_WRAP))
    {
        // The wrapper keeps a copy of the formatted text of its own, so that
        // the stream's copy is the only other one while it works.
        std::ostringstream wrapped;
        Vantle::CppLineWrapper wrapper(*style, formatted.str(), wrapped);
        // A text without a long line comes out of the wrapper as it went
        // in: it is written as it stands, and the second parse is spared.
        if (wrapper.changesText())
        {
            // The formatted text is parsed again into a second tree, which
            // is pre-formatted like the first and walked by the line wrapper.
            Cpp::RootNode wrappedRoot;
            if (const int status = parseForPass(parser, formatted, wrappedRoot, preFormatter, diagnostics))
                return status;
            wrappedRoot.accept(wrapper);
            text = wrapped.str();
            rewrapped = true;
        }
    }
    if (!rewrapped)
        text = formatted.str();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out)
        return fail(diagnostics, writeFailedDiagnostic);
    return 0;
}
