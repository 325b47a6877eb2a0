/*
 * Builds one fuzz case from the input bytes. The constructor reads a control byte, a margin byte
 * and the chosen changes, in that order, through take, which advances one cursor over the data.
 * Whatever bytes are left after the last read become the source. change reads each new value by
 * the type the key already holds, so how long the header runs depends on the base scheme.
 */
#include "FuzzScheme.h"

#include "VantleConstants.h"

#include <iterator>
#include <list>

namespace {

// The margins the header chooses from: 60 to 100.
const int LOWEST_MARGIN = 60;
const int MARGINS = 41;

} // namespace

FuzzScheme::FuzzScheme(const std::uint8_t* data, std::size_t size, const std::vector<Vantle::PropertySet>& bases)
    : data_(data), size_(size), scheme_("fuzz")
{
    std::uint8_t control = 0;
    if (take(control))
    {
        const std::size_t base = control & 3u;
        if (base < bases.size())
            scheme_ = bases[base];
        std::uint8_t margin = 0;
        // The margin byte is read even for a scheme without keys, so the source starts at the same
        // place either way; a byte of 200 gives 60 + 200 % 41 = 96.
        if (take(margin) && base < bases.size())
            scheme_.setInt(RIGHT_MARGIN, LOWEST_MARGIN + margin % MARGINS);
        const int changes = control >> 3;
        builtIn_ = base < bases.size() && changes == 0;
        const std::list<std::string> keys = scheme_.names();
        for (int left = changes; left > 0 && !keys.empty(); --left)
        {
            std::uint8_t which = 0;
            if (!take(which))
                break;
            // With 50 keys, a byte of 120 picks the key at index 20.
            change(*std::next(keys.begin(), which % keys.size()));
        }
        // Set last, so that no change of the header overrides it.
        scheme_.setBool(LINE_WRAP, (control & 4u) != 0);
    }
    source_.assign(reinterpret_cast<const char*>(data_ + next_), size_ - next_);
}

bool FuzzScheme::take(std::uint8_t& byte)
{
    if (next_ >= size_)
        return false;
    byte = data_[next_++];
    return true;
}

void FuzzScheme::change(const std::string& key)
{
    bool flag = false;
    int number = 0;
    if (scheme_.getBool(key, flag))
    {
        std::uint8_t value = 0;
        if (take(value))
            scheme_.setBool(key, (value & 1u) != 0);
    }
    else if (scheme_.getInt(key, number))
    {
        std::uint8_t high = 0;
        std::uint8_t low = 0;
        if (take(high) && take(low))
            scheme_.setInt(key, static_cast<std::int16_t>(static_cast<std::uint16_t>((high << 8) | low)));
    }
    else
    {
        scheme_.setString(key, whiteSpaceText());
    }
}

std::string FuzzScheme::whiteSpaceText()
{
    static const char blanks[] = {' ', '\t', '\n', ' '};
    std::uint8_t length = 0;
    std::string text;
    if (!take(length))
        return text;
    std::uint8_t byte = 0;
    // Only the low three bits give the length, so 13 gives 5; an input that ends early gives a
    // shorter text.
    for (int left = length & 7; left > 0 && take(byte); --left)
        text += (byte & 0x80u) ? static_cast<char>(byte) : blanks[byte & 3u];
    return text;
}
