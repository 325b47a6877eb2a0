#pragma once

#include "Diagnostic.h"
#include "Vantle_PropertySet.h"

#include <iosfwd>
#include <string>

// One run of the command-line program after its command line was read:
// open the scheme store, take the named scheme, read the input, format it
// and write the output or the diagnostics. "-" as the input name means
// standard input, as the output name standard output. Messages and
// diagnostic lines go to the error stream. Input holding a NUL byte is no
// text and is refused; the output takes the line end that most lines of
// the input end with.
class FormatCommand
{
public:
    FormatCommand(const std::string& schemeName, const std::string& inputName, const std::string& outputName);

    // Returns the exit status: 0 after success or for an empty input file;
    // 1 when the scheme folder cannot be read, the scheme is unknown, the
    // input is not text or a file cannot be read or written; the
    // number of diagnostics (at most 255, never 0) when the input does not
    // format. Store failures pass out as the store's exceptions.
    int run(std::istream& standardInput, std::ostream& standardOutput, std::ostream& err) const;

private:
    enum class Input
    {
        Read,
        Empty,
        Failed
    };

    bool findScheme(Vantle::PropertySet& scheme, std::ostream& err) const;
    // One warning line per white-space value the engine ignores because it
    // holds more than white space.
    void warnOfUnsoundWhiteSpace(const Vantle::PropertySet& scheme, std::ostream& err) const;
    Input readInput(std::istream& standardInput, std::string& text, std::ostream& err) const;
    bool writeOutput(const std::string& text, std::ostream& standardOutput, std::ostream& err) const;
    void writeDiagnostics(const Base::DiagnosticList& diagnostics, std::ostream& err) const;

    std::string schemeName_;
    std::string inputName_;
    std::string outputName_;
};
