// Over the sample corpus and the golden fixtures, with every built-in
// scheme and line wrapping on at margins 60 and 80, a line stays wider than
// the margin only when it cannot be broken: a comment or preprocessor line
// makes it long, or its indentation and its longest token are already
// wider. Any other long line is named, unless it is one of the known long
// lines below. Each run also prints how many lines pass the margin with
// wrapping off and on, and why those left stay long.

#include "VantleConstants.h"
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
// file and a piece of the line: template argument lists of typedefs and
// declarations, function heads whose parameters do not fit under their
// "(", member-initialiser lists behind a head, statements that share a
// line, and literals too wide for a continuation line; and a macro table
// inside a ClassWizard block, which is copied byte for byte.
struct KnownLongLine
{
    const char* file;
    const char* piece;
};

const KnownLongLine knownLongLines[] = {
    {"com_automation.cpp", "DISP_FUNCTION(CDrawAutomation, \"AddShape"},
    {"com_automation.cpp", "DISP_FUNCTION(CDrawAutomation, \"Clear\","},
    {"com_automation.cpp", "DISP_FUNCTION(CDrawAutomation, \"RemoveSh"},
    {"com_automation.cpp", "DISP_PROPERTY_EX(CDrawAutomation, \"Title"},
    {"com_automation.cpp", "DISP_PROPERTY_NOTIFY(CDrawAutomation, \"S"},
    {"com_automation.cpp", "STDMETHODIMP CShapeEnumFactory::CreateIn"},
    {"com_automation.cpp", "afx_msg long AddShape(long kind, long x,"},
    {"csv_report.cpp", "explicit Report(RecordFilter filter = ac"},
    {"csv_report.cpp", "m_line(line) {"},
    {"csv_report.cpp", "std::vector<std::string> splitFields(con"},
    {"event_dispatch.cpp", "Priority priority) : target_(target),"},
    {"event_dispatch.cpp", "code_(code) {"},
    {"event_dispatch.cpp", "int code = 0) : std::runtime_error(what)"},
    {"event_dispatch.cpp", "static events::ForwardingSubscriber esca"},
    {"event_dispatch.cpp", "throw DispatchError(\"deliverPending call"},
    {"event_dispatch.cpp", "void (*flush)(const std::vector<std::str"},
    {"expr_calculator.cpp", "column_(column) {"},
    {"expr_calculator.cpp", "explicit Tokenizer(const std::string& te"},
    {"expr_calculator.cpp", "std::map<std::string, Function1>::const_"},
    {"expr_calculator.cpp", "std::size_t column) : std::runtime_error"},
    {"fixtures/long_constructs.cpp", "->setResizeMode(Gui::HeaderSection::Resi"},
    {"fixtures/long_constructs.cpp", ": public Storage::RecordReader::ReaderIm"},
    {"fixtures/long_constructs.cpp", "typedef std::map<std::string, Storage::C"},
    {"fixtures/long_constructs.cpp", "typedef std::map<std::string, std::pair<"},
    {"fixtures/long_constructs.cpp", "void Storage::CachedRecordReader::openVi"},
    {"matrix_math.cpp", "- s[0] * f[2]; u[2] ="},
    {"messy_inventory.cpp", "LOG(\"inventory full, rejected \" << item."},
    {"messy_inventory.cpp", "cin.clear();cout << \"bad arguments\\n\";co"},
    {"messy_inventory.cpp", "quantity(q),"},
    {"mfc_setup_dialog.cpp", "CSetupDlg::CSetupDlg(CWnd* pParent /*=NU"},
    {"mfc_setup_dialog.cpp", "TRACE0(\"UpdateData failed during dialog"},
    {"mfc_setup_dialog.cpp", "m_pSizes(NULL),"},
    {"parser_sample.cpp", "Counter::Counter(const Counter& other) :"},
    {"parser_sample.cpp", "m_wrap(other.m_wrap),"},
    {"parser_sample.cpp", "qsort(&lines[0], lines.size(), sizeof(or"},
    {"parser_sample.cpp", "void COrderView::FillList(const std::vec"},
    {"ring_buffer.cpp", ": std::integral_constant<bool, std::is_t"},
    {"ring_buffer.cpp", "basic_iterator operator+(difference_type"},
    {"ring_buffer.cpp", "basic_iterator& operator+=(difference_ty"},
    {"ring_buffer.cpp", "bool operator!=(const basic_iterator& ot"},
    {"ring_buffer.cpp", "bool operator<(const basic_iterator& oth"},
    {"ring_buffer.cpp", "bool operator==(const basic_iterator& ot"},
    {"ring_buffer.cpp", "difference_type operator-(const basic_it"},
    {"ring_buffer.cpp", "explicit WarmerThan(float threshold) : t"},
    {"ring_buffer.cpp", "index_(index) {"},
    {"ring_buffer.cpp", "size_type index) throw() : owner_(owner)"},
    {"ring_buffer.cpp", "typedef char capacity_is_positive[Capaci"},
    {"ring_buffer.cpp", "typedef std::random_access_iterator_tag"},
    {"ring_buffer.cpp", "typedef typename std::conditional<IsCons"},
    {"ring_buffer.cpp", "typename std::aligned_storage<sizeof(T),"},
    {"shape_list.cpp", "const std::list<ShapeHandle>& shapes,"},
    {"shape_list.cpp", "m_centre(centre),"},
    {"shape_list.cpp", "m_corners(corners) {"},
    {"shape_list.cpp", "m_radius(radius) {"},
    {"shape_list.cpp", "static double totalArea(const std::list<"},
    {"win32_settings.cpp", "case WM_CLOSE:      DestroyWindow(hWnd);"},
    {"win32_settings.cpp", "case WM_ERASEBKGND:"},
};

bool isKnown(const std::string& file, const std::string& line)
{
    for (const KnownLongLine& known : knownLongLines)
        if (file == known.file && line.find(known.piece) != std::string::npos)
            return true;
    return false;
}

std::vector<CorpusFile> inputs()
{
    std::vector<CorpusFile> files = sampleCorpus();
    for (CorpusFile& fixture : filesOf(std::string(QF_SOURCE_DIR) + "/tests/golden/fixtures"))
        files.push_back({"fixtures/" + fixture.name, fixture.text});
    return files;
}

Vantle::PropertySet schemeAt(const std::string& name, bool lineWrap, int margin)
{
    return withEntries(builtInScheme(name, lineWrap), {number(RIGHT_MARGIN, margin)});
}

class LinesOverTheMargin : public ::testing::TestWithParam<std::tuple<std::string, int>>
{
};

TEST_P(LinesOverTheMargin, OnlyUnbreakableOrKnownLinesStayLong)
{
    const auto& [scheme, margin] = GetParam();
    int unwrapped = 0;
    int counts[3] = {0, 0, 0};
    for (const CorpusFile& file : inputs())
    {
        SCOPED_TRACE(file.name);
        unwrapped += static_cast<int>(
            longLines(formatted(file.text, schemeAt(scheme, false, margin)), margin, TAB_SIZE_OF_BUILT_IN_SCHEMES)
                .size());
        const std::string wrapped = formatted(file.text, schemeAt(scheme, true, margin));
        for (const LongLine& line : longLines(wrapped, margin, TAB_SIZE_OF_BUILT_IN_SCHEMES))
        {
            ++counts[line.why];
            if (line.why == LongLine::Breakable && !isKnown(file.name, line.text))
                ADD_FAILURE() << file.name << ":" << line.number << " stays wider than " << margin << ":\n"
                              << line.text << "\n";
        }
    }
    const int wrappedTotal = counts[0] + counts[1] + counts[2];
    std::cout << scheme << " at " << margin << ": " << unwrapped << " lines over the margin unwrapped, "
              << wrappedTotal << " wrapped (" << counts[LongLine::CommentOrDirective] << " comment or directive, "
              << counts[LongLine::UnbreakableToken] << " unbreakable token, " << counts[LongLine::Breakable]
              << " breakable)\n";
}

INSTANTIATE_TEST_SUITE_P(BuiltInSchemes, LinesOverTheMargin,
                         ::testing::Combine(::testing::ValuesIn(builtInSchemeNames()), ::testing::Values(60, 80)),
                         [](const ::testing::TestParamInfo<LinesOverTheMargin::ParamType>& instance) {
                             return std::get<0>(instance.param) + "At" + std::to_string(std::get<1>(instance.param));
                         });

} // namespace
