#pragma once

#include "Pellam_OIndentStream.h"

// Sets a stream's keep-leading-blanks flag for one scope and gives it back
// its previous value when the scope ends, also by an exception.
class ScopedKeepBlanks
{
public:
    ScopedKeepBlanks(Pellam::OIndentStream& out, bool keep) : out_(&out), saved_(out.keepLeadingBlanks())
    {
        out.setKeepLeadingBlanks(keep);
    }
    ~ScopedKeepBlanks() { out_->setKeepLeadingBlanks(saved_); }

    ScopedKeepBlanks(const ScopedKeepBlanks&) = delete;
    ScopedKeepBlanks& operator=(const ScopedKeepBlanks&) = delete;

private:
    Pellam::OIndentStream* out_;
    bool saved_;
};
