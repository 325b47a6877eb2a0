#pragma once

#include "Pellam_OIndentStream.h"

// Sets a stream's text layout for one scope and gives it back its previous
// layout when the scope ends, also by an exception. A pass that copies text
// as it stands sets the layout rather than swapping the indent string, the
// keep flag and the mode one by one.
class ScopedTextLayout
{
public:
    ScopedTextLayout(Pellam::OIndentStream& out, Pellam::TextLayout layout) : out_(&out), saved_(out.layout())
    {
        out.setLayout(layout);
    }
    ~ScopedTextLayout() { out_->setLayout(saved_); }

    ScopedTextLayout(const ScopedTextLayout&) = delete;
    ScopedTextLayout& operator=(const ScopedTextLayout&) = delete;

private:
    Pellam::OIndentStream* out_;
    Pellam::TextLayout saved_;
};
