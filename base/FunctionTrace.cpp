/*
 * Writes scoped traces to the standard error stream under the process-wide switch. Whether a
 * FunctionTrace object traces is fixed at construction by whether it holds a prefix, and every
 * later write also needs the switch to be on still. traceLine and the stream operators follow the
 * same switch; the operators forward to print and return the trace for chaining.
 */
#include "FunctionTrace.h"

#include <iostream>

namespace Base {

bool traceEnabled = false;

FunctionTrace::FunctionTrace(const std::string& name)
{
    if (!traceEnabled)
        return;
    // The prefix's presence marks that Enter was written, so Exit is written only for an object
    // that wrote Enter.
    prefix_ = std::make_unique<std::string>(name + ": ");
    std::cerr << *prefix_ << "Enter\n";
}

FunctionTrace::~FunctionTrace()
{
    try
    {
        if (active())
            std::cerr << *prefix_ << "Exit\n";
    }
    catch (...)
    {
        // A trace must never turn a normal return into a failure.
    }
}

bool FunctionTrace::active() const
{
    return traceEnabled && prefix_;
}

void FunctionTrace::print(char c)
{
    if (active())
        std::cerr << c;
}

void FunctionTrace::print(int n)
{
    if (active())
        std::cerr << n;
}

void FunctionTrace::print(bool b)
{
    if (active())
        std::cerr << (b ? "true" : "false");
}

void FunctionTrace::print(const char* text)
{
    if (active() && text)
        std::cerr << text;
}

void FunctionTrace::print(const std::string& text)
{
    if (active())
        std::cerr << text;
}

void FunctionTrace::print(const std::ios& stream)
{
    // Prints the stream's address, or a null pointer when its fail flag is set.
    if (active())
        std::cerr << static_cast<const void*>(stream.fail() ? nullptr : &stream);
}

void traceLine(const std::string& line)
{
    if (traceEnabled)
        std::cerr << line << '\n';
}

FunctionTrace& operator<<(FunctionTrace& trace, char c)
{
    trace.print(c);
    return trace;
}

FunctionTrace& operator<<(FunctionTrace& trace, int n)
{
    trace.print(n);
    return trace;
}

FunctionTrace& operator<<(FunctionTrace& trace, bool b)
{
    trace.print(b);
    return trace;
}

FunctionTrace& operator<<(FunctionTrace& trace, const char* text)
{
    trace.print(text);
    return trace;
}

FunctionTrace& operator<<(FunctionTrace& trace, const std::string& text)
{
    trace.print(text);
    return trace;
}

} // namespace Base
