#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Cpp {

// The text a syntax node holds (an expression, a name, a comment), in two
// words where a std::string takes four: a parsed tree holds tens of
// thousands of them. A text of up to InPlaceMost characters is kept in
// place; a longer one is kept in the active Cpp::NodeArena when there is
// one (the parse that makes the node makes its text there too, and the
// arena outlives both), else on the heap, owned by the text.
class NodeText
{
public:
    NodeText() noexcept { bytes_[TagByte] = 0; }
    explicit NodeText(std::string_view text);
    NodeText(const NodeText& other) : NodeText(other.view()) {}
    NodeText& operator=(const NodeText& other);
    ~NodeText();

    void swap(NodeText& other) noexcept;

    std::string_view view() const;
    std::string str() const { return std::string(view()); }
    bool empty() const { return view().empty(); }

    static constexpr std::size_t InPlaceMost = 15;

private:
    // The last byte tells where the characters are: a count of up to
    // InPlaceMost says they are the bytes in front of it; else the first
    // word points to them and the next four bytes count them.
    static constexpr std::size_t TagByte = 15;
    static constexpr unsigned char InArena = 0x40;
    static constexpr unsigned char OnHeap = 0x41;

    unsigned char tag() const { return bytes_[TagByte]; }
    const char* farData() const;
    std::uint32_t farSize() const;

    alignas(8) unsigned char bytes_[16];
};

} // namespace Cpp
