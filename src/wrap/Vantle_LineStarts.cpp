#include "Vantle_LineStarts.h"

#include <cstring>
#include <limits>

namespace Vantle {

namespace {

template <class Offset> std::vector<Offset> lineStartsOf(const std::string& text)
{
    // Room for lines of about 24 characters, as source text has them, so
    // that most texts take one allocation in the one pass over them.
    std::vector<Offset> starts;
    starts.reserve(text.size() / 24 + 1);
    starts.push_back(0);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* at = begin; at < end;)
    {
        const auto* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (lineEnd == nullptr)
            break;
        at = lineEnd + 1;
        starts.push_back(static_cast<Offset>(at - begin));
    }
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
