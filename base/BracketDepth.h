#pragma once

namespace Base {

// How deep a walk over a text stands in its brackets: each kind of bracket
// counted on its own, an opening one adding one, a closing one taking one
// away. A count may go below 0 (a closing bracket without its opening one),
// and then that kind of bracket is not at the top level until it rises back
// to 0. What is a bracket is the caller's business: the walk tells the
// counter each one it passes.
class BracketDepth
{
public:
    enum Kind
    {
        round,
        curly,
        square,
        angle,
        kindCount
    };

    void open(Kind kind) { ++depth_[kind]; }
    void close(Kind kind) { --depth_[kind]; }
    int depth(Kind kind) const { return depth_[kind]; }

    // Every count is 0: the walk stands outside all brackets.
    bool atTopLevel() const
    {
        for (int count : depth_)
            if (count != 0)
                return false;
        return true;
    }

private:
    int depth_[kindCount] = {};
};

} // namespace Base
