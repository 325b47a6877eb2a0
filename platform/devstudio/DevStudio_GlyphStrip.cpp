/*
 * Reads a toolbar glyph strip from the bytes of a BMP file. The headers are read little-endian and
 * checked, and every offset and size is checked against the file's size before any palette or
 * pixel byte is read. The palette then becomes 0xRRGGBB entries, and the pixels become one palette
 * index per byte, top row first.
 */
#include "DevStudio_GlyphStrip.h"

namespace {

const std::size_t FILE_HEADER_SIZE = 14;
const std::size_t MIN_INFO_HEADER_SIZE = 40;
const unsigned BITS_PER_PIXEL = 4;
const std::uint32_t MAX_COLOURS = 16;
// Wider than any toolbar strip, small enough that no size sum overflows.
const std::int32_t MAX_WIDTH = 1 << 16;

// Little-endian: the last byte is shifted in first, so the bytes 0x28 0x00 0x00 0x00 give 40.
std::uint32_t readUnsigned(const unsigned char* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// Reinterprets the 32 bits, so a top-down height stored as 0xFFFFFFF0 reads as -16.
std::int32_t readSigned32(const unsigned char* bytes)
{
    return static_cast<std::int32_t>(readUnsigned(bytes, 4));
}

} // namespace

namespace DevStudio
{

std::optional<GlyphStrip> GlyphStrip::fromBitmap(const unsigned char* bytes, std::size_t size, int glyphSize)
{
    if (!bytes || glyphSize <= 0 || size < FILE_HEADER_SIZE + MIN_INFO_HEADER_SIZE || bytes[0] != 'B' ||
        bytes[1] != 'M')
        return std::nullopt;
    const std::size_t pixelOffset = readUnsigned(bytes + 10, 4);
    const unsigned char* info = bytes + FILE_HEADER_SIZE;
    const std::size_t infoSize = readUnsigned(info, 4);
    const std::int32_t width = readSigned32(info + 4);
    const std::int32_t signedHeight = readSigned32(info + 8);
    const unsigned planes = readUnsigned(info + 12, 2);
    const unsigned bitsPerPixel = readUnsigned(info + 14, 2);
    const std::uint32_t compression = readUnsigned(info + 16, 4);
    // A colour count of 0 means a full palette of 16.
    std::uint32_t colours = readUnsigned(info + 32, 4);
    if (colours == 0)
        colours = MAX_COLOURS;
    // Rows run from the bottom up unless the height is negative.
    const bool bottomUp = signedHeight > 0;
    // A height of -16 (top-down) and a height of +16 (bottom-up) both give 16.
    const std::int32_t height = bottomUp ? signedHeight : -static_cast<std::int64_t>(signedHeight);
    // The width must be a whole number of glyphs: at glyphSize 16, a width of 48 is three glyphs,
    // and a width of 40 is refused.
    if (infoSize < MIN_INFO_HEADER_SIZE || planes != 1 || bitsPerPixel != BITS_PER_PIXEL || compression != 0 ||
        colours > MAX_COLOURS || height != glyphSize || width <= 0 || width > MAX_WIDTH || width % glyphSize != 0)
        return std::nullopt;

    const std::size_t paletteOffset = FILE_HEADER_SIZE + infoSize;
    // Each row is padded to 4 bytes. For 48 pixels, 192 bits gives (192+31)/32*4 = 24 bytes. For
    // 20 pixels, 80 bits rounds up to 12 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * BITS_PER_PIXEL + 31) / 32 * 4;
    // pixelOffset <= size is tested before size - pixelOffset, so the subtraction cannot wrap, and
    // MAX_WIDTH keeps rowBytes small.
    if (infoSize > size || paletteOffset + colours * 4 > size || pixelOffset > size ||
        rowBytes * static_cast<std::size_t>(height) > size - pixelOffset)
        return std::nullopt;

    GlyphStrip strip(width, height);
    for (std::uint32_t i = 0; i < colours; ++i)
    {
        const unsigned char* entry = bytes + paletteOffset + 4 * i; // blue, green, red, unused
        strip.palette_.push_back((std::uint32_t(entry[2]) << 16) | (std::uint32_t(entry[1]) << 8) | entry[0]);
    }
    strip.pixels_.reserve(static_cast<std::size_t>(width) * height);
    for (std::int32_t y = 0; y < height; ++y)
    {
        // A bottom-up file stores the top row last, so at height 16, output row 0 comes from
        // stored row 15.
        const std::int32_t stored = bottomUp ? height - 1 - y : y;
        const unsigned char* row = bytes + pixelOffset + rowBytes * static_cast<std::size_t>(stored);
        for (std::int32_t x = 0; x < width; ++x)
        {
            // Each byte holds two pixels, the left one in the high nibble: the byte 0x3A gives
            // index 3 at an even x and index 10 at an odd x.
            const unsigned char pair = row[x / 2];
            strip.pixels_.push_back(x % 2 == 0 ? pair >> 4 : pair & 0x0f);
        }
    }
    return strip;
}

} // namespace DevStudio
