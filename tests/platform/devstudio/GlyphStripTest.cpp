/*
 * Checks GlyphStrip::fromBitmap against bitmaps built by makeGlyphStripBitmap. Strips of 16- and
 * 32-pixel glyphs, in both row orders, are read with their pixels and palette. Every malformed
 * bitmap, and every bitmap of the wrong size, gives an empty optional.
 */
#include "DevStudio_GlyphStrip.h"
#include "GlyphStripBitmap.h"

#include <gtest/gtest.h>

using DevStudio::GlyphStrip;

TEST(GlyphStrip, ReadsTheStripsOfBothSizesInEitherRowOrder)
{
    for (bool topDown : {false, true})
        for (int size : {16, 32})
        {
            const std::vector<unsigned char> bitmap = makeGlyphStripBitmap(5 * size, size, 4, topDown);
            const std::optional<GlyphStrip> strip = GlyphStrip::fromBitmap(bitmap.data(), bitmap.size(), size);
            ASSERT_TRUE(strip) << size;
            EXPECT_EQ(strip->width(), 5 * size);
            EXPECT_EQ(strip->height(), size);
            EXPECT_EQ(strip->glyphCount(), 5);
            // The helper colours pixel (x, y) as (x + y) % 16, so (3, 0) is 3 and (0, 2) is 2. At
            // size 16 the last pixel, (79, 15), is 94 % 16 = 14.
            EXPECT_EQ(strip->pixel(3, 0), 3u);
            EXPECT_EQ(strip->pixel(0, 2), 2u);
            EXPECT_EQ(strip->pixel(5 * size - 1, size - 1), unsigned(5 * size - 1 + size - 1) % 16);
            // Palette entry i is i * 0x111111, so entry 1 is 0x111111.
            EXPECT_EQ(strip->colour(1), 0x111111u);
        }
}

TEST(GlyphStrip, RefusesWhatIsNoStripOfThatSize)
{
    struct Case
    {
        const char* what;
        std::vector<unsigned char> bitmap;
    };
    std::vector<unsigned char> truncated = makeGlyphStripBitmap(80, 16);
    truncated.pop_back();
    std::vector<unsigned char> compressed = makeGlyphStripBitmap(80, 16);
    // Offset 30 is the compression field: 2 + 4 + 4 + 4 bytes of file header, then 4 + 4 + 4 + 2 +
    // 2 bytes of info header.
    compressed[30] = 2;
    std::vector<unsigned char> notBmp = makeGlyphStripBitmap(80, 16);
    notBmp[0] = 'X';
    std::vector<unsigned char> hugePalette = makeGlyphStripBitmap(80, 16);
    // Offset 46 is the colours-used count, set here to 17 against a 16-entry palette.
    hugePalette[46] = 17;
    std::vector<unsigned char> headersOnly = makeGlyphStripBitmap(80, 16);
    // At 40 bytes, the file stops short of the 14 + 40 header bytes.
    headersOnly.resize(40);
    const Case cases[] = {
        {"other height", makeGlyphStripBitmap(80, 15)},
        {"width not a multiple of the height", makeGlyphStripBitmap(72, 16)},
        {"8 bits per pixel", makeGlyphStripBitmap(80, 16, 8)},
        {"truncated pixels", truncated},
        {"compressed", compressed},
        {"no BMP signature", notBmp},
        {"more than 16 colours", hugePalette},
        {"headers only", headersOnly},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(GlyphStrip::fromBitmap(c.bitmap.data(), c.bitmap.size(), 16)) << c.what;
    EXPECT_FALSE(GlyphStrip::fromBitmap(nullptr, 0, 16));
}
