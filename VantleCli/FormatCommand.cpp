#include "FormatCommand.h"

#include "BuiltInSchemes.h"
#include "ConsoleText.h"
#include "FileSystem.h"
#include "FormatEngine.h"
#include "InputFile.h"
#include "OutputFile.h"
#include "Pellam_StringOutBuf.h"
#include "ProtectedRegions.h"
#include "SchemeUpgrade.h"
#include "StringUtil.h"
#include "TextFileForm.h"
#include "UnsoundWhiteSpace.h"
#include "VantleUI_PropertySetStore.h"
#include "Vantle_UpdateFunctor.h"

#include <iostream>
#include <utility>

namespace {

const std::string STANDARD_STREAM_NAME{"-"};
constexpr int FAILURE_STATUS = 1;
// The largest exit status a process can report whole.
constexpr std::size_t MAX_STATUS = 255;

// The status after a run that left diagnostics: their number, held at 255
// because a status is taken modulo 256 and 256 diagnostics must not read
// as success.
int countStatus(std::size_t count)
{
    return static_cast<int>(count < MAX_STATUS ? count : MAX_STATUS);
}

const char* severityWord(int severity)
{
    switch (severity)
    {
    case 2: return "Warning: ";
    case 3: return "Error: ";
    default: return "Information: ";
    }
}

// Reads the stream to its end; false when reading failed. It reads
// through the stream rather than its buffer: a file underneath that cannot
// be read (standard input closed, or a folder) then leaves the stream bad,
// where the buffer alone would throw.
bool readWhole(std::istream& in, std::string& text)
{
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// A scheme value as a scheme file shows it (TAB as \t, LF as \n, ...), with
// any other control byte as \x and two hex digits, so that a warning
// about it stays one readable line.
std::string printableValue(std::string value)
{
    Base::escape(value);
    std::string printable;
    for (const char c : value)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        printable += byte < 0x20 || byte == 0x7F ? Base::formatString("\\x%02X", byte) : std::string(1, c);
    }
    return printable;
}

} // namespace

FormatCommand::FormatCommand(const std::string& schemeName, const std::string& inputName,
                             const std::string& outputName)
    : schemeName_(schemeName), inputName_(inputName), outputName_(outputName)
{
}

int FormatCommand::run(std::istream& standardInput, std::ostream& standardOutput, std::ostream& err) const
{
    Vantle::PropertySet scheme;
    if (!findScheme(scheme, err))
        return FAILURE_STATUS;
    warnOfUnsoundWhiteSpace(scheme, err);

    std::string text;
    switch (readInput(standardInput, text, err))
    {
    case Input::Read: break;
    case Input::Empty: return 0;
    case Input::Failed: return FAILURE_STATUS;
    }
    if (Pellam::isBinaryText(text))
    {
        err << "Error: " << quoted(inputName_) << " is not a text file\n";
        return FAILURE_STATUS;
    }
    // The engine writes LF; the output gets the line ends of the input back.
    const Pellam::LineEnd lineEnd = Pellam::dominantLineEnd(text);

    // The engine writes the finished text in one piece, so the buffer takes
    // its size only then and holds no room while the passes run; the text
    // moves out of it whole.
    Pellam::StringOutBuf outputBuf;
    std::ostream output(&outputBuf);
    Base::DiagnosticList diagnostics;
    const FormatSettings settings(scheme, getProtectedRegions());
    Vantle::UpdateFunctor neverCancels;
    // The engine takes the text over, so that it is gone before the long
    // lines are wrapped; nothing below reads it.
    if (FormatEngine().format(settings, std::move(text), output, diagnostics, neverCancels) != 0)
    {
        writeDiagnostics(diagnostics, err);
        // A failed run is never reported as success, even without a
        // diagnostic to show for it.
        return diagnostics.empty() ? FAILURE_STATUS : countStatus(diagnostics.size());
    }
    if (!writeOutput(Pellam::withLineEnd(outputBuf.take(), lineEnd), standardOutput, err))
        return FAILURE_STATUS;
    return countStatus(diagnostics.size());
}

bool FormatCommand::findScheme(Vantle::PropertySet& scheme, std::ostream& err) const
{
    const std::string folder = prepareSchemeDirectory();
    // A folder that cannot be listed would read as one without schemes and
    // hide the real cause behind an unknown scheme name.
    const std::string folderProblem = folderUnreadableReason(folder);
    if (!folderProblem.empty())
    {
        err << "Error: could not open the scheme folder " << quoted(folder) << ": " << folderProblem << '\n';
        return false;
    }
    VantleUI::PropertySetStore store(folder);
    store.read();
    const std::string notice = convertSchemes(store);
    if (!notice.empty())
        err << '\n' << consoleText(notice) << '\n';

    if (store.count(schemeName_) == 0)
    {
        err << "Error: could not locate a formatting scheme named " << quoted(schemeName_) << '\n';
        return false;
    }
    const auto found = store.find(schemeName_);
    if (found == store.end())
    {
        err << "Error: could not open formatting scheme named" << quoted(schemeName_) << '\n';
        return false;
    }
    scheme = found->set;
    return true;
}

void FormatCommand::warnOfUnsoundWhiteSpace(const Vantle::PropertySet& scheme, std::ostream& err) const
{
    for (const UnsoundWhiteSpace& unsound : findUnsoundWhiteSpace(scheme))
        err << "Warning: scheme " << quoted(schemeName_) << ": " << unsound.key << " holds "
            << quoted(printableValue(unsound.value)) << ", which is not white space; the key is ignored\n";
}

FormatCommand::Input FormatCommand::readInput(std::istream& standardInput, std::string& text,
                                              std::ostream& err) const
{
    if (inputName_ == STANDARD_STREAM_NAME)
    {
        if (readWhole(standardInput, text))
            return Input::Read;
    }
    else
    {
        switch (readInputFile(inputName_, text))
        {
        case InputFileStatus::Read: return Input::Read;
        case InputFileStatus::Empty: return Input::Empty;
        case InputFileStatus::Unreadable: break;
        }
    }
    err << "Error: could not open " << quoted(inputName_) << " for input\n";
    return Input::Failed;
}

bool FormatCommand::writeOutput(const std::string& text, std::ostream& standardOutput, std::ostream& err) const
{
    if (outputName_ == STANDARD_STREAM_NAME)
    {
        standardOutput.write(text.data(), static_cast<std::streamsize>(text.size()));
        standardOutput.flush();
        if (standardOutput.good())
            return true;
        err << "Error: could not write to standard output.\n";
        return false;
    }
    if (writeOutputFile(outputName_, text))
        return true;
    err << "Error: could not open output file for writing.\n";
    return false;
}

void FormatCommand::writeDiagnostics(const Base::DiagnosticList& diagnostics, std::ostream& err) const
{
    for (const Base::Diagnostic& diagnostic : diagnostics)
        err << severityWord(diagnostic.severity()) << inputName_ << "(" << diagnostic.position().line() << ") : col "
            << diagnostic.position().column() << ": " << diagnostic.text() << '\n';
}
