#pragma once

#include <cstdint>
#include <deque>
#include <string>

// The lines of the main window's message window since it was last
// cleared, oldest first, and the rule that decides which severities reach
// it. Only the newest line is ever read back, to append it to the window.
class MessageLines
{
public:
    // Whether a line of the severity (1 information, 2 warning, 3 error)
    // shows under the threshold: 0 shows none, 1 to 3 that severity and
    // above, any other value everything.
    static bool passes(std::uint32_t threshold, int severity);

    // Keeps the text with its line end; the window's lines end in "\n".
    void add(const std::string& text);
    void clear() { lines.clear(); }
    bool empty() const { return lines.empty(); }
    // The newest line with its line end; "" when there is none.
    const std::string& newest() const;

private:
    std::deque<std::string> lines;
};
