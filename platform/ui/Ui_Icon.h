#pragma once

#include <cstdint>

namespace Ui
{

// A small icon as data: the resource id it stands for and the colour of
// the filled disc a backend draws for it (the program's lamps and icon are
// plain discs). Id 0 is no icon.
struct Icon
{
    int id = 0;
    std::uint32_t rgb = 0;

    bool operator==(const Icon& other) const { return id == other.id && rgb == other.rgb; }
};

} // namespace Ui
