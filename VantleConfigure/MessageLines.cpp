/*
 * Decides which severities reach the message window and keeps its lines, each ending in a line
 * break.
 */
#include "MessageLines.h"

bool MessageLines::passes(std::uint32_t threshold, int severity)
{
    if (threshold >= 1 && threshold <= 3)
        return static_cast<std::uint32_t>(severity) >= threshold;
    // Any other threshold, such as 7, shows every severity.
    return threshold != 0;
}

void MessageLines::add(const std::string& text)
{
    lines.push_back(text + "\n");
}

const std::string& MessageLines::newest() const
{
    static const std::string none;
    return lines.empty() ? none : lines.back();
}
