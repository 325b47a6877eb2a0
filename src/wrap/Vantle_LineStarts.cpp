#include "Vantle_LineStarts.h"

#include <limits>

namespace Vantle {

namespace {

// Calls found with the offset just past each line feed of text, in order.
template <class Found> void forEachLineEnd(const std::string& text, Found found)
{
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1))
        found(end + 1);
}

template <class Offset> std::vector<Offset> lineStartsOf(const std::string& text)
{
    // Counted first, so that the vector takes just the room it needs.
    std::size_t count = 1;
    forEachLineEnd(text, [&count](std::size_t) { ++count; });
    std::vector<Offset> starts;
    starts.reserve(count);
    starts.push_back(0);
    forEachLineEnd(text, [&starts](std::size_t start) { starts.push_back(static_cast<Offset>(start)); });
    return starts;
}

} // namespace

LineStarts::LineStarts(const std::string& text)
{
    // Every offset, the one just past the text included, fits a narrow one.
    if (text.size() < std::numeric_limits<std::uint32_t>::max())
        narrow_ = lineStartsOf<std::uint32_t>(text);
    else
        wide_ = lineStartsOf<std::size_t>(text);
}

} // namespace Vantle
