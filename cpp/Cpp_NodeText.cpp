/*
 * Builds and reads the two-word text that the header describes. A short text is copied into
 * bytes_, with its count in the tag byte. A longer one is copied into arena or heap storage, and
 * its pointer and 32-bit count are written into bytes_ with memcpy. The tag then tells view where
 * to read and tells the destructor whether to free. Assignment copies and then swaps, and swap
 * exchanges the raw bytes.
 */
#include "Cpp_NodeText.h"

#include "Cpp_NodeArena.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace Cpp {

namespace {

// With 8-byte pointers the count takes bytes 8 to 11, which stay clear of the tag at byte 15.
constexpr std::size_t SizeOffset = sizeof(const char*);

} // namespace

NodeText::NodeText(std::string_view text)
{
    if (text.size() <= InPlaceMost)
    {
        // An empty view may have no characters at all to copy from.
        if (!text.empty())
            std::memcpy(bytes_, text.data(), text.size());
        // The tag holds the length itself, so "abc" gives tag 3 and view reads bytes 0 to 2.
        bytes_[TagByte] = static_cast<unsigned char>(text.size());
        return;
    }
    // A far text's count is stored in four bytes, so a longer text is refused.
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("Cpp::NodeText");
    NodeArena* const arena = NodeArena::active();
    char* const chars = arena ? arena->allocateChars(text.size()) : new char[text.size()];
    std::memcpy(chars, text.data(), text.size());
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(bytes_, &chars, sizeof chars);
    std::memcpy(bytes_ + SizeOffset, &size, sizeof size);
    // Both far tags lie above InPlaceMost, so view never mistakes them for a length.
    bytes_[TagByte] = arena ? InArena : OnHeap;
}

NodeText& NodeText::operator=(const NodeText& other)
{
    if (this != &other)
    {
        // If the copy throws, *this is left as it was.
        NodeText copy(other);
        swap(copy);
    }
    return *this;
}

NodeText::~NodeText()
{
    // Arena characters are not freed here, because the arena frees them.
    if (tag() == OnHeap)
        delete[] farData();
}

void NodeText::swap(NodeText& other) noexcept
{
    unsigned char held[sizeof bytes_];
    std::memcpy(held, bytes_, sizeof bytes_);
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    std::memcpy(other.bytes_, held, sizeof bytes_);
}

std::string_view NodeText::view() const
{
    if (tag() <= InPlaceMost)
        return std::string_view(reinterpret_cast<const char*>(bytes_), tag());
    return std::string_view(farData(), farSize());
}

const char* NodeText::farData() const
{
    const char* chars;
    std::memcpy(&chars, bytes_, sizeof chars);
    return chars;
}

std::uint32_t NodeText::farSize() const
{
    std::uint32_t size;
    std::memcpy(&size, bytes_ + SizeOffset, sizeof size);
    return size;
}

} // namespace Cpp
