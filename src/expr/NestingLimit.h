#pragma once

// Brackets nest deeper than this only in generated or hostile text. The
// expression formatter copies a text whose groups nest deeper as it stands,
// as a whole: each level it descends into holds a copy of its inside while
// the levels around it wait, so laying out even the outer levels of such a
// text would take memory in proportion to its depth times its length. The
// expression line wrapper leaves deeper pairs as they stand, because each
// level it descends into is a pass over the whole text.
constexpr int maxLaidOutNesting = 64;
