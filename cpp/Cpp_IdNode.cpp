/*
 * Makes identifier nodes, refusing an empty name before the text base is built, and sends each
 * node to the emitter's identifier overload.
 */
#include "Cpp_IdNode.h"

#include "Cpp_Emitter.h"
#include "Cpp_Exceptions.h"

namespace Cpp {

namespace {

// Runs inside the constructor's initializer list, so an empty name throws before any base exists.
std::string_view validName(std::string_view name)
{
    if (name.empty())
        throw InvalidId();
    return name;
}

} // namespace

IdNode::IdNode(std::string_view name, const Base::Position& start, const Base::Position& end)
    : TextNode(validName(name), start, end)
{
}

void IdNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* IdNode::clone() const
{
    return new IdNode(*this);
}

} // namespace Cpp
