#pragma once

#include "Position.h"

#include <list>
#include <string>
#include <utility>

namespace Base {

// One problem found in the user's source: severity 1 information, 2 warning,
// 3 error; id is the parse-error code, 0 for a message with free text.
class Diagnostic
{
public:
    Diagnostic(int severity, const Position& position, int id, const std::string& text)
        : severity_(severity), position_(position), id_(id), text_(text)
    {
    }

    int severity() const { return severity_; }
    Position position() const { return position_; }
    int id() const { return id_; }
    std::string text() const { return text_; }

    void swap(Diagnostic& other) noexcept
    {
        std::swap(severity_, other.severity_);
        std::swap(position_, other.position_);
        std::swap(id_, other.id_);
        text_.swap(other.text_);
    }

private:
    int severity_;
    Position position_;
    int id_;
    std::string text_;
};

inline bool operator==(const Diagnostic& a, const Diagnostic& b)
{
    return a.severity() == b.severity() && a.position() == b.position() && a.id() == b.id()
        && a.text() == b.text();
}

inline bool operator!=(const Diagnostic& a, const Diagnostic& b)
{
    return !(a == b);
}

// The engine's report to the front ends, in the order the problems were found.
using DiagnosticList = std::list<Diagnostic>;

} // namespace Base
