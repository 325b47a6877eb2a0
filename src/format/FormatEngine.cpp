#include "FormatEngine.h"

#include "Cpp_Lexer.h"
#include "Cpp_ParseErrorId.h"
#include "Cpp_Parser.h"
#include "Cpp_RootNode.h"
#include "Pellam_ITextDocStream.h"
#include "Pellam_StringOutBuf.h"
#include "Pellam_StringViewBuf.h"
#include "Vantle_CppFormatter.h"
#include "Vantle_CppLineWrapper.h"
#include "Vantle_CppPreFormatter.h"
#include "Vantle_Style.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

const Base::Diagnostic cancelledDiagnostic{1, Base::Position(), 0, "Formatting cancelled at user's request."};
const Base::Diagnostic rewindFailedDiagnostic{3, Base::Position(), 0, "Unable to rewind input."};
const Base::Diagnostic readFailedDiagnostic{3, Base::Position(), 0, "Unable to read input."};
const Base::Diagnostic writeFailedDiagnostic{3, Base::Position(), 0, "Unable to write output."};

namespace {

// Reads everything in holds into text. False when in had failed before the
// call: a stream that cannot be read must never pass for an empty input. An
// error of the stream buffer while reading reaches the caller as its
// exception.
bool readWhole(std::istream& in, std::string& text)
{
    std::streambuf* source = in.rdbuf();
    if (in.fail() || source == nullptr)
        return false;
    // Read in blocks; a buffer that knows how much it holds fills the first
    // block whole, and the block is one longer so that its end shows at once.
    const std::streamsize ready = source->in_avail();
    std::size_t block = ready > 0 ? static_cast<std::size_t>(ready) + 1 : 4096;
    std::size_t size = 0;
    for (;;)
    {
        text.resize(size + block);
        const std::streamsize got = source->sgetn(&text[size], static_cast<std::streamsize>(block));
        size += static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
        if (got < static_cast<std::streamsize>(block))
            break;
        block = size;
    }
    text.resize(size);
    return true;
}

int fail(Base::DiagnosticList& diagnostics, const Base::Diagnostic& reason)
{
    diagnostics.push_back(reason);
    return 1;
}

// Writes the finished text to out: 0, or 1 when out refused it.
int write(std::ostream& out, const std::string& text, Base::DiagnosticList& diagnostics)
{
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out)
        return fail(diagnostics, writeFailedDiagnostic);
    return 0;
}

// Parses whole, the text that text reads, into root. After a failed parse,
// moves its diagnostics to the caller's list and returns their number; after
// a successful one, rewinds text for the pass that copies from it, marks the
// protected regions in the tree and returns 0. Nonzero means the run stops.
int parseForPass(Cpp::Parser& parser, std::string_view whole, std::istream& text, Cpp::RootNode& root,
                 Vantle::CppPreFormatter& preFormatter, Base::DiagnosticList& diagnostics)
{
    Base::DiagnosticList parsed;
    {
        // Lexed where it stands: no copy of the text for the parse.
        Cpp::Lexer lexer(whole, Cpp::Lexer::TokenTexts::Viewed);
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

namespace {

// One run of the engine: the parser, the pre-formatter and the scheme serve
// both passes.
class EngineRun
{
public:
    EngineRun(const FormatSettings& settings, Base::DiagnosticList& diagnostics, Vantle::UpdateFunctor& progress)
        : preFormatter_(settings.protectedRegions), regions_(settings.protectedRegions),
          properties_(settings.properties), diagnostics_(diagnostics), progress_(progress)
    {
    }

    // Parses input and formats it into formatted. Returns 0, or the status
    // that ends the run.
    int formatPass(std::string_view input, std::string& formatted);
    // Writes formatted to out, its long lines wrapped when the scheme says
    // so. Returns the run's status.
    int finish(std::string formatted, std::ostream& out);

private:
    int writeWrapped(std::string formatted, std::ostream& out);

    Vantle::CppPreFormatter preFormatter_;
    const ProtectedRegionList& regions_;
    Cpp::Parser parser_;
    const Vantle::PropertySet& properties_;
    // The scheme is resolved once, for every pass of the run.
    std::optional<Vantle::Style> style_;
    Base::DiagnosticList& diagnostics_;
    Vantle::UpdateFunctor& progress_;
};

int EngineRun::formatPass(std::string_view input, std::string& formatted)
{
    Pellam::StringViewBuf inputView(input);
    std::istream source(&inputView);
    // The tree serves this pass only: it goes when the pass ends, before
    // the line wrapper's pass builds a tree of its own.
    Cpp::RootNode root;
    if (!progress_(MSG_ANALYZING_FILE))
        return fail(diagnostics_, cancelledDiagnostic);
    if (const int status = parseForPass(parser_, input, source, root, preFormatter_, diagnostics_))
        return status;

    if (!progress_(MSG_FORMATTING_FILE))
        return fail(diagnostics_, cancelledDiagnostic);
    style_.emplace(properties_);
    // The formatted text is about as long as the input.
    Pellam::StringOutBuf formattedBuf(input.size() + input.size() / 8);
    {
        std::ostream formattedOut(&formattedBuf);
        Vantle::CppFormatter formatter(source, formattedOut, *style_);
        root.accept(formatter);
        if (!formatter.inputComplete())
            return fail(diagnostics_, readFailedDiagnostic);
    }
    // Taken once the formatter is gone: its output stream writes the
    // spaces it still holds when it closes.
    formatted = formattedBuf.take();
    return 0;
}

int EngineRun::finish(std::string formatted, std::ostream& out)
{
    if (style_->flag(OptionKey::LINE_WRAP))
        return writeWrapped(std::move(formatted), out);
    return write(out, formatted, diagnostics_);
}

int EngineRun::writeWrapped(std::string formatted, std::ostream& out)
{
    // The formatted text was given room for more than it came to; the room
    // left over would stay through the whole wrapping pass.
    formatted.shrink_to_fit();
    std::string wrapped;
    {
        Pellam::StringOutBuf wrappedBuf;
        std::ostream wrappedOut(&wrappedBuf);
        Vantle::CppLineWrapper wrapper(*style_, std::move(formatted), wrappedOut);
        // A text without a long line comes out of the wrapper as it went
        // in: it is written as it stands, and the second parse is spared.
        if (!wrapper.changesText())
            return write(out, wrapper.text(), diagnostics_);
        // Wrapping adds line breaks and indentation.
        wrappedBuf.reserve(wrapper.text().size() + wrapper.text().size() / 8);
        // The formatted text is parsed again into a second tree, which is
        // pre-formatted like the first and walked by the line wrapper. The
        // walk never looks into a block whose statement lies on no long
        // line: such a block is only read over. One that holds a region
        // marker is parsed, so that the pre-formatter finds every region.
        Pellam::StringViewBuf formattedView(wrapper.text());
        std::istream formattedIn(&formattedView);
        Cpp::RootNode wrappedRoot;
        parser_.keepBlocksEmptyAwayFrom(&wrapper.longLines(), regionMarkers(regions_));
        const int status = parseForPass(parser_, wrapper.text(), formattedIn, wrappedRoot, preFormatter_, diagnostics_);
        parser_.keepBlocksEmptyAwayFrom(nullptr);
        if (status != 0)
            return status;
        wrappedRoot.accept(wrapper);
        wrapped = wrappedBuf.take();
    }
    // The tree and the formatted text are gone before the wrapped text is
    // copied out, so the copy never adds to the run's peak.
    return write(out, wrapped, diagnostics_);
}

} // namespace

int FormatEngine::format(const FormatSettings& settings, std::istream& in, std::ostream& out,
                         Base::DiagnosticList& diagnostics, Vantle::UpdateFunctor& progress)
{
    std::string input;
    if (!readWhole(in, input))
        return fail(diagnostics, readFailedDiagnostic);
    return format(settings, std::move(input), out, diagnostics, progress);
}

int FormatEngine::format(const FormatSettings& settings, std::string&& input, std::ostream& out,
                         Base::DiagnosticList& diagnostics, Vantle::UpdateFunctor& progress)
{
    EngineRun run(settings, diagnostics, progress);
    std::string formatted;
    {
        // The input serves the first pass only.
        const std::string held = std::move(input);
        if (const int status = run.formatPass(held, formatted))
            return status;
    }
    return run.finish(std::move(formatted), out);
}
