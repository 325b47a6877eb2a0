#pragma once

#include "Pellam_OIndentStream.h"

#include <string>

// Sets a stream's indent string for one scope and gives it back its previous
// indent when the scope ends, also by an exception. Nested guards restore in
// reverse order.
class ScopedIndentString
{
public:
    ScopedIndentString(Pellam::OIndentStream& out, const std::string& indent) : out_(&out), saved_(out.indent())
    {
        out.setIndent(indent);
    }
    ~ScopedIndentString() { out_->setIndent(saved_); }

    ScopedIndentString(const ScopedIndentString&) = delete;
    ScopedIndentString& operator=(const ScopedIndentString&) = delete;

private:
    Pellam::OIndentStream* out_;
    std::string saved_;
};
