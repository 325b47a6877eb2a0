#pragma once

#include "IndentStack.h"

// Pushes a column on an indent stack for one scope and pops it when the
// scope ends, also by an exception.
class ScopedIndent
{
public:
    ScopedIndent(IndentStack& stack, int column) : stack_(&stack) { stack.push(column); }
    ~ScopedIndent() { stack_->pop(); }

    ScopedIndent(const ScopedIndent&) = delete;
    ScopedIndent& operator=(const ScopedIndent&) = delete;

private:
    IndentStack* stack_;
};
