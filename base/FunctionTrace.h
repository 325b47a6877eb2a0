#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace Base {

// The process-wide trace switch; off at start. Only the add-in turns it on.
extern bool traceEnabled;

// A scoped trace of one function: writes "<name>: Enter" to the standard
// error stream when built and "<name>: Exit" when destroyed, but only when
// the switch was on at construction. Pieces inserted in between go to the
// standard error stream under the same condition.
class FunctionTrace
{
public:
    explicit FunctionTrace(const std::string& name);
    ~FunctionTrace();
    FunctionTrace(const FunctionTrace&) = delete;
    FunctionTrace& operator=(const FunctionTrace&) = delete;

    void print(char c);
    void print(int n);
    void print(bool b);
    void print(const char* text);
    void print(const std::string& text);
    void print(const std::ios& stream);

private:
    bool active() const;

    std::unique_ptr<std::string> prefix_;
};

// Writes one line that another part reports for the developer (the window
// toolkit's own messages, say) to the standard error stream, under the
// same switch.
void traceLine(const std::string& line);

FunctionTrace& operator<<(FunctionTrace& trace, char c);
FunctionTrace& operator<<(FunctionTrace& trace, int n);
FunctionTrace& operator<<(FunctionTrace& trace, bool b);
FunctionTrace& operator<<(FunctionTrace& trace, const char* text);
FunctionTrace& operator<<(FunctionTrace& trace, const std::string& text);

} // namespace Base
