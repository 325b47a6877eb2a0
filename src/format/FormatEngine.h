#pragma once

#include "Diagnostic.h"
#include "ProtectedRegions.h"
#include "Vantle_PropertySet.h"
#include "Vantle_UpdateFunctor.h"

#include <istream>
#include <ostream>
#include <string>

// What one format run needs: the scheme and the protected-region markers,
// both copied.
class FormatSettings
{
public:
    FormatSettings(const Vantle::PropertySet& scheme, const ProtectedRegionList& regions)
        : properties(scheme), protectedRegions(regions)
    {
    }

    Vantle::PropertySet properties;
    ProtectedRegionList protectedRegions;
};

// Erases every diagnostic with id 2 (a missing ';' or '{' after a
// declaration head, which the formatter copes with), keeping the order of
// the others.
void filterDiagnostics(Base::DiagnosticList& list);

// The diagnostics the entry reports for itself, beside those of the parse.
// The user cancelled the run (information):
extern const Base::Diagnostic cancelledDiagnostic;
// The text held for the formatter could not be read again (error):
extern const Base::Diagnostic rewindFailedDiagnostic;
// The input stream could not be read whole, or the formatter ran out of
// input before the end of the tree (error):
extern const Base::Diagnostic readFailedDiagnostic;
// The output stream refused the formatted text (error):
extern const Base::Diagnostic writeFailedDiagnostic;

// The single entry of the formatting engine: formats one input end to end.
class FormatEngine
{
public:
    // Reads the whole of in, parses it, cuts the protected regions out of
    // the tree and writes the formatted text to out. Calls progress with
    // MSG_ANALYZING_FILE before parsing and MSG_FORMATTING_FILE before
    // formatting; a false answer cancels the run. With the scheme's
    // LINE_WRAP on, the formatted text is parsed again and its lines wider
    // than RIGHT_MARGIN are rewrapped (Vantle::CppLineWrapper); when that
    // parse fails, its diagnostics end the run as those of the first do.
    //
    // Diagnostics are appended after the entries diagnostics already holds.
    // Returns 0 when the whole formatted text was written to out; 1 when
    // the run was cancelled (cancelledDiagnostic appended) or a stream
    // failed (rewindFailedDiagnostic, readFailedDiagnostic or
    // writeFailedDiagnostic appended); otherwise the number of parse
    // diagnostics, all appended. Parse diagnostics with id 2 are dropped and
    // do not stop the run. Only a result of 0 writes to out, except that an
    // output stream that fails part way may hold a part of the text.
    int format(const FormatSettings& settings, std::istream& in, std::ostream& out, Base::DiagnosticList& diagnostics,
               Vantle::UpdateFunctor& progress);
    // The same for a text the caller gives up: the engine lets it go as soon
    // as the formatting pass is done, so that it takes no room while the
    // long lines are wrapped.
    int format(const FormatSettings& settings, std::string&& input, std::ostream& out,
               Base::DiagnosticList& diagnostics, Vantle::UpdateFunctor& progress);
};
