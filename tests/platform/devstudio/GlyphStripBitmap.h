#pragma once

#include <cstdint>
#include <vector>

// The bytes of an uncompressed BMP file of width x height pixels with a
// 16-entry grey palette. At 4 bits per pixel, pixel (x, y) counted from the
// top left has palette index (x + y) % 16; other depths get zero rows of
// their size. Rows are stored bottom-up, or top-down when asked.
inline std::vector<unsigned char> makeGlyphStripBitmap(int width, int height, int bitsPerPixel = 4,
                                                        bool topDown = false)
{
    const std::uint32_t paletteSize = 16 * 4;
    const std::uint32_t pixelOffset = 14 + 40 + paletteSize;
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32 * 4;
    const std::uint32_t fileSize = pixelOffset + rowBytes * static_cast<std::uint32_t>(height);
    std::vector<unsigned char> bytes;
    const auto put = [&bytes](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    bytes.push_back('B');
    bytes.push_back('M');
    put(fileSize, 4);
    put(0, 4);
    put(pixelOffset, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(topDown ? -height : height), 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(bitsPerPixel), 2);
    put(0, 4); // no compression
    put(rowBytes * static_cast<std::uint32_t>(height), 4);
    put(2835, 4);
    put(2835, 4);
    put(16, 4);
    put(0, 4);
    for (std::uint32_t i = 0; i < 16; ++i)
        put(i * 0x111111u, 4);
    for (int stored = 0; stored < height; ++stored)
    {
        const int y = topDown ? stored : height - 1 - stored;
        std::vector<unsigned char> row(rowBytes, 0);
        if (bitsPerPixel == 4)
            for (int x = 0; x < width; ++x)
                row[x / 2] |= static_cast<unsigned char>(((x + y) % 16) << (x % 2 == 0 ? 4 : 0));
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}
