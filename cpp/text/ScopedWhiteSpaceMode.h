#pragma once

#include "Pellam_OIndentStream.h"

// Sets a stream's white-space mode for one scope and gives it back its
// previous mode when the scope ends, also by an exception. Spaces the
// stream holds back are written under the mode in force when they were
// sent.
class ScopedWhiteSpaceMode
{
public:
    ScopedWhiteSpaceMode(Pellam::OIndentStream& out, int mode) : out_(&out), saved_(out.mode()) { out.setMode(mode); }
    ~ScopedWhiteSpaceMode() { out_->setMode(saved_); }

    ScopedWhiteSpaceMode(const ScopedWhiteSpaceMode&) = delete;
    ScopedWhiteSpaceMode& operator=(const ScopedWhiteSpaceMode&) = delete;

private:
    Pellam::OIndentStream* out_;
    int saved_;
};
