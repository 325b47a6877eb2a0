#include "Vantle_LineStarts.h"

#include <algorithm>
#include <limits>

namespace Vantle {

namespace {

template <class Offset> std::vector<Offset> lineStartsOf(const std::string& text)
{
    // Counted first, so that the vector takes just the room it needs.
    std::vector<Offset> starts;
    starts.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    starts.push_back(0);
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1))
        starts.push_back(static_cast<Offset>(end + 1));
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
