#pragma once

#include <vector>

namespace Cpp {
class InteriorNode;
}

namespace Vantle {

// Tells which children of one scope are the entries of a macro map: the
// nodes between a macro call whose name holds "BEGIN_" and the later call
// of the same name with "END_" in its place, as in
//     BEGIN_MESSAGE_MAP(CView, CWnd)
//         ON_WM_CREATE()
//     END_MESSAGE_MAP()
// The pair stands where any member does; the entries go one level in, as
// the braces of a table would put them.
class MacroMapEntries
{
public:
    explicit MacroMapEntries(const Cpp::InteriorNode& scope);

    bool isEntry(int index) const;

private:
    std::vector<bool> entries_;
};

} // namespace Vantle
