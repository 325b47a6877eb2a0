#pragma once

#include "Vantle_PropertySet.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Turns the leading bytes of a fuzz input into a scheme, so that one input
// drives both the source text and the scheme values the engine sees.
//
// Layout of the header:
//   byte 0: bits 0-1 the base scheme (an index into the bases given; an
//           index past them means a scheme with no keys at all), bit 2
//           LINE_WRAP, bits 3-7 the number of changes that follow;
//   byte 1: RIGHT_MARGIN of a base scheme, 60 plus the byte modulo 41, so
//           that a built-in scheme without changes is tried at every margin
//           from 60 to 100 (40 keeps the built-in schemes' own 100); a
//           scheme with no keys stays without them;
//   each change: one byte choosing a key of the base scheme (modulo their
//           number), then its new value by the key's type: a bool takes one
//           byte, an int two (a signed 16-bit number, so tab sizes, modes,
//           anchors and margins of any sign and size come up), a
//           white-space text one length byte (0 to 7) and as many bytes,
//           each a blank, tab, line end or, with its high bit set, itself.
// Whatever follows the header is the source text. An input that ends inside
// the header leaves the remaining changes out and has an empty source.
class FuzzScheme
{
public:
    FuzzScheme(const std::uint8_t* data, std::size_t size, const std::vector<Vantle::PropertySet>& bases);

    const Vantle::PropertySet& scheme() const { return scheme_; }
    const std::string& source() const { return source_; }
    // The scheme is a built-in one, at most with its margin and wrapping
    // set by the header: one that a user formats with.
    bool builtIn() const { return builtIn_; }

private:
    bool take(std::uint8_t& byte);
    void change(const std::string& key);
    std::string whiteSpaceText();

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
    Vantle::PropertySet scheme_;
    std::string source_;
    bool builtIn_ = false;
};
