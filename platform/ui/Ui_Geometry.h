#pragma once

// Points, sizes and rectangles in pixels (or in dialog units where a
// template says so). A rectangle is half-open, as the native one: right and
// bottom lie just outside it.
namespace Ui
{

struct Point
{
    int x = 0;
    int y = 0;
};

struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    bool operator==(const Rect& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const Rect& other) const { return !(*this == other); }
};

// A rectangle from its corner and size.
inline Rect rectOf(int x, int y, int width, int height)
{
    return Rect{x, y, x + width, y + height};
}

} // namespace Ui
