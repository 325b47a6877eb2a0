/*
 * Checks for emptiness before pop_back, which is undefined on an empty deque.
 */
#include "IndentStack.h"

void IndentStack::pop()
{
    if (!columns_.empty())
        columns_.pop_back();
}
