// Constructs too long for the right margin, each formatted with every
// built-in scheme at margins 40, 60 and 80 with line wrapping on: every line
// that could be broken fits, every token is kept (formatted checks it), and
// formatting the output again changes nothing, the continuation lines the
// wrapper wrote included.

#include "VantleConstants.h"
#include "support/FormatRun.h"
#include "support/LongLines.h"
#include "support/SampleCorpus.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace {

// One parameterised input. name labels it in test names and failure output, and source is a whole
// translation unit handed to the formatter.
struct Construct
{
    const char* name;
    std::string source;
};

// gtest calls this to print a parameter, so a failing instance shows the construct's name rather
// than its raw bytes.
void PrintTo(const Construct& construct, std::ostream* out)
{
    *out << construct.name;
}

// Puts statements inside a function body so statement-level constructs are formatted in a valid
// context. Each statement must carry its own indentation and trailing newline.
std::string inFunction(const std::string& statements)
{
    return "void refresh()\n{\n" + statements + "}\n";
}

// Each source holds one line longer than the margins it is tested at. Names must contain only
// letters, digits or underscores, since they become part of the generated test names.
const Construct constructs[] = {
    {"DeclarationWithInitializer",
     inFunction("    Gui::TreeViewItem* rootItem = new Gui::TreeViewItem(m_model->rootIndexForView(), "
                "m_model->columnCount());\n")},
    {"ConstructorStyleInitializer",
     inFunction("    Storage::PageCache pageCache(CacheFactory::makeFor(m_source, m_pageCount, m_pageSize, "
                "Storage::ReadAhead));\n")},
    {"CallUnderADeepParenthesis",
     inFunction("    m_statusReporter->showMessage(formatMessage(\"opened %s\", m_currentViewName.c_str()), "
                "computeTimeout(m_pageCount));\n")},
    {"MacroCall", inFunction("    TRACE_RECORD_EVENT(m_traceChannel, \"opened view\", rootItem->displayName(), "
                             "m_model->columnCount());\n")},
    {"MethodChain", inFunction("    m_registry.findView(m_viewName).attachModel(model).setRootItem(rootItem).refreshLayout(true);\n")},
    {"PointerChain", inFunction("    m_layout->primaryColumn()->headerSection()->sectionAt(m_index)->setResizeMode(m_mode);\n")},
    {"BaseClause", "class CachedReader : public Storage::ReaderBase, private Storage::Counted\n{\n};\n"},
    {"Typedef", "class CachedReader\n{\n    typedef std::map<std::string, Storage::ColumnDescriptor> ColumnMap;\n};\n"},
    {"NestedTemplateTypedef",
     "typedef std::map<std::string, std::pair<Storage::ColumnDescriptor, Storage::SortOrder> > OrderedColumns;\n"},
    {"TemplateTypeOfAMember",
     "class CachedReader\n{\n    std::map<std::string, Storage::ColumnDescriptor> m_columnsByName;\n};\n"},
    {"ParametersPastTheOpenParenthesis",
     "class CachedReader\n{\n    void openView(Gui::ViewModel* model, Gui::SelectionModel* selection);\n};\n"},
    {"MemberInitializers", "CachedReader::CachedReader(Storage::Source* source) : m_source(source), "
                           "m_pageCount(source->pageCount()), m_pageSize(4096)\n{\n}\n"},
    {"ForHead", inFunction("    for (Table::iterator row = m_rows.begin(); row != m_rows.end(); ++row)\n"
                           "        m_total += row->weight();\n")},
    {"IfCondition", inFunction("    if (m_pendingCount > m_overdraftLimit && m_pendingCount < m_hardLimit && !m_frozen)\n"
                               "    {\n        m_pendingCount = 0;\n    }\n")},
    {"WhileCondition", inFunction("    while (m_reader.hasMore() && m_reader.isValid() && !m_reader.cancelled())\n"
                                  "        m_reader.next();\n")},
    {"NestedBraceInitializer",
     "const Guid kGuid = { 0x6a1d2c40, 0x8f1e, 0x11d2, { 0xa4, 0xc1, 0x0, 0xa0, 0xc9, 0xb2, 0xf3, 0xd1 } };\n"},
    {"BaseClauseWithALongName",
     "class CachedReader : public Storage::RecordReader::ReaderImplementationBase, private Storage::Counted\n{\n};\n"},
    {"BaseClauseWithTemplateArguments",
     "template <typename T>\nstruct Relocatable : std::integral_constant<bool, std::is_trivially_copyable<T>::value>\n"
     "{\n};\n"},
    {"FunctionPointerAmongParameters",
     "class Batcher\n{\n    Batcher(int kind, std::size_t batchSize, void (*done)(const Batch& b, void* c), void* context);\n"
     "};\n"},
    // The reader takes "escalate(*g_hub, ...)" for a function pointer's
    // declarator: it is a constructor-style initializer.
    {"InitializerReadAsFunctionPointer",
     inFunction("    static ev::Forwarder escalate(*g_hub, EventThresholdExceeded, EventAlarm, ev::PriorityCritical);\n")},
    {"MacroTable", "BEGIN_MESSAGE_MAP(CItemView, CFormView)\n"
                   "    ON_COMMAND(ID_VIEW_REFRESH, &CItemView::OnViewRefresh)\n"
                   "    ON_NOTIFY(LVN_ITEMCHANGED, IDC_ITEM_LIST, &CItemView::OnItemChanged)\n"
                   "END_MESSAGE_MAP()\n"},
};

// longLines measures columns with this tab width. If it differed from the schemes' own tab size,
// indented lines would be mismeasured.
const int TAB_SIZE_OF_BUILT_IN_SCHEMES = 4;

// A built-in scheme with wrapping on (the true argument), with only its right margin replaced by
// the given value.
Vantle::PropertySet schemeAt(const std::string& name, int margin)
{
    return withEntries(builtInScheme(name, true), {number(RIGHT_MARGIN, margin)});
}

// Each instance takes a construct, a built-in scheme name and a margin, combined in the
// instantiation at the end of the file.
class WrapFitsTheMargin : public ::testing::TestWithParam<std::tuple<Construct, std::string, int>>
{
};

TEST_P(WrapFitsTheMargin, EveryBreakableLineFitsAndASecondRunChangesNothing)
{
    const auto& [construct, scheme, margin] = GetParam();
    const std::string once = formatted(construct.source, schemeAt(scheme, margin));
    // Only lines the wrapper could have broken fail. Lines that longLines marks over the margin
    // for another reason are tolerated.
    for (const LongLine& line : longLines(once, margin, TAB_SIZE_OF_BUILT_IN_SCHEMES))
        EXPECT_NE(line.why, LongLine::Breakable) << "line " << line.number << ":\n" << line.text << "\nin\n" << once;
    // Idempotence: reformatting the output with the same scheme and margin must give it back
    // unchanged, continuation lines included.
    EXPECT_EQ(formatted(once, schemeAt(scheme, margin)), once);
}

// Adjacent string literals that stand on lines of their own stay there,
// wherever they stand and whatever the margin: joined, a usage text would
// become one line wider than any margin.
TEST(WrapFitsTheMargin, StackedStringLiteralsStayOnLinesOfTheirOwn)
{
    // The same two stacked literals appear in a member initializer, a stream insertion and a call
    // argument, covering three contexts where a formatter might join them.
    const std::string source = "Printer::Printer()\n"
                               "    : m_usage(\"usage: tally [options]\\n\"\n"
                               "              \"  -v  version\\n\")\n"
                               "{\n"
                               "    std::cout << \"usage: tally [options]\\n\"\n"
                               "                 \"  -v  version\\n\";\n"
                               "    show(\"usage: tally [options]\\n\"\n"
                               "         \"  -v  version\\n\");\n"
                               "}\n";
    for (const std::string& scheme : builtInSchemeNames())
    {
        // A margin of 100 is included because the joined line might fit there, and the literals
        // must still stay apart.
        for (const int margin : {40, 60, 80, 100})
        {
            const std::string output = formatted(source, schemeAt(scheme, margin));
            // Joined literals would show up as a closing quote, a blank and an opening quote, so
            // the absence of that sequence shows that none were joined.
            EXPECT_EQ(output.find("\" \""), std::string::npos) << scheme << " at " << margin << ":\n" << output;
        }
    }
}

// Statements that a scheme keeps beside their case label: where their line
// is too long, the first is wrapped there and each later one starts a line
// of its own, as the formatter lays out one that no longer shares the
// label's line; a second run keeps that.
TEST(WrapFitsTheMargin, StatementsBesideACaseLabelLeaveALongLine)
{
    // The MSG_PAINT line is too long at both margins, while the MSG_CLOSE line is short enough to
    // stay beside its label.
    const std::string source = inFunction("    switch (message)\n    {\n"
                                          "    case MSG_PAINT: paintWindow(theHandle, theContext, theRegion); break;\n"
                                          "    case MSG_CLOSE: return 0;\n"
                                          "    }\n");
    for (const std::string& scheme : builtInSchemeNames())
    {
        for (const int margin : {50, 60})
        {
            SCOPED_TRACE(scheme + " at " + std::to_string(margin));
            // Setting this white space to one blank makes the scheme keep statements on the
            // label's line instead of breaking after the colon.
            const Vantle::PropertySet besideLabels =
                withEntries(schemeAt(scheme, margin), {ws(WS_AFTER_CS_CASE_LABELS, " ")});
            const std::string once = formatted(source, besideLabels);
            // The short case must still share its label's line.
            EXPECT_NE(once.find("case MSG_CLOSE: return 0;"), std::string::npos) << once;
            // After wrapping, "break;" must start a line of its own rather than follow the call's
            // semicolon.
            EXPECT_EQ(once.find("; break;"), std::string::npos) << once;
            for (const LongLine& line : longLines(once, margin, TAB_SIZE_OF_BUILT_IN_SCHEMES))
                EXPECT_NE(line.why, LongLine::Breakable) << line.text << "\nin\n" << once;
            EXPECT_EQ(formatted(once, besideLabels), once);
        }
    }
}

// The boundary: a line whose last character stands exactly at the margin
// stays as it is; one column less and it is wrapped, every line fitting.
struct BoundaryCase
{
    const char* name;
    std::string source;
    // The marker picks out the long line inside the laid-out output, since the wrapping function
    // or braces add other lines.
    std::string marker; // a piece of the long line
};

// Each source is first laid out with wrapping off, and the width of its marked line then sets the
// two margins tried.
const BoundaryCase boundaryCases[] = {
    {"FunctionHead", "void configureGauge(int alphaValue, int betaValue, int gammaValue);\n", "configureGauge("},
    {"Call", inFunction("    reportProgress(m_reporter->phaseName(), computePercentage(m_done, m_count));\n"),
     "reportProgress("},
    {"Declaration", inFunction("    Gui::TreeItem* rootItem = new Gui::TreeItem(m_model->rootIndex(), m_count);\n"),
     "rootItem"},
    {"BaseClause", "class CachedReader : public Storage::ReaderBase, private Storage::Counted\n{\n};\n",
     "CachedReader"},
    {"Typedef", "typedef std::map<std::string, Storage::ColumnDescriptor> ColumnDescriptorMap;\n", "typedef"},
    {"ForHead", inFunction("    for (int row = m_firstRow; row != m_lastRow; ++row)\n        total += row;\n"), "for ("},
    {"Condition", inFunction("    if (m_pendingCount > m_overdraftLimit && !m_frozen)\n        reset();\n"), "if ("},
    {"NestedBraceInitializer", "const Guid kGuid = { 0x6a1d2c40, 0x8f1e, { 0xa4, 0xc1, 0x0, 0xa0 } };\n", "kGuid"},
    {"MacroCall", "ON_NOTIFY(LVN_ITEMCHANGED, IDC_ITEM_LIST, &CItemView::OnItemChanged)\n", "ON_NOTIFY("},
    // The reader keeps this declaration whole, as one name.
    {"ArrayTypedef", "class RingBuffer\n{\n    typedef char capacity_is_positive[Capacity > 0 ? 1 : -1];\n};\n",
     "typedef"},
    // With the "{" attached it is the brace that passes the margin.
    {"OneBaseClause", "struct Relocatable : std::integral_constant<bool, std::is_pod<T>::value>\n{\n};\n",
     "Relocatable"},
    {"InitializerReadAsFunctionPointer", inFunction("    static ev::Forwarder escalate(*g_hub, EventThreshold, EventAlarm);\n"),
     "escalate("},
};

TEST(WrapFitsTheMargin, ALineAtTheMarginStaysAndOneColumnMoreIsWrapped)
{
    for (const BoundaryCase& boundary : boundaryCases)
    {
        for (const std::string& scheme : builtInSchemeNames())
        {
            SCOPED_TRACE(std::string(boundary.name) + " " + scheme);
            // The reference layout with wrapping off; the false argument is the only change from
            // schemeAt.
            const std::string laidOut = formatted(boundary.source, builtInScheme(scheme, false));
            int width = 0;
            // A margin of 0 makes longLines report every line that has text. width ends up as the
            // character count of the last reported line containing the marker.
            for (const LongLine& line : longLines(laidOut, 0, TAB_SIZE_OF_BUILT_IN_SCHEMES))
                if (line.text.find(boundary.marker) != std::string::npos)
                    width = static_cast<int>(line.text.size());
            // An ASSERT returns from the whole test body, so a missing marker also skips every
            // later case and scheme.
            ASSERT_GT(width, 0) << laidOut;
            // Margin equal to the line's width: for example, a 74-character line at margin 74 must
            // be left exactly as laid out.
            EXPECT_EQ(formatted(boundary.source, schemeAt(scheme, width)), laidOut);
            const std::string wrapped = formatted(boundary.source, schemeAt(scheme, width - 1));
            // One column less must change the output, and no line may remain over the margin, not
            // even one the wrapper could not break.
            EXPECT_NE(wrapped, laidOut);
            EXPECT_TRUE(longLines(wrapped, width - 1, TAB_SIZE_OF_BUILT_IN_SCHEMES).empty()) << wrapped;
        }
    }
}

// The Cartesian product of every construct, every built-in scheme name and margins 40, 60 and 80
// gives one test per combination.
INSTANTIATE_TEST_SUITE_P(BuiltInSchemes, WrapFitsTheMargin,
                         ::testing::Combine(::testing::ValuesIn(constructs),
                                            ::testing::ValuesIn(builtInSchemeNames()), ::testing::Values(40, 60, 80)),
                         [](const ::testing::TestParamInfo<WrapFitsTheMargin::ParamType>& instance) {
                             // Test names join the construct name, the scheme name and "At" plus
                             // the margin, such as MacroCall, then the scheme, then At40. Scheme
                             // names must therefore also be valid gtest name characters.
                             return std::string(std::get<0>(instance.param).name) + std::get<1>(instance.param) + "At"
                                    + std::to_string(std::get<2>(instance.param));
                         });

} // namespace
