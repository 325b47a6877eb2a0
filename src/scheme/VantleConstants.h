#pragma once

// The shared header: every scheme property key, product text, settings
// value name and default, and add-in command text, each a named constant
// string. Code names these things only through the constants here.
//
// The constants are inline variables of this header, so any global of
// another file that is built from them, and includes this header, is
// initialised after them.

#include "VantlePreviewSamples.h"

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

// Scheme property keys and what is known about each. The text of each key
// is its constant's name; the list below generates both, so the two cannot
// drift apart. Each entry gives:
//   - the kind of its value (OptionKind), which is the type its readers ask
//     for (an indent and a white-space value are both strings);
//   - the engine's default, what the formatting passes take when the scheme
//     lacks the key (QF_NO_DEFAULT: the absence itself means something to
//     the pass that reads the key, or no pass reads it), and the range the
//     engine holds an int to (a value outside is clamped or replaced by the
//     default);
//   - for a key a page of the scheme editor edits, the page's own default,
//     what an absent key loads as, and the range the page accepts (for an
//     indent, its count). These differ from the engine's on purpose: they
//     are what a scheme made or completed in the editor starts with.
// Keys no page edits have no page default.
enum class OptionKind
{
    text,
    boolean,
    integer,
    whiteSpace,
    indent,
};

struct OptionRange
{
    int minimum;
    int maximum;

    bool contains(int value) const { return value >= minimum && value <= maximum; }
};

// A default of a key: none, or a number (a bool as 0 or 1) or a text.
struct OptionDefault
{
    bool present = false;
    int number = 0;
    const char* text = "";
};

struct OptionKeyInfo
{
    const std::string& key;
    OptionKind kind;
    OptionDefault engineDefault;
    OptionRange engineRange;
    OptionDefault pageDefault;
    OptionRange pageRange;
};

#define QF_NO_DEFAULT (OptionDefault{})
#define QF_VALUE(number) (OptionDefault{true, number, ""})
#define QF_TEXT(text) (OptionDefault{true, 0, text})
#define QF_ANY (OptionRange{INT_MIN, INT_MAX})
#define QF_RANGE(minimum, maximum) (OptionRange{minimum, maximum})

#define QF_OPTION_KEYS(KEY)                                                                                  \
    /* string: version of the system that created or last upgraded the scheme */                             \
    KEY(QUILLFAIR_VERSION, text, QF_NO_DEFAULT, QF_ANY, QF_NO_DEFAULT, QF_ANY)                               \
    /* ws: free-standing blocks and linkage bodies; the editor's global defaults */                          \
    KEY(GLOBAL_WS_BEFORE_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                 \
    KEY(GLOBAL_WS_AFTER_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                  \
    KEY(GLOBAL_INDENT_CONTENT, indent, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_RANGE(0, 1000))                \
    KEY(GLOBAL_WS_BEFORE_CLOSE_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                \
    KEY(GLOBAL_WS_AFTER_OPEN_PAREN, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                  \
    KEY(GLOBAL_WS_BEFORE_CLOSE_PAREN, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                \
    KEY(GLOBAL_WS_BEFORE_COMMA, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                      \
    /* ws */                                                                                                 \
    KEY(LEFT_MARGIN, indent, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_RANGE(0, 1000))                          \
    /* int */                                                                                                \
    KEY(RIGHT_MARGIN, integer, QF_VALUE(0), QF_RANGE(0, INT_MAX), QF_VALUE(78), QF_ANY)                      \
    /* bool */                                                                                               \
    KEY(LINE_WRAP, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_VALUE(0), QF_RANGE(0, 1))                        \
    /* int: line-wrapping choices */                                                                         \
    KEY(WRAP_STYLE, integer, QF_VALUE(0), QF_RANGE(0, 2), QF_VALUE(1), QF_RANGE(1, 2))                       \
    KEY(EXPR_WRAP_STYLE, integer, QF_VALUE(1), QF_RANGE(0, 2), QF_VALUE(2), QF_RANGE(1, 2))                  \
    KEY(SHIFT_WRAP_STYLE, integer, QF_VALUE(1), QF_RANGE(0, 2), QF_VALUE(1), QF_RANGE(1, 2))                 \
    KEY(COMMA_WRAP_STYLE, integer, QF_VALUE(2), QF_RANGE(0, 2), QF_VALUE(2), QF_RANGE(1, 2))                 \
    KEY(LIST_WRAP_STRATEGY, integer, QF_VALUE(0), QF_RANGE(0, 2), QF_VALUE(1), QF_RANGE(1, 2))               \
    /* ws */                                                                                                 \
    KEY(WRAP_INDENT, indent, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_RANGE(0, 1000))                          \
    /* bool: do-not-format switches */                                                                       \
    KEY(LINE_WRAP_DO_NOT_FORMAT, boolean, QF_NO_DEFAULT, QF_RANGE(0, 1), QF_VALUE(0), QF_RANGE(0, 1))        \
    KEY(FN_DO_NOT_FORMAT, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_VALUE(0), QF_RANGE(0, 1))                 \
    KEY(DATA_DO_NOT_FORMAT, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_VALUE(0), QF_RANGE(0, 1))               \
    /* int */                                                                                                \
    KEY(TAB_SIZE, integer, QF_VALUE(1), QF_RANGE(1, 1000), QF_VALUE(4), QF_RANGE(0, 32767))                  \
    /* int: 0 none, 1 tabs to blanks, 2 blanks to tabs */                                                    \
    KEY(CONVERT_WS, integer, QF_VALUE(0), QF_RANGE(0, 2), QF_VALUE(1), QF_RANGE(0, 2))                       \
    /* ws */                                                                                                 \
    KEY(WS_AFTER_LBRACKET, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                           \
    KEY(WS_BEFORE_RBRACKET, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                          \
    /* bool */                                                                                               \
    KEY(ALIGN_PPD_LEFT_MOST, boolean, QF_NO_DEFAULT, QF_RANGE(0, 1), QF_VALUE(1), QF_RANGE(0, 1))            \
    /* int */                                                                                                \
    KEY(ASTERISK_ANCHOR, integer, QF_VALUE(-1), QF_RANGE(-1, 1), QF_VALUE(-1), QF_RANGE(-1, 1))              \
    KEY(AMPERSAND_ANCHOR, integer, QF_VALUE(-1), QF_RANGE(-1, 1), QF_VALUE(-1), QF_RANGE(-1, 1))             \
    /* ws */                                                                                                 \
    KEY(WS_BETWEEN_ASTERISK_ANCHOR, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                  \
    KEY(WS_BETWEEN_AMPERSAND_ANCHOR, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                 \
    /* bool */                                                                                               \
    KEY(HANGING_ASTERISK, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_VALUE(0), QF_RANGE(0, 1))                 \
    KEY(HANGING_AMPERSAND, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_VALUE(0), QF_RANGE(0, 1))                \
    /* ws: namespace bodies */                                                                               \
    KEY(WS_BEFORE_NS_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                     \
    KEY(WS_AFTER_NS_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                      \
    KEY(INDENT_NS_CONTENT, indent, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_RANGE(0, 1000))                    \
    KEY(WS_BEFORE_NS_CLOSE_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                    \
    /* ws: class heads, base lists, bodies and access labels */                                              \
    KEY(WS_AFTER_CLASS_NAME, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                         \
    KEY(WS_BEFORE_BASE_CLAUSES, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                      \
    KEY(WS_BETWEEN_BASE_CLAUSES, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                     \
    KEY(WS_BEFORE_BASE_CLAUSES_COMMA, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                \
    KEY(WS_BEFORE_CLASS_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                  \
    KEY(WS_AFTER_CLASS_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                   \
    KEY(INDENT_CLASS_CONTENT, indent, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_RANGE(0, 1000))                 \
    KEY(WS_BEFORE_CLASS_CLOSE_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                 \
    KEY(WS_BEFORE_ACCESS_SPECS, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_NO_DEFAULT, QF_ANY)                    \
    KEY(INDENT_ACCESS_SPEC_LABEL, indent, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_RANGE(0, 1000))             \
    /* bool */                                                                                               \
    KEY(ALIGN_BASE_CLAUSES_LEFT, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_NO_DEFAULT, QF_RANGE(0, 1))        \
    KEY(ALIGN_CLASS_MEMBER_NAMES_LEFT, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_VALUE(0), QF_RANGE(0, 1))    \
    /* ws: member-initializer lists */                                                                       \
    KEY(WS_BEFORE_CLASS_INIT_LIST, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                   \
    KEY(WS_BEFORE_CLASS_INITS, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                       \
    KEY(WS_BETWEEN_CLASS_INITS, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                      \
    KEY(WS_BEFORE_CLASS_INITS_COMMA, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                 \
    KEY(WS_AFTER_CLASS_INIT_LIST, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                    \
    /* ws: template parameter lists */                                                                       \
    KEY(WS_BEFORE_TP_OPEN_BRACKET, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                   \
    KEY(WS_AFTER_TP_OPEN_BRACKET, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                    \
    KEY(WS_BETWEEN_TP_PARAMS, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                        \
    KEY(WS_BEFORE_TP_COMMA, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                          \
    KEY(WS_BEFORE_TP_CLOSE_BRACKET, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                  \
    KEY(WS_AFTER_TP_CLOSE_BRACKET, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                   \
    /* bool */                                                                                               \
    KEY(ALIGN_TP_PARAMS_LEFT, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_NO_DEFAULT, QF_RANGE(0, 1))           \
    /* ws: function heads, parameter lists and bodies */                                                     \
    KEY(WS_AFTER_FN_DECL_RETURN_TYPE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(" "), QF_ANY)               \
    KEY(WS_AFTER_FN_DEFN_RETURN_TYPE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(" "), QF_ANY)               \
    KEY(WS_AFTER_FN_NAME, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                            \
    KEY(WS_AFTER_FN_OPEN_PAREN, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                      \
    KEY(WS_BETWEEN_FN_PARAMS, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                        \
    KEY(WS_BEFORE_FN_COMMA, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                          \
    KEY(WS_AFTER_PARAM_TYPE_ID, whiteSpace, QF_TEXT(" "), QF_ANY, QF_NO_DEFAULT, QF_ANY)                     \
    KEY(WS_BEFORE_FN_CLOSE_PAREN, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                    \
    KEY(WS_BEFORE_FN_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                     \
    KEY(WS_AFTER_FN_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                      \
    KEY(INDENT_FN_CONTENT, indent, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_RANGE(0, 1000))                    \
    KEY(WS_BEFORE_FN_CLOSE_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                    \
    /* bool */                                                                                               \
    KEY(ALIGN_FN_DECL_NAMES_LEFT, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_VALUE(0), QF_RANGE(0, 1))         \
    KEY(ALIGN_FN_PARAMS_LEFT, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_NO_DEFAULT, QF_RANGE(0, 1))           \
    /* ws: data declarations and their braced initializers */                                                \
    KEY(WS_AFTER_DD_TYPE_ID, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(" "), QF_ANY)                        \
    KEY(WS_AFTER_DD_NAME, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_NO_DEFAULT, QF_ANY)                          \
    KEY(WS_AFTER_DD_RBRACKET, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_NO_DEFAULT, QF_ANY)                      \
    KEY(WS_BETWEEN_DD_ELEMENTS, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(" "), QF_ANY)                     \
    KEY(WS_BEFORE_DD_COMMA, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                          \
    KEY(WS_BEFORE_DD_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                     \
    KEY(WS_AFTER_DD_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                      \
    KEY(INDENT_DD_CONTENT, indent, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_RANGE(0, 1000))                    \
    KEY(WS_BEFORE_DD_CLOSE_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                    \
    /* bool */                                                                                               \
    KEY(ALIGN_DD_NAMES_LEFT, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_VALUE(0), QF_RANGE(0, 1))              \
    KEY(ALIGN_DD_INITIALIZERS, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_VALUE(0), QF_RANGE(0, 1))            \
    /* ws: control statements, switch bodies and for heads */                                                \
    KEY(WS_AFTER_CS_KEY, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                             \
    KEY(WS_AFTER_CS_OPEN_PAREN, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                      \
    KEY(WS_BEFORE_CS_CLOSE_PAREN, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                    \
    KEY(WS_BEFORE_CS_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                     \
    KEY(WS_AFTER_CS_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                      \
    KEY(INDENT_CS_CONTENT, indent, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_RANGE(0, 1000))                    \
    KEY(WS_BEFORE_CS_CLOSE_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                    \
    KEY(WS_BETWEEN_CS, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                               \
    KEY(INDENT_CS_CASE_LABELS, indent, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_RANGE(0, 1000))                \
    KEY(WS_AFTER_CS_CASE_LABELS, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                     \
    KEY(INDENT_CS_CASE_CONTENT, indent, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_RANGE(0, 1000))               \
    KEY(WS_BETWEEN_CS_FOR_CLAUSES, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                   \
    /* ws: removed by the editor's control-statements page; read by no pass */                               \
    KEY(WS_BETWEEN_CS_CASES, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_NO_DEFAULT, QF_ANY)                       \
    /* bool */                                                                                               \
    KEY(ALIGN_CS_FOR_CLAUSES_LEFT, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_NO_DEFAULT, QF_RANGE(0, 1))      \
    /* ws: parentheses and operators in expressions */                                                       \
    KEY(WS_AFTER_EXPR_OPEN_PAREN, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                    \
    KEY(WS_BEFORE_EXPR_CLOSE_PAREN, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                  \
    KEY(WS_BETWEEN_EXPR_OP_OPERANDS, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                 \
    /* ws: enumerations */                                                                                   \
    KEY(WS_BEFORE_ENUM_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                   \
    KEY(WS_AFTER_ENUM_OPEN_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                    \
    KEY(INDENT_ENUM_CONTENT, indent, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_RANGE(0, 1000))                  \
    KEY(WS_BETWEEN_ENUM_ELEMENTS, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                    \
    KEY(WS_BEFORE_ENUM_COMMA, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                        \
    KEY(WS_BEFORE_ENUM_CLOSE_BRACE, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                  \
    /* bool */                                                                                               \
    KEY(ALIGN_ENUM_INITIALIZERS, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_VALUE(0), QF_RANGE(0, 1))          \
    /* ws: function calls */                                                                                 \
    KEY(WS_AFTER_FN_CALL_NAME, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                       \
    KEY(WS_BETWEEN_FN_CALL_ARGS, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                     \
    KEY(WS_BEFORE_FN_CALL_COMMA, whiteSpace, QF_NO_DEFAULT, QF_ANY, QF_TEXT(""), QF_ANY)                     \
    /* bool */                                                                                               \
    KEY(ALIGN_FN_CALL_ARGS_LEFT, boolean, QF_VALUE(0), QF_RANGE(0, 1), QF_NO_DEFAULT, QF_RANGE(0, 1))

// Keys of older schemes, which only the scheme upgrade reads and removes.
#define QF_OLD_OPTION_KEYS(KEY)                                                                              \
    KEY(SPACES_PER_TAB)                                                                                      \
    KEY(WS_AFTER_CLASS_HEAD)                                                                                 \
    KEY(WS_AFTER_NS_HEAD)                                                                                    \
    KEY(WS_AFTER_ENUM_HEAD)                                                                                  \
    KEY(WS_AFTER_FN_HEAD)                                                                                    \
    KEY(WS_AFTER_CS_HEAD)                                                                                    \
    KEY(ALIGN_FN_PARAMS_LEFT_ON_WRAP)                                                                        \
    KEY(ALIGN_CS_FOR_CLAUSES_LEFT_ON_WRAP)

// Bool keys that the scheme editor's pages keep for themselves: each page's
// do-not-format switch and its use-global-settings switch.
#define QF_EDITOR_PAGE_KEYS(KEY)                                                                             \
    KEY(CLASS_DO_NOT_FORMAT)                                                                                 \
    KEY(CLASS_USE_GLOBAL_SETTINGS)                                                                           \
    KEY(CONTROL_STATEMENTS_DO_NOT_FORMAT)                                                                    \
    KEY(CONTROL_STATEMENTS_USE_GLOBAL_SETTINGS)                                                              \
    KEY(DATA_USE_GLOBAL_SETTINGS)                                                                            \
    KEY(ENUMS_DO_NOT_FORMAT)                                                                                 \
    KEY(ENUM_USE_GLOBAL_SETTINGS)                                                                            \
    KEY(EXPR_DO_NOT_FORMAT)                                                                                  \
    KEY(EXPR_USE_GLOBAL_SETTINGS)                                                                            \
    KEY(FN_USE_GLOBAL_SETTINGS)                                                                              \
    KEY(GLOBALS_DO_NOT_FORMAT)                                                                               \
    KEY(MEMBERINITS_DO_NOT_FORMAT)                                                                           \
    KEY(NAMESPACES_DO_NOT_FORMAT)                                                                            \
    KEY(NS_USE_GLOBAL_SETTINGS)                                                                              \
    KEY(POINTERSREFS_DO_NOT_FORMAT)                                                                          \
    KEY(POINTERSREFS_USE_GLOBAL_SETTINGS)                                                                    \
    KEY(PPD_DO_NOT_FORMAT)                                                                                   \
    KEY(TEMPLATES_DO_NOT_FORMAT)

// The current keys as numbers, in the order of the list: each is the
// position of its key's entry in optionKeyTable(), so a resolved setting is
// read by position instead of by looking its text up. Declared before the
// key texts of the same names, which would otherwise be shadowed.
enum class OptionKey
{
#define QF_KEY_ENUMERATOR(name, ...) name,
    QF_OPTION_KEYS(QF_KEY_ENUMERATOR)
#undef QF_KEY_ENUMERATOR
};

#define QF_COUNT_KEY(...) +1
inline constexpr std::size_t optionKeyCount = 0 QF_OPTION_KEYS(QF_COUNT_KEY);
#undef QF_COUNT_KEY

// The kinds of the current keys' values, by key number. At namespace scope
// so that a look-up reads it in place: a table local to the function below
// was built on the stack at each call the compiler did not fold.
#define QF_KEY_KIND(name, kind, ...) OptionKind::kind,
inline constexpr OptionKind optionKinds[] = {QF_OPTION_KEYS(QF_KEY_KIND)};
#undef QF_KEY_KIND

// The kind of a current key's value, known without the table.
constexpr OptionKind optionKindOf(OptionKey key)
{
    return optionKinds[static_cast<std::size_t>(key)];
}

#define QF_DEFINE_KEY(name, ...) inline const std::string name{#name};
QF_OPTION_KEYS(QF_DEFINE_KEY)
QF_OLD_OPTION_KEYS(QF_DEFINE_KEY)
QF_EDITOR_PAGE_KEYS(QF_DEFINE_KEY)
#undef QF_DEFINE_KEY

// The table of the current keys, in the order of the list.
inline const std::vector<OptionKeyInfo>& optionKeyTable()
{
#define QF_KEY_INFO(name, kind, engineDefault, engineRange, pageDefault, pageRange) \
    OptionKeyInfo{name, OptionKind::kind, engineDefault, engineRange, pageDefault, pageRange},
    static const std::vector<OptionKeyInfo> table{QF_OPTION_KEYS(QF_KEY_INFO)};
#undef QF_KEY_INFO
    return table;
}

// The entry of a current key; throws std::out_of_range for any other text.
const OptionKeyInfo& optionKeyInfo(const std::string& key);

// The number of a current key; throws std::out_of_range for any other text.
inline OptionKey optionKey(const std::string& key)
{
    return static_cast<OptionKey>(&optionKeyInfo(key) - optionKeyTable().data());
}

// The value a page of the scheme editor (and, where they say so, the scheme
// upgrade and a new scheme) uses for a white-space key the scheme lacks;
// the constant is the key's name followed by _DEFAULT. Keys of a page
// that are not listed here default to the empty string as well.
#define QF_BLANK_DEFAULT_KEYS(KEY)                                                                           \
    KEY(WS_AFTER_DD_TYPE_ID)                                                                                 \
    KEY(WS_BETWEEN_DD_ELEMENTS)                                                                              \
    KEY(WS_AFTER_FN_DECL_RETURN_TYPE)                                                                        \
    KEY(WS_AFTER_FN_DEFN_RETURN_TYPE)

#define QF_EMPTY_DEFAULT_KEYS(KEY)                                                                           \
    KEY(GLOBAL_WS_BEFORE_OPEN_BRACE)                                                                         \
    KEY(GLOBAL_WS_AFTER_OPEN_BRACE)                                                                          \
    KEY(GLOBAL_INDENT_CONTENT)                                                                               \
    KEY(GLOBAL_WS_BEFORE_CLOSE_BRACE)                                                                        \
    KEY(GLOBAL_WS_AFTER_OPEN_PAREN)                                                                          \
    KEY(GLOBAL_WS_BEFORE_CLOSE_PAREN)                                                                        \
    KEY(GLOBAL_WS_BEFORE_COMMA)                                                                              \
    KEY(LEFT_MARGIN)                                                                                         \
    KEY(WS_AFTER_CLASS_NAME)                                                                                 \
    KEY(WS_BEFORE_BASE_CLAUSES)                                                                              \
    KEY(WS_BETWEEN_BASE_CLAUSES)                                                                             \
    KEY(WS_AFTER_CS_KEY)                                                                                     \
    KEY(WS_BETWEEN_CS_FOR_CLAUSES)                                                                           \
    KEY(WS_BETWEEN_CS)                                                                                       \
    KEY(WS_AFTER_CS_CASE_LABELS)                                                                             \
    KEY(WS_BETWEEN_ENUM_ELEMENTS)                                                                            \
    KEY(WS_BETWEEN_EXPR_OP_OPERANDS)                                                                         \
    KEY(WS_AFTER_LBRACKET)                                                                                   \
    KEY(WS_BEFORE_RBRACKET)                                                                                  \
    KEY(WS_AFTER_FN_CALL_NAME)                                                                               \
    KEY(WS_BETWEEN_FN_CALL_ARGS)                                                                             \
    KEY(WS_AFTER_FN_NAME)                                                                                    \
    KEY(WS_BETWEEN_FN_PARAMS)                                                                                \
    KEY(WS_BEFORE_CLASS_INIT_LIST)                                                                           \
    KEY(WS_BEFORE_CLASS_INITS)                                                                               \
    KEY(WS_BETWEEN_CLASS_INITS)                                                                              \
    KEY(WS_BEFORE_CLASS_INITS_COMMA)                                                                         \
    KEY(WS_AFTER_CLASS_INIT_LIST)                                                                            \
    KEY(WS_BETWEEN_ASTERISK_ANCHOR)                                                                          \
    KEY(WS_BETWEEN_AMPERSAND_ANCHOR)                                                                         \
    KEY(WS_BEFORE_TP_OPEN_BRACKET)                                                                           \
    KEY(WS_AFTER_TP_OPEN_BRACKET)                                                                            \
    KEY(WS_BETWEEN_TP_PARAMS)                                                                                \
    KEY(WS_BEFORE_TP_COMMA)                                                                                  \
    KEY(WS_BEFORE_TP_CLOSE_BRACKET)                                                                          \
    KEY(WS_AFTER_TP_CLOSE_BRACKET)                                                                           \
    KEY(WS_BEFORE_DD_COMMA)                                                                                  \
    KEY(WS_BEFORE_ENUM_COMMA)                                                                                \
    KEY(WS_BEFORE_FN_CALL_COMMA)                                                                             \
    KEY(WS_BEFORE_FN_COMMA)                                                                                  \
    KEY(WS_BEFORE_BASE_CLAUSES_COMMA)

#define QF_DEFINE_BLANK_DEFAULT(name) inline const std::string name##_DEFAULT{" "};
#define QF_DEFINE_EMPTY_DEFAULT(name) inline const std::string name##_DEFAULT{};
QF_BLANK_DEFAULT_KEYS(QF_DEFINE_BLANK_DEFAULT)
QF_EMPTY_DEFAULT_KEYS(QF_DEFINE_EMPTY_DEFAULT)
#undef QF_DEFINE_BLANK_DEFAULT
#undef QF_DEFINE_EMPTY_DEFAULT

// Product.
inline const std::string PRODUCT_DISPLAY_NAME{"Quillfair C++"};
inline const std::string COMPANY_NAME{"Pellam Software"};
// The maker's web-site host and support address, named in the parse-failure
// message.
inline const std::string MAKER_WEB_ADDRESS{"www.example.com"};
inline const std::string MAKER_SUPPORT_EMAIL{"support@example.com"};
// The application's key in the settings store: Software\Pellam Software\Quillfair\C++
inline const std::string APP_REGISTRY_KEY{"Software\\" + COMPANY_NAME + "\\Quillfair\\C++"};
// The help file beside the program, and the table of the controls'
// What's-This texts.
inline const std::string HELP_FILE_NAME{"Quillfair.chm"};
inline const std::string CONTEXT_HELP_FILE_NAME{"QuillfairContext.chm"};

// The comments between which the source is left exactly as written.
inline const std::string FORMAT_OFF_DIRECTIVE{"QF-FORMAT-OFF"};
inline const std::string FORMAT_ON_DIRECTIVE{"QF-FORMAT-ON"};

// Settings: value names of the application key and of its "Options"
// subkey, with their defaults.
inline const std::string REGISTRY_OPTIONS_KEY{"Options"};
// In the application key: the scheme directory.
inline const std::string REGISTRY_PROPERTY_SET_STORE{"PropertySetStore"};
// The scheme last chosen in the scheme manager.
inline const std::string REGISTRY_CURRENT_PROPERTY_SET{"CurrentPropertySet"};
// The extensions of the files that count as C++ sources.
inline const std::string REGISTRY_FILE_EXTENSIONS{"FileExtensions"};
inline const std::string DEFAULT_FILE_EXTENSIONS{"c,cc,cpp,cxx,h,hh,hpp,hxx"};
// Any of these separates two extensions of a list being read...
inline const std::string EXTENSION_LIST_SEPARATORS{" ;,"};
// ...and this one is written between them.
inline const std::string EXTENSION_LIST_JOINER{" "};
// What an extension may not hold: characters that cannot be part of a file
// name on every system the schemes and settings travel to.
inline const std::string FORBIDDEN_EXTENSION_CHARACTERS{"<>:\\/|?"};
inline const std::string REGISTRY_CREATE_BACKUPS{"CreateBackups"};
inline const std::string REGISTRY_BACKUP_EXTENSION{"BackupExtension"};
inline const std::string DEFAULT_BACKUP_EXTENSION{"bak"};
// Read by the add-in: ask to save an unsaved document before formatting it.
inline const std::string REGISTRY_PROMPT_UNSAVED{"PromptUnsaved"};
// Read by the add-in: the schemes of its Format commands, of a document
// being opened and of one about to close.
inline const std::string REGISTRY_ON_FORMAT{"OnFormat"};
inline const std::string REGISTRY_ON_OPEN{"OnOpen"};
inline const std::string REGISTRY_ON_CLOSE{"OnClose"};
// The minimum severity of the diagnostics shown, with the texts of its
// choices 0 to 3.
inline const std::string REGISTRY_MESSAGES_THRESHOLD{"MessagesThreshold"};
inline const std::string THRESHOLD_NEVER_TEXT{"Never display"};
inline const std::string THRESHOLD_INFORMATION_TEXT{"Information or greater"};
inline const std::string THRESHOLD_WARNING_TEXT{"Warning or greater"};
inline const std::string THRESHOLD_ERROR_TEXT{"Error or greater"};
// The editor settings of Developer Studio, from which the scheme editor
// takes the font of its previews, and the face and size used when it has
// none.
inline const std::string DEVSTUDIO_SOURCE_WINDOW_KEY{"Software\\Microsoft\\DevStudio\\6.0\\Format\\Source Window"};
inline const std::string DEFAULT_PREVIEW_FONT_FACE{"Courier New"};
inline const int DEFAULT_PREVIEW_FONT_SIZE = 8;
// Its value names: the face and the size in points.
inline const std::string REGISTRY_FONT_FACE{"FontFace"};
inline const std::string REGISTRY_FONT_SIZE{"FontSize"};
// The scheme the scheme manager makes when the store holds none, and what
// it appends to a scheme's name to propose a name for a changed copy.
inline const std::string NEW_SCHEME_NAME{"New Scheme"};
inline const std::string MODIFIED_SCHEME_SUFFIX{" (Modified)"};
// The item of the options dialogs' scheme lists that stands for no scheme:
// the Format commands then leave files as they are.
inline const std::string NO_FORMATTING_ITEM{"<No Formatting>"};

// Add-in commands: the name, and the description of four fields separated
// by line feeds (command name, button text, status-bar text, tool tip).
inline const std::string CMD_FORMAT_ACTIVE_DOCUMENT{"FormatActiveDocument"};
inline const std::string CMD_FORMAT_ACTIVE_PROJECT{"FormatActiveProject"};
inline const std::string CMD_FORMAT_ACTIVE_WORKSPACE{"FormatActiveWorkspace"};
inline const std::string CMD_SHOW_OPTIONS{"ShowQFOptions"};
inline const std::string CMD_SHOW_HELP{"ShowQFHelp"};

inline const std::string CMD_FORMAT_ACTIVE_DOCUMENT_DESCRIPTION{
    "FormatActiveDocument\nFormatActiveFile\n" + PRODUCT_DISPLAY_NAME +
    " is formatting the contents of the current text file.\nFormat the contents of the current file using " +
    PRODUCT_DISPLAY_NAME + "."};
inline const std::string CMD_FORMAT_ACTIVE_PROJECT_DESCRIPTION{
    "FormatActiveProject\nFormatActiveProject\n" + PRODUCT_DISPLAY_NAME +
    " is formatting the contents of the active project.\nFormat the contents of the active project using " +
    PRODUCT_DISPLAY_NAME + "."};
inline const std::string CMD_FORMAT_ACTIVE_WORKSPACE_DESCRIPTION{
    "FormatActiveWorkspace\nFormatActiveWorkspace\n" + PRODUCT_DISPLAY_NAME +
    " is formatting the contents of the workspace.\nFormat the contents of the workspace using " +
    PRODUCT_DISPLAY_NAME + "."};
inline const std::string CMD_SHOW_OPTIONS_DESCRIPTION{"ShowQFOptions\nShowQFOptions\nDisplay the " +
                                                      PRODUCT_DISPLAY_NAME + " Options Dialog.\nDisplay the " +
                                                      PRODUCT_DISPLAY_NAME + " Options Dialog."};
inline const std::string CMD_SHOW_HELP_DESCRIPTION{"ShowQFHelp\nShowQFHelp\nDisplay the " + PRODUCT_DISPLAY_NAME +
                                                   " Help.\nDisplay the " + PRODUCT_DISPLAY_NAME + " Help."};
