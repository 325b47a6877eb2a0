#pragma once

// Protected regions: stretches of the source between two marker comments
// that come out exactly as they went in. The pre-formatter turns each into
// one region node (a Cpp::CommentNode with its region flag set, spanning
// from the opening comment's first character to the closing comment's last,
// or, when the two comments stand in different child lists of the tree, over
// the nodes that hold them in the list they share); every later pass writes
// such a node with copyProtectedRegion.

#include <string>
#include <utility>
#include <vector>

namespace Cpp {
class SyntaxNode;
}
namespace Pellam {
class ITextDocStream;
class OIndentStream;
}

// A begin marker and an end marker: a region runs from a comment whose body
// is exactly the begin marker to the next comment whose body is exactly the
// end marker.
using ProtectedRegion = std::pair<std::string, std::string>;
using ProtectedRegionList = std::vector<ProtectedRegion>;

// The system's own directive pair ("QF-FORMAT-OFF", "QF-FORMAT-ON") followed
// by the twelve marker pairs of the MFC ClassWizard, such as ("{{AFX_DATA",
// "AFX_DATA}}"). A copy of a list built once.
ProtectedRegionList getProtectedRegions();

// Every begin and end marker of regions, in their order.
std::vector<std::string> regionMarkers(const ProtectedRegionList& regions);

// Writes a region node from the input to out. What stands before the node
// and its first character are copied through the indenting layer, as any
// comment's first line is; the rest of the region is written byte for byte:
// no indent string, no leading blanks dropped, no white-space conversion, so
// continuation lines keep their own indentation and blank lines stay. The
// stream's settings are restored afterwards. Returns false, with in failed,
// when the input ends before the region does.
bool copyProtectedRegion(Pellam::ITextDocStream& in, Pellam::OIndentStream& out, const Cpp::SyntaxNode& region);
