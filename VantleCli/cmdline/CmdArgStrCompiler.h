#pragma once

#include "CmdArg.h"

#include <optional>
#include <string>

// The base of arguments whose value is a text. It holds no value itself; it
// supplies the value holder and the conversion that fills it.
class CmdArgStrCompiler : public CmdArg
{
public:
    // A string value: no text until a value is given. The text is either
    // referred to (a token that outlives the parse) or an owned copy (a
    // token that may be overwritten).
    class casc_string
    {
    public:
        // Stores text; an owned copy exactly when temporary is true.
        void copy(bool temporary, const char* text);

        // The text, or null when no value was given.
        const char* text() const { return owned_ ? owned_->c_str() : borrowed_; }
        bool isOwned() const { return owned_.has_value(); }

    private:
        std::optional<std::string> owned_;
        const char* borrowed_ = nullptr;
    };

    using CmdArg::CmdArg;

protected:
    // Stores a value into target. A null value succeeds without change;
    // otherwise the value is consumed. Every text, the empty one included,
    // is a good value.
    static int compile(const char*& value, const CmdLine& cmd, casc_string& target);
};
