// libFuzzer entry: arbitrary bytes as source text and arbitrary scheme
// values (see FuzzScheme.h) through the whole format entry. Any crash,
// hang or sanitizer report is a fault, and so is an output of an input that
// formats that breaks one of the formatter's two invariants: it must keep
// the tokens of the input, as a compiler reads them (see CompilerTokens.h),
// and, with a built-in scheme at any margin, wrapping on or off,
// formatting it again must succeed and give the same text. The run then
// stops with the first token or line that differs. Scheme values changed
// at random (a white-space value holding line ends where blanks belong, a
// negative indentation) make layouts that no second run is asked to keep;
// with them only crashes and lost tokens count.
//
// With QF_FUZZ_CRASHES_ONLY set in the environment only crashes, hangs and
// sanitizer reports count: the test suite's short run mutates with it, as
// every change of the code leads the mutations down other paths, into
// invalid text whose layout faults a long run is there to find.

#include "CompilerTokens.h"
#include "FirstDifferingLine.h"
#include "FormatEngine.h"
#include "FuzzScheme.h"
#include "ProtectedRegions.h"
#include "Vantle_PropertySet.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// The built-in schemes, read once: Default, Stroustrup and Attached, in
// that order, so that the header's base index names the same scheme on
// every machine.
const std::vector<Vantle::PropertySet>& builtInSchemes()
{
    static const std::vector<Vantle::PropertySet> schemes = [] {
        std::vector<Vantle::PropertySet> result;
        for (const char* name : {"Default", "Stroustrup", "Attached"})
        {
            std::ifstream in(std::string(QF_DATA_DIR) + "/schemes/" + name + ".qfs", std::ios::binary);
            Vantle::PropertySet scheme;
            scheme.read(in);
            result.push_back(scheme);
        }
        return result;
    }();
    return schemes;
}

// The output of one run of the format entry; none when the run fails.
std::optional<std::string> formatted(const std::string& source, const Vantle::PropertySet& scheme)
{
    std::istringstream in(source);
    std::ostringstream out;
    Base::DiagnosticList diagnostics;
    Vantle::UpdateFunctor progress;
    if (FormatEngine().format(FormatSettings(scheme, getProtectedRegions()), in, out, diagnostics, progress) != 0)
        return std::nullopt;
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzScheme input(data, size, builtInSchemes());
    static const bool crashesOnly = std::getenv("QF_FUZZ_CRASHES_ONLY") != nullptr;
    const std::optional<std::string> once = formatted(input.source(), input.scheme());
    if (!once || crashesOnly)
        return 0;
    if (const std::optional<TokenDifference> difference = firstTokenDifference(input.source(), *once))
    {
        std::fprintf(stderr, "token %zu differs: input has %s, output has %s\n", difference->index,
                     difference->expected.c_str(), difference->actual.c_str());
        std::abort();
    }
    if (!input.builtIn())
        return 0;
    const std::optional<std::string> twice = formatted(*once, input.scheme());
    if (!twice)
    {
        std::fprintf(stderr, "the output does not format again\n");
        std::abort();
    }
    if (const std::optional<DifferingLine> difference = firstDifferingLine(*once, *twice))
    {
        std::fprintf(stderr, "formatting the output again changes it: %s\n", describe(*difference).c_str());
        std::abort();
    }
    return 0;
}
