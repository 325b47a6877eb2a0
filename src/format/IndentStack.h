#pragma once

#include <deque>

// The display columns of the enclosing constructs a pass is laying out, the
// innermost last.
class IndentStack
{
public:
    void push(int column) { columns_.push_back(column); }
    // Removes the innermost column; nothing on an empty stack.
    void pop();
    // The innermost column, 0 when the stack is empty.
    int top() const { return columns_.empty() ? 0 : columns_.back(); }
    int size() const { return static_cast<int>(columns_.size()); }

private:
    std::deque<int> columns_;
};
