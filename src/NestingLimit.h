#pragma once

// Brackets nest deeper than this only in generated or hostile text. The
// expression formatter copies the inside of a deeper group as it stands, so
// that its recursion stays far from the end of the stack; the expression line
// wrapper leaves deeper pairs as they stand, because each level it descends
// into is a pass over the whole text.
constexpr int maxLaidOutNesting = 64;
