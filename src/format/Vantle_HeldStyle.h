#pragma once

#include "Vantle_Style.h"

#include <memory>
#include <utility>

namespace Vantle {

// The style a pass reads its settings from. Given a style that outlives the
// pass (the engine's, resolved once per format call) it refers to it; given
// a style made on the spot (a test builds a pass straight from a scheme) it
// keeps that style, so the pass never reads one that is gone. Copies share
// what they hold.
class HeldStyle
{
public:
    HeldStyle(const Style& style) : style_(&style) {}
    HeldStyle(Style&& style) : kept_(std::make_shared<const Style>(std::move(style))), style_(kept_.get()) {}

    const Style& operator*() const { return *style_; }
    const Style* operator->() const { return style_; }

private:
    std::shared_ptr<const Style> kept_;
    const Style* style_;
};

} // namespace Vantle
