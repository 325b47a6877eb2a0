/*
 * Checks the shared constants and the option-key table against each other and against fixed
 * expected texts. Key constants are enumerated through the X-macro lists QF_OPTION_KEYS,
 * QF_OLD_OPTION_KEYS and QF_EDITOR_PAGE_KEYS, so a key added to a list is checked without editing
 * the tests, apart from the total count. The table tests look keys up through optionKeyInfo. They
 * compare the engine's and the pages' defaults and ranges, which are kept in separate fields. Each
 * test stands alone, and only the PropertySet test builds a scheme object.
 */
#include "VantleConstants.h"
#include "Vantle_PropertySet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <set>
#include <utility>
#include <vector>

namespace {

// Every key constant with the name it was declared under.
std::vector<std::pair<std::string, std::string>> allKeys()
{
    std::vector<std::pair<std::string, std::string>> keys;
// Each list entry expands to one emplace_back: #name turns the macro argument into its spelling
// while name evaluates to the constant's value, so a key whose text drifts from its identifier
// becomes a mismatched pair.
#define QF_LIST_KEY(name, ...) keys.emplace_back(#name, name);
    QF_OPTION_KEYS(QF_LIST_KEY)
    QF_OLD_OPTION_KEYS(QF_LIST_KEY)
    QF_EDITOR_PAGE_KEYS(QF_LIST_KEY)
#undef QF_LIST_KEY
    return keys;
}

bool isUpperSnakeCase(const std::string& text)
{
    // True only for a non-empty run of A to Z and underscores that neither starts nor ends with an
    // underscore: TAB_SIZE passes, while _TAB, TAB_ and TAB2 fail, since digits and lower case are
    // outside the accepted set.
    return !text.empty() && text.front() != '_' && text.back() != '_' &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; });
}

} // namespace

TEST(OptionKeys, EachTextIsItsNameAndAValidDistinctPropertyName)
{
    std::set<std::string> seen;
    for (const auto& key : allKeys())
    {
        EXPECT_EQ(key.second, key.first);
        EXPECT_TRUE(isUpperSnakeCase(key.second)) << key.second;
        EXPECT_TRUE(Vantle::validatePropertyName(key.second));
        // insert reports false in .second when the text is already in the set, so a second key
        // with the same text fails here and names that text.
        EXPECT_TRUE(seen.insert(key.second).second) << "twice: " << key.second;
    }
    // Spot checks against the texts schemes hold.
    EXPECT_EQ(WS_BEFORE_CLASS_OPEN_BRACE, "WS_BEFORE_CLASS_OPEN_BRACE");
    EXPECT_EQ(ALIGN_FN_PARAMS_LEFT_ON_WRAP, "ALIGN_FN_PARAMS_LEFT_ON_WRAP");
    EXPECT_EQ(CONTROL_STATEMENTS_USE_GLOBAL_SETTINGS, "CONTROL_STATEMENTS_USE_GLOBAL_SETTINGS");
    // 112 current, 8 old and 18 editor-page keys give 138 distinct texts in all; adding or
    // removing a key in any list means changing this total.
    EXPECT_EQ(seen.size(), 112u + 8u + 18u); // current, old and editor-page keys
}

TEST(OptionKeys, AKeyStoredUnderAnotherTypeIsAbsentForItsReaders)
{
    Vantle::PropertySet scheme("S");
    scheme.setString(TAB_SIZE, "4");
    int tabSize = -1;
    // A value stored as a string is not handed to an integer reader: getInt reports false and
    // leaves its output alone, which the -1 sentinel detects.
    EXPECT_FALSE(scheme.getInt(TAB_SIZE, tabSize));
    EXPECT_EQ(tabSize, -1);
}

TEST(SharedConstants, EditorDefaults)
{
    // Four editor defaults are a single blank and the next eleven are empty; the loops run over
    // pointers to the constants, so no string is copied.
    for (const std::string* blank : {&WS_AFTER_DD_TYPE_ID_DEFAULT, &WS_BETWEEN_DD_ELEMENTS_DEFAULT,
                                     &WS_AFTER_FN_DECL_RETURN_TYPE_DEFAULT, &WS_AFTER_FN_DEFN_RETURN_TYPE_DEFAULT})
        EXPECT_EQ(*blank, " ");
    for (const std::string* empty :
         {&GLOBAL_WS_BEFORE_OPEN_BRACE_DEFAULT, &GLOBAL_WS_AFTER_OPEN_BRACE_DEFAULT, &GLOBAL_INDENT_CONTENT_DEFAULT,
          &GLOBAL_WS_BEFORE_CLOSE_BRACE_DEFAULT, &GLOBAL_WS_AFTER_OPEN_PAREN_DEFAULT,
          &GLOBAL_WS_BEFORE_CLOSE_PAREN_DEFAULT, &GLOBAL_WS_BEFORE_COMMA_DEFAULT, &LEFT_MARGIN_DEFAULT,
          &WS_BEFORE_TP_COMMA_DEFAULT, &WS_BETWEEN_AMPERSAND_ANCHOR_DEFAULT, &WS_BEFORE_BASE_CLAUSES_COMMA_DEFAULT})
        EXPECT_EQ(*empty, "");
}

TEST(SharedConstants, ProductAndSettingsTexts)
{
    EXPECT_EQ(PRODUCT_DISPLAY_NAME, "Quillfair C++");
    EXPECT_EQ(APP_REGISTRY_KEY, "Software\\Pellam Software\\Quillfair\\C++");
    // Three backslashes with none at the end means the key has exactly four components.
    EXPECT_EQ(std::count(APP_REGISTRY_KEY.begin(), APP_REGISTRY_KEY.end(), '\\'), 3);
    EXPECT_NE(APP_REGISTRY_KEY.back(), '\\');
    EXPECT_EQ(DEVSTUDIO_SOURCE_WINDOW_KEY, "Software\\Microsoft\\DevStudio\\6.0\\Format\\Source Window");
    EXPECT_EQ(DEFAULT_FILE_EXTENSIONS, "c,cc,cpp,cxx,h,hh,hpp,hxx");
    // The separator set holds three characters, a space, a semicolon and a comma, and any of them
    // can split an extension list such as the eight comma-separated defaults.
    EXPECT_EQ(EXTENSION_LIST_SEPARATORS, " ;,");
    EXPECT_EQ(DEFAULT_BACKUP_EXTENSION, "bak");
    EXPECT_EQ(FORMAT_OFF_DIRECTIVE, "QF-FORMAT-OFF");
    EXPECT_EQ(FORMAT_ON_DIRECTIVE, "QF-FORMAT-ON");
}

TEST(SharedConstants, CommandDescriptionsHaveFourFields)
{
    const std::pair<const std::string*, const std::string*> commands[] = {
        {&CMD_FORMAT_ACTIVE_DOCUMENT, &CMD_FORMAT_ACTIVE_DOCUMENT_DESCRIPTION},
        {&CMD_FORMAT_ACTIVE_PROJECT, &CMD_FORMAT_ACTIVE_PROJECT_DESCRIPTION},
        {&CMD_FORMAT_ACTIVE_WORKSPACE, &CMD_FORMAT_ACTIVE_WORKSPACE_DESCRIPTION},
        {&CMD_SHOW_OPTIONS, &CMD_SHOW_OPTIONS_DESCRIPTION},
        {&CMD_SHOW_HELP, &CMD_SHOW_HELP_DESCRIPTION},
    };
    for (const auto& command : commands)
    {
        const std::string& description = *command.second;
        // Three newlines make four fields; the first field, up to the first newline, must be the
        // command's own name, e.g. FormatActiveDocument for the document command.
        EXPECT_EQ(std::count(description.begin(), description.end(), '\n'), 3) << description;
        EXPECT_EQ(description.substr(0, description.find('\n')), *command.first);
    }
    EXPECT_EQ(CMD_FORMAT_ACTIVE_DOCUMENT_DESCRIPTION,
              "FormatActiveDocument\nFormatActiveFile\nQuillfair C++ is formatting the contents of the current text "
              "file.\nFormat the contents of the current file using Quillfair C++.");
    EXPECT_EQ(CMD_SHOW_HELP_DESCRIPTION,
              "ShowQFHelp\nShowQFHelp\nDisplay the Quillfair C++ Help.\nDisplay the Quillfair C++ Help.");
}

TEST(SharedConstants, PreviewSamplesAreNamedAndPresent)
{
    const std::pair<const std::string*, const std::string*> previews[] = {
        {&GLOBALS_PREVIEW, &GLOBALS_PREVIEW_DEFAULT},
        {&CLASSES_PREVIEW, &CLASSES_PREVIEW_DEFAULT},
        {&CONTROL_STATEMENTS_PREVIEW, &CONTROL_STATEMENTS_PREVIEW_DEFAULT},
        {&DATA_PREVIEW, &DATA_PREVIEW_DEFAULT},
        {&FUNCTIONS_PREVIEW, &FUNCTIONS_PREVIEW_DEFAULT},
        {&MEMBER_INITS_PREVIEW, &MEMBER_INITS_PREVIEW_DEFAULT},
        {&NAMESPACES_PREVIEW, &NAMESPACES_PREVIEW_DEFAULT},
        {&PREPROCESSOR_PREVIEW, &PREPROCESSOR_PREVIEW_DEFAULT},
        {&EXPRESSIONS_PREVIEW, &EXPRESSIONS_PREVIEW_DEFAULT},
        {&POINTERS_REFERENCES_PREVIEW, &POINTERS_REFERENCES_PREVIEW_DEFAULT},
        {&TEMPLATES_PREVIEW, &TEMPLATES_PREVIEW_DEFAULT},
        {&ENUMS_PREVIEW, &ENUMS_PREVIEW_DEFAULT},
        {&LINE_WRAPPING_PREVIEW, &LINE_WRAPPING_PREVIEW_DEFAULT},
    };
    std::set<std::string> names;
    for (const auto& preview : previews)
    {
        EXPECT_TRUE(names.insert(*preview.first).second);
        // The name's last seven characters must spell Preview; a name shorter than seven makes
        // substr throw out_of_range, which also fails the test.
        EXPECT_EQ(preview.first->substr(preview.first->size() - 7), "Preview");
        // The scheme manager keeps samples of up to 4096 characters.
        EXPECT_FALSE(preview.second->empty());
        EXPECT_LE(preview.second->size(), 4096u) << *preview.first;
        // Each sample must be non-empty, at most 4096 bytes long and end in a newline.
        EXPECT_EQ(preview.second->back(), '\n') << *preview.first;
    }
}

TEST(OptionKeyTable, HoldsEveryCurrentKeyOnceInListOrder)
{
    std::vector<std::string> listed;
#define QF_LIST_NAME(name, ...) listed.push_back(name);
    QF_OPTION_KEYS(QF_LIST_NAME)
#undef QF_LIST_NAME
    ASSERT_EQ(optionKeyTable().size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
    {
        EXPECT_EQ(optionKeyTable()[i].key, listed[i]);
        // The table mirrors QF_OPTION_KEYS one-to-one in the same order, and optionKeyInfo returns
        // a reference into that table, which is checked by comparing addresses rather than
        // contents.
        EXPECT_EQ(&optionKeyInfo(listed[i]), &optionKeyTable()[i]);
    }
    EXPECT_THROW(optionKeyInfo("NO_SUCH_KEY"), std::out_of_range);
    // Lookups outside the table throw std::out_of_range; SPACES_PER_TAB is a declared constant but
    // is not among the current keys the table holds.
    EXPECT_THROW(optionKeyInfo(SPACES_PER_TAB), std::out_of_range);
}

// The pages' defaults are what a scheme made in the editor starts with; the
// engine's what it takes for a scheme that lacks a key. They differ.
TEST(OptionKeyTable, KeepsThePagesDefaultsApartFromTheEngines)
{
    // Each case pairs a key with its two expected integer defaults: for TAB_SIZE the engine falls
    // back to 1 while a new editor scheme gets 4, and ASTERISK_ANCHOR shows the two may also
    // agree, at -1.
    struct Case
    {
        const std::string& key;
        int engine;
        int page;
    };
    for (const Case& c : {Case{TAB_SIZE, 1, 4}, Case{CONVERT_WS, 0, 1}, Case{EXPR_WRAP_STYLE, 1, 2},
                          Case{RIGHT_MARGIN, 0, 78}, Case{ASTERISK_ANCHOR, -1, -1}})
    {
        const OptionKeyInfo& info = optionKeyInfo(c.key);
        EXPECT_EQ(info.kind, OptionKind::integer) << c.key;
        EXPECT_TRUE(info.engineDefault.present) << c.key;
        EXPECT_EQ(info.engineDefault.number, c.engine) << c.key;
        EXPECT_TRUE(info.pageDefault.present) << c.key;
        EXPECT_EQ(info.pageDefault.number, c.page) << c.key;
    }
    // The ranges differ as well: the page range for TAB_SIZE admits 0 but not 32768, while the
    // engine range rejects 0, so a value a page accepts is not always one the engine accepts.
    EXPECT_TRUE(optionKeyInfo(TAB_SIZE).pageRange.contains(0));
    EXPECT_FALSE(optionKeyInfo(TAB_SIZE).pageRange.contains(32768));
    EXPECT_FALSE(optionKeyInfo(TAB_SIZE).engineRange.contains(0));
    EXPECT_TRUE(optionKeyInfo(ALIGN_PPD_LEFT_MOST).pageDefault.number == 1);
}

TEST(OptionKeyTable, GivesEveryKeyAPageEditsItsKindAndDefault)
{
    for (const std::string* indent : {&LEFT_MARGIN, &GLOBAL_INDENT_CONTENT, &INDENT_ACCESS_SPEC_LABEL,
                                      &INDENT_CS_CASE_LABELS, &INDENT_CS_CASE_CONTENT, &WRAP_INDENT,
                                      &INDENT_NS_CONTENT, &INDENT_CS_CONTENT})
    {
        // Every indent-kind key listed starts empty on its page and is limited there to 0 through
        // 1000; text is wrapped in std::string so the comparison is by content.
        const OptionKeyInfo& info = optionKeyInfo(*indent);
        EXPECT_EQ(info.kind, OptionKind::indent) << *indent;
        EXPECT_EQ(std::string(info.pageDefault.text), "") << *indent;
        EXPECT_EQ(info.pageRange.minimum, 0) << *indent;
        EXPECT_EQ(info.pageRange.maximum, 1000) << *indent;
    }
    EXPECT_EQ(optionKeyInfo(WS_AFTER_CLASS_NAME).kind, OptionKind::whiteSpace);
    EXPECT_EQ(optionKeyInfo(HANGING_ASTERISK).kind, OptionKind::boolean);
    EXPECT_EQ(optionKeyInfo(QUILLFAIR_VERSION).kind, OptionKind::text);
    // A key no page edits has no page default.
    EXPECT_FALSE(optionKeyInfo(WS_AFTER_PARAM_TYPE_ID).pageDefault.present);
    // Such a key still carries an engine default, here a single blank.
    EXPECT_EQ(std::string(optionKeyInfo(WS_AFTER_PARAM_TYPE_ID).engineDefault.text), " ");

    // The named editor defaults agree with the table.
    for (const auto& [key, byDefault] :
         {std::pair<const std::string*, const std::string*>{&WS_AFTER_DD_TYPE_ID, &WS_AFTER_DD_TYPE_ID_DEFAULT},
          {&WS_AFTER_FN_DECL_RETURN_TYPE, &WS_AFTER_FN_DECL_RETURN_TYPE_DEFAULT},
          {&WS_BEFORE_TP_COMMA, &WS_BEFORE_TP_COMMA_DEFAULT},
          {&GLOBAL_INDENT_CONTENT, &GLOBAL_INDENT_CONTENT_DEFAULT}})
        EXPECT_EQ(std::string(optionKeyInfo(*key).pageDefault.text), *byDefault) << *key;
}
