#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace DevStudio
{

// A strip of toolbar glyphs as an add-in's bitmap resource holds it: square
// glyphs side by side, 16 colours (4 bits per pixel).
class GlyphStrip
{
public:
    // The strip in the bytes of a BMP file, when the picture is
    // uncompressed at 4 bits per pixel, glyphSize pixels high and a positive
    // multiple of glyphSize wide, and the file holds all of it; none
    // otherwise.
    static std::optional<GlyphStrip> fromBitmap(const unsigned char* bytes, std::size_t size, int glyphSize);

    int width() const { return width_; }
    int height() const { return height_; }
    int glyphCount() const { return width_ / height_; }

    // The palette index of a pixel, counted from the top left.
    unsigned pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // A palette entry as 0xRRGGBB; black for an index past the palette.
    std::uint32_t colour(unsigned index) const { return index < palette_.size() ? palette_[index] : 0; }

private:
    GlyphStrip(int width, int height) : width_(width), height_(height) {}

    int width_;
    int height_;
    std::vector<unsigned char> pixels_;
    std::vector<std::uint32_t> palette_;
};

} // namespace DevStudio
