/*
 * Converts a GUID to and from its 38-character braced text. Both directions go through 16 bytes in
 * reading order: toBytes and fromBytes split or rebuild the numeric fields big-end first, and
 * BYTE_OFFSETS places each byte's two hex digits. Parsing checks length, braces and dashes before
 * reading any digit.
 */
#include "Com_Guid.h"

namespace {

// Indexed by a nibble, 0 to 15; gives upper-case digits.
const char HEX_DIGITS[] = "0123456789ABCDEF";

// Where each byte of the 16 stands in the 38-character text, after the
// opening brace: the groups 8-4-4-4-12 digits.
const int BYTE_OFFSETS[16] = {1, 3, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 29, 31, 33, 35};
const int DASH_OFFSETS[4] = {9, 14, 19, 24};
const std::string::size_type TEXT_LENGTH = 38;

// The identifier as 16 bytes in reading order: the numbers big-end first.
void toBytes(const GUID& guid, std::uint8_t bytes[16])
{
    // Shifts of 24, 16, 8 and 0: Data1 0x9FE9CF94 gives the bytes 9F E9 CF 94.
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(guid.Data1 >> (24 - 8 * i));
    bytes[4] = static_cast<std::uint8_t>(guid.Data2 >> 8);
    bytes[5] = static_cast<std::uint8_t>(guid.Data2);
    bytes[6] = static_cast<std::uint8_t>(guid.Data3 >> 8);
    bytes[7] = static_cast<std::uint8_t>(guid.Data3);
    for (int i = 0; i < 8; ++i)
        bytes[8 + i] = guid.Data4[i];
}

GUID fromBytes(const std::uint8_t bytes[16])
{
    GUID guid{};
    // guid{} starts Data1 at 0; each step shifts in the next byte, so the first byte ends highest.
    for (int i = 0; i < 4; ++i)
        guid.Data1 = (guid.Data1 << 8) | bytes[i];
    guid.Data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    guid.Data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    for (int i = 0; i < 8; ++i)
        guid.Data4[i] = bytes[8 + i];
    return guid;
}

// -1 for any other character, so a brace, dash or space in a digit slot fails the parse.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

namespace Com
{

std::string guidToString(const GUID& guid)
{
    std::uint8_t bytes[16];
    toBytes(guid, bytes);
    // Filling with '-' already sets the four dashes at DASH_OFFSETS, so only the braces and digits
    // are written after.
    std::string text(TEXT_LENGTH, '-');
    text.front() = '{';
    text.back() = '}';
    for (int i = 0; i < 16; ++i)
    {
        text[BYTE_OFFSETS[i]] = HEX_DIGITS[bytes[i] >> 4];
        text[BYTE_OFFSETS[i] + 1] = HEX_DIGITS[bytes[i] & 0x0f];
    }
    return text;
}

bool guidFromString(const std::string& text, GUID& guid)
{
    if (text.size() != TEXT_LENGTH || text.front() != '{' || text.back() != '}')
        return false;
    for (int offset : DASH_OFFSETS)
        if (text[offset] != '-')
            return false;
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; ++i)
    {
        const int high = hexValue(text[BYTE_OFFSETS[i]]);
        const int low = hexValue(text[BYTE_OFFSETS[i] + 1]);
        if (high < 0 || low < 0)
            return false;
        // For example, '9' and 'F' give 9 * 16 + 15 = 0x9F.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    // guid is written only here, after every check has passed.
    guid = fromBytes(bytes);
    return true;
}

} // namespace Com
