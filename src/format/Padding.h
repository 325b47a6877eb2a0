#pragma once

namespace Pellam {
class OIndentStream;
}

// A manipulator that writes a number of columns of white space at the
// stream's current position, in the stream's white-space mode: spaces in
// mode 1, and TABs where they reach a tab stop in modes 0 and 2.
//     out << Padding(paddingToOffset(offset, out.column(), indentWidth, tabSize));
class Padding
{
public:
    // A negative width counts as 0.
    explicit Padding(int width) : width_(width < 0 ? 0 : width) {}

    int width() const { return width_; }

private:
    int width_;
};

Pellam::OIndentStream& operator<<(Pellam::OIndentStream& out, const Padding& padding);
