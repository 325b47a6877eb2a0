// libFuzzer entry: arbitrary bytes as source text and arbitrary scheme
// values (see FuzzScheme.h) through the whole format entry. Any crash,
// hang or sanitizer report is a fault, and so is an output that does not
// keep the tokens of an input that formats, as a compiler reads them (see
// CompilerTokens.h): the run then stops with the first token that differs.

#include "CompilerTokens.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzScheme input(data, size, builtInSchemes());
    std::istringstream in(input.source());
    std::ostringstream out;
    Base::DiagnosticList diagnostics;
    Vantle::UpdateFunctor progress;
    if (FormatEngine().format(FormatSettings(input.scheme(), getProtectedRegions()), in, out, diagnostics, progress)
        != 0)
        return 0;
    if (const std::optional<TokenDifference> difference = firstTokenDifference(input.source(), out.str()))
    {
        std::fprintf(stderr, "token %zu differs: input has %s, output has %s\n", difference->index,
                     difference->expected.c_str(), difference->actual.c_str());
        std::abort();
    }
    return 0;
}
