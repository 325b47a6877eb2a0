#pragma once

// Small helpers for building syntax trees in the tests.

#include "Cpp_CommentNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_InteriorNode.h"

#include <cctype>
#include <string>
#include <vector>

namespace TreeBuild {

inline Cpp::ExprNode* expr(const std::string& text, const Base::Position& start = Base::Position(),
                           const Base::Position& end = Base::Position())
{
    return new Cpp::ExprNode(text, start, end);
}

inline Cpp::CommentNode* comment(const std::string& text)
{
    return new Cpp::CommentNode(text, Base::Position(), Base::Position());
}

// The texts of a list's children that carry one (expressions and comments),
// "?" for any other node, in order.
inline std::vector<std::string> texts(const Cpp::InteriorNode& list)
{
    std::vector<std::string> result;
    for (Cpp::SyntaxNode* child : list)
    {
        if (auto* e = dynamic_cast<Cpp::ExprNode*>(child))
            result.push_back(e->getText());
        else if (auto* t = dynamic_cast<Cpp::TextNode*>(child))
            result.push_back(t->text());
        else
            result.push_back("?");
    }
    return result;
}

// A description turned into a test name: letters and digits kept, the rest
// made underscores.
inline std::string testName(const std::string& description)
{
    std::string name = description;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

} // namespace TreeBuild
