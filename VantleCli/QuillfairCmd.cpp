// QuillfairCmd: formats one C++ input with one named scheme and writes the
// result to a file or to standard output.
//
//     QuillfairCmd -s schemename infile outfile
//
// "-" as infile reads standard input, "-" as outfile writes standard output.
// The exit status is the program's result for build scripts: 0 after
// success, 1 for a scheme folder that cannot be read, an unknown scheme,
// input that is not text, a file that cannot be read or written or a caught
// failure, the number of diagnostics after source that does not parse, 2
// for a wrong command line.

#include "AppSettings.h"
#include "CmdArgStr.h"
#include "CmdArgvIter.h"
#include "CmdLine.h"
#include "FailureReport.h"
#include "FormatCommand.h"
#include "StringUtil.h"

#include <iostream>
#include <string>

namespace {

// The text under "Description:" in the full usage.
std::string programDescription()
{
    return Base::formatString("Quillfair C++ %s\n"
                        "A C++ source formatter by Pellam Software. It formats infile with the named "
                        "scheme and writes the result to outfile; \"-\" stands for standard input or "
                        "standard output.",
                        getVersion().c_str());
}

// The value of an argument; the parse has made sure every one was given.
std::string valueOf(const CmdArgStr& arg)
{
    const char* value = arg;
    return value ? value : "";
}

} // namespace

int main(int argc, char* argv[])
{
    // Every stream of the program is a C++ stream, so they need not keep in
    // step with C's; reading standard input whole is much faster without.
    std::ios::sync_with_stdio(false);

    return runReportingFailures(std::cerr, [&] {
        CmdArgStr scheme('s', "scheme", "schemename", "scheme to use for formatting",
                         CmdArg::SYN_REQUIRED | CmdArg::SYN_VALUE_REQUIRED);
        CmdArgStr infile("infile", "name of the file to read", CmdArg::SYN_POSITIONAL | CmdArg::SYN_VALUE_REQUIRED);
        CmdArgStr outfile("outfile", "name of the file to write (can be the same as infile)",
                          CmdArg::SYN_POSITIONAL | CmdArg::SYN_VALUE_REQUIRED);

        CmdLine cmd(argc > 0 ? argv[0] : nullptr, {&scheme, &infile, &outfile});
        const std::string description = programDescription();
        cmd.setDescription(description.c_str());
        // A wrong command line ends the program here with status 2 after the
        // usage, a usage request with status 1; every argument is required,
        // so past the parse all three have values.
        CmdArgvIter iter(argc - 1, argv + 1);
        cmd.parse(iter);

        FormatCommand command(valueOf(scheme), valueOf(infile), valueOf(outfile));
        return command.run(std::cin, std::cout, std::cerr);
    });
}
