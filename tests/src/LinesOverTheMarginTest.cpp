// Over the sample corpus and the golden fixtures, with every built-in
// scheme and line wrapping on at margins 60 and 80, a line stays wider than
// the margin only when it cannot be broken: a comment or preprocessor line
// makes it long, its indentation and its longest token are already wider,
// or it lies in a protected region, which is copied byte for byte. Any
// other long line is named, unless it is one of the known long lines
// below. Each run also prints how many lines pass the margin with wrapping
// off and on, and why those left stay long.

#include "support/FormatRun.h"
#include "support/LongLines.h"
#include "support/SampleCorpus.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

const int TAB_SIZE_OF_BUILT_IN_SCHEMES = 4;

// Long lines of kinds the wrapper does not break yet, each named by its
// file and a piece of the line: literals too wide for a continuation line,
// statements that hold a lambda's body, which are kept as written, as is a
// macro call around a whole definition, and a
// condition that fits only when a call's argument and the cast in it both
// break inside their parentheses (the wrapper breaks one level at a time,
// and no longer cuts a cast from its parenthesis instead), a line that
// could break only between a C-style cast and its operand, a template
// template parameter with its default, which stays on one line, and block
// comments over several lines, which move with the text before them but
// are never broken nor parted from the token after them, and a lone
// parameter too long for a line of its own, which is not broken at the "="
// of its default value.
struct KnownLongLine
{
    const char* file;
    const char* piece;
};

const KnownLongLine knownLongLines[] = {
    {"event_dispatch.cpp", "throw DispatchError(\"deliverPending call"},
    {"mfc_setup_dialog.cpp", "TRACE0(\"UpdateData failed during dialog"},
    {"fixtures/later_cpp.cpp", "[&compared](int a, int b) {"},
    {"expr_calculator.cpp", "&& (std::isalnum(static_cast<unsigned char>(text_[pos_]))"},
    {"win32_settings.cpp", "(CSettings*)((LPCREATESTRUCT)lParam)->lpCreateParams"},
    {"fixtures/template_spacing.h", "template <class, class> class Storage = DefaultStorage>"},
    {"fixtures/wrapped_block_comments.cpp", "/* symbol involving type with internal linkage not defined */)"},
    {"fixtures/wrapped_block_comments.cpp", "handlerForTheEventsOfTheWindowAndItsChildren /* called once for"},
    {"fixtures/wrapped_block_comments.cpp", "every event */);"},
    {"fixtures/long_comment_lines_in_lists.cpp", "{128,128,128}, {0,0,0} */"},
    {"fixtures/gaps_before_bodies.cpp", "takes its turn */ {"},
    {"fixtures/lone_long_parameter.h", "typename RegistryTraits<T>::key_type"},
    // A trailing return type stays whole on the line of the parameters'
    // closing parenthesis.
    {"fixtures/rvalue_references_in_long_parameters.h", "Arguments&&... arguments) -> typename std::enable_if<"},
    {"fixtures/macro_wrapped_definitions.h", "OLD_API( inline int legacyCount("},
    // An argument whose chain link stands on a line of its own keeps its
    // lines where they stand: moved without the link, it would part from it.
    {"fixtures/later_lines_of_arguments_moved_to_their_own_line.cpp", "MD2::LookupNormalIndex(_AI_MDL7_ACCESS_VERT("},
    {"fixtures/later_lines_of_arguments_moved_to_their_own_line.cpp", ".norm162index, vNormal);"},
    {"fixtures/later_lines_of_arguments_moved_to_their_own_line.cpp", "pcHeader->mainvertex_stc_size)"},
    // A brace list written comma first fills its first line through the
    // element whose "//" comment ends it.
    {"fixtures/comma_first_lists_with_comments.cpp", "g_FeatureCompat_Flags[] = { \"DIR_PREALLOC\", \"IMAGIC_INODES\""},
    // A chain that starts a condition, a for clause or an argument is broken
    // only before its later links; its first links stay on the line.
    {"fixtures/chain_breaks_the_next_run_keeps.cpp", "std::vector<RegistryEntry*>::iterator it = m_entryLookupTable.Items()"},
    {"fixtures/chain_continuations_in_moved_arguments.cpp", "PanelSettings().Label(\"detail_report_for_selection\")."},
    {"fixtures/chain_links_in_conditions.cpp", "(attr.GetParagraphLayout().GetHorizontalAlignmentMode()"},
    // A value whose last argument holds a link longer than the margin
    // leaves, kept on its own line under the argument: no break before
    // the link's line makes fewer lines too long.
    {"fixtures/chain_links_in_arguments_that_move_twice.cpp", "cashflows = std::vector<std::vector<CashFlow> >(i->product"},
    // A subscript is never broken inside its brackets; the lines after a
    // comment line there keep their place against the bracket.
    {"fixtures/comment_lines_in_brackets_over_lines.cpp", "userImage)[rowSize * height * depth"},
    {"fixtures/comment_lines_in_brackets_over_lines.cpp", "psm->unpack_skip_images * imageSize"},
    // A return type that a macro's call gives is joined to the operator's
    // name after it; the head is broken neither inside the call nor between
    // the call and the name.
    {"fixtures/return_types_given_by_macro_calls.h", "BOOST_FUNCTION_ENABLE_IF_NOT_INTEGRAL(Functor, bool) operator"},
    // The later of two string macros written one under the other and a
    // chain's link after an argument stay where the formatter keeps them:
    // a break before them that only moved them under the margin would be
    // joined again on the next run, which finds them moved already.
    {"fixtures/lines_kept_under_calls_a_break_moves.cpp", "L(\"options are switched off\"));"},
    {"fixtures/lines_kept_under_calls_a_break_moves.cpp", ".encoding(ENCODING_ISO8859_2));"},
    // A value too long for a continuation line of its own as well stays
    // on the line of its '(' when the lines under it go in without a break
    // there: the next run would join that break again.
    {"fixtures/values_moved_with_the_lines_under_them.cpp", "throw std::runtime_error(QObject::tr(\"line %1"},
    {"fixtures/values_moved_with_the_lines_under_them.cpp", "details(\"The binary was compiled with FILESDIR"},
    // Elements written one a line with a conditional's lines among them
    // stay as written, a table to the formatter: one too long is not broken
    // inside its parentheses.
    {"fixtures/brace_lists_laid_out_again.cpp", "getHandleFor(firstStage, secondStage, thirdStage, lastStage))"},
    // A run of literals that a stacked layout would leave no shorter once
    // the next run reads its literals apart stays as the formatter lays it
    // out; a filled row's first element stays on the line of its brace.
    {"fixtures/brace_lists_laid_out_again.cpp", "static const struct Image splash = { 64, 40, 3,"},
    {"fixtures/brace_lists_laid_out_again.cpp", "\"\\342\\337\\212\\362\\362\\362\\1\\241~m\\224\\6\" \"3#"},
    {"fixtures/brace_lists_laid_out_again.cpp", "\\377\\272=\\0\\377\\272\" };"},
    {"fixtures/brace_lists_laid_out_again.cpp", "N_9_32_L } }, { {   N_8_8_R,"},
};

bool isKnown(const std::string& file, const std::string& line)
{
    for (const KnownLongLine& known : knownLongLines)
        if (file == known.file && line.find(known.piece) != std::string::npos)
            return true;
    return false;
}

class LinesOverTheMargin : public ::testing::TestWithParam<std::tuple<std::string, int>>
{
};

TEST_P(LinesOverTheMargin, OnlyUnbreakableOrKnownLinesStayLong)
{
    const auto& [scheme, margin] = GetParam();
    const Vantle::PropertySet wrapping = builtInScheme(scheme, true, margin);
    int unwrapped = 0;
    int counts[4] = {0, 0, 0, 0};
    for (const CorpusFile& file : samplesAndFixtures())
    {
        SCOPED_TRACE(file.name);
        unwrapped += static_cast<int>(longLines(formatted(file.text, builtInScheme(scheme, false, margin)), margin,
                                                TAB_SIZE_OF_BUILT_IN_SCHEMES)
                                          .size());
        const std::string wrapped = formatted(file.text, wrapping);
        for (const LongLine& line : longLines(wrapped, margin, TAB_SIZE_OF_BUILT_IN_SCHEMES))
        {
            ++counts[line.why];
            if (line.why == LongLine::Breakable && !isKnown(file.name, line.text))
                ADD_FAILURE() << file.name << ":" << line.number << " stays wider than " << margin << ":\n"
                              << line.text << "\n";
        }
    }
    const int wrappedTotal = counts[0] + counts[1] + counts[2] + counts[3];
    std::cout << scheme << " at " << margin << ": " << unwrapped << " lines over the margin unwrapped, "
              << wrappedTotal << " wrapped (" << counts[LongLine::CommentOrDirective] << " comment or directive, "
              << counts[LongLine::UnbreakableToken] << " unbreakable token, " << counts[LongLine::Protected]
              << " protected region, " << counts[LongLine::Breakable] << " breakable)\n";
}

INSTANTIATE_TEST_SUITE_P(BuiltInSchemes, LinesOverTheMargin,
                         ::testing::Combine(::testing::ValuesIn(builtInSchemeNames()), ::testing::Values(60, 80, 100)),
                         [](const ::testing::TestParamInfo<LinesOverTheMargin::ParamType>& instance) {
                             return std::get<0>(instance.param) + "At" + std::to_string(std::get<1>(instance.param));
                         });

} // namespace
