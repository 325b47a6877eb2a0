/*
 * Runs longLines over one text with a margin of 20 and a TAB width of 4, and checks the reason
 * given for each line over the margin, in order.
 */
#include "LongLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Each line below is wider than the margin of 20; the reason it may stay so.
TEST(LongLines, TellsWhyEachLineOverTheMarginStaysLong)
{
    // Marker lines of 17 characters or fewer fit the margin and are not listed, but
    // "//{{AFX_DATA(CDialog)" has 21, so it appears as a comment line. Inside "#if 0", the "#ifdef
    // X" nests and its "#endif" closes only that, so the qsort line is still disabled.
    const std::string text = "int a = b + c + d + e;\n"                  // breakable
                             "int x; // a long comment\n"                 // comment
                             "    averyveryverylongname;\n"              // one token
                             "// QF-FORMAT-OFF\n"
                             "case A:   f(x);   return 0;\n"             // protected
                             "// QF-FORMAT-ON\n"
                             "//{{{AFX_DISP_MAP\n"
                             "DISP_FUNCTION(Cls, \"Name\")\n"            // protected
                             "//AFX_DISP_MAP}}}\n"
                             "//{{AFX_DATA(CDialog)\n"                   // no marker: the
                             "DDX_Text(pDX, IDC_NAME, m_x);\n"           // body must match
                             "//}}AFX_DATA\n"
                             "#if 0\n"
                             "#ifdef X\n#endif\n"
                             "qsort(&lines[0], lines.size(), f);\n"     // disabled
                             "#endif\n";
    std::vector<LongLine::Why> whys;
    for (const LongLine& line : longLines(text, 20, 4))
        whys.push_back(line.why);
    // Eight entries, one for each line over 20 characters.
    const std::vector<LongLine::Why> expected = {LongLine::Breakable,        LongLine::CommentOrDirective,
                                                 LongLine::UnbreakableToken, LongLine::Protected,
                                                 LongLine::Protected,        LongLine::CommentOrDirective,
                                                 LongLine::Breakable,        LongLine::CommentOrDirective};
    EXPECT_EQ(whys, expected);
}
