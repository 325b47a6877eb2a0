#pragma once

#include "Vantle_TokenizedText.h"

#include <optional>
#include <string>
#include <utility>

namespace Vantle {

// A text that the wrapper's passes replace one after another, with its
// tokens lexed only when a pass asks for them after the text last changed:
// most passes leave the text as it was, and lexing it again for each would
// cost a lexing per pass.
class LexedOnDemand
{
public:
    explicit LexedOnDemand(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }

    const TokenizedText& tokens()
    {
        if (!tokens_)
            tokens_.emplace(text_);
        return *tokens_;
    }

    // Puts text in place of the current one; false, with nothing changed,
    // when it is the same.
    bool take(std::string text)
    {
        if (text == text_)
            return false;
        text_ = std::move(text);
        tokens_.reset();
        return true;
    }

private:
    std::string text_;
    std::optional<TokenizedText> tokens_;
};

} // namespace Vantle
