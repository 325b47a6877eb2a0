/*
 * Upgrades schemes that were written before QUILLFAIR_VERSION existed. convertSchemes walks the
 * store and skips every entry that has that key. It lists read-only entries for a notice instead
 * of changing them, and runs convertScheme on the rest, writing the store once at the end if
 * anything changed. convertScheme applies its fixed steps in order and stamps the current version
 * last, so a converted scheme is skipped the next time.
 */
#include "SchemeUpgrade.h"

#include "AppSettings.h"
#include "StringUtil.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include <vector>

namespace {

const std::string LINE_FEED{"\n"};
const std::string BLANK{" "};

// The string of the key, or "" when the scheme has none.
std::string stringOrEmpty(const Vantle::PropertySet& scheme, const std::string& key)
{
    std::string value;
    // The value starts empty and is returned whatever getString reports, so the keys copied from
    // it below are still set, to "" when the source key is missing.
    scheme.getString(key, value);
    return value;
}

bool isTrue(const Vantle::PropertySet& scheme, const std::string& key)
{
    bool value = false;
    // A missing key counts as false, as does a stored false.
    return scheme.getBool(key, value) && value;
}

// Alignment switches of old schemes became line feeds between the
// aligned elements.
void convertAlignmentSwitches(Vantle::PropertySet& scheme)
{
    if (isTrue(scheme, ALIGN_FN_PARAMS_LEFT))
        scheme.setString(WS_BETWEEN_FN_PARAMS, LINE_FEED);
    if (isTrue(scheme, ALIGN_CS_FOR_CLAUSES_LEFT))
        scheme.setString(WS_BETWEEN_CS_FOR_CLAUSES, LINE_FEED);
    // The old keys are erased whether they were set or not, true or false, so none of them
    // survives the conversion.
    for (const std::string* key : {&WS_AFTER_DD_NAME, &ALIGN_FN_PARAMS_LEFT, &ALIGN_FN_PARAMS_LEFT_ON_WRAP,
                                   &ALIGN_CS_FOR_CLAUSES_LEFT, &ALIGN_CS_FOR_CLAUSES_LEFT_ON_WRAP})
        scheme.erase(*key);
}

// Line wrapping did not exist: it starts switched off, with the wrap
// settings of a new scheme. LINE_WRAP_DO_NOT_FORMAT, WRAP_INDENT and
// DATA_DO_NOT_FORMAT go into the int map as earlier versions wrote them;
// their readers ask another type, so for them the keys stay absent.
void addLineWrapSettings(Vantle::PropertySet& scheme)
{
    scheme.setInt(LINE_WRAP_DO_NOT_FORMAT, 0);
    scheme.setBool(LINE_WRAP, false);
    scheme.setInt(RIGHT_MARGIN, 78);
    scheme.setInt(COMMA_WRAP_STYLE, 2);
    scheme.setInt(EXPR_WRAP_STYLE, 2);
    scheme.setInt(LIST_WRAP_STRATEGY, 1);
    scheme.setInt(SHIFT_WRAP_STYLE, 1);
    scheme.setInt(WRAP_STYLE, 1);
    scheme.setInt(WRAP_INDENT, 0);
    scheme.setInt(DATA_DO_NOT_FORMAT, 0);
}

// Data declarations with braces take over the global block layout.
void addDataDeclarationSettings(Vantle::PropertySet& scheme)
{
    scheme.setString(WS_BEFORE_DD_OPEN_BRACE, stringOrEmpty(scheme, GLOBAL_WS_BEFORE_OPEN_BRACE));
    scheme.setString(WS_AFTER_DD_OPEN_BRACE, stringOrEmpty(scheme, GLOBAL_WS_AFTER_OPEN_BRACE));
    scheme.setString(WS_BEFORE_DD_CLOSE_BRACE, stringOrEmpty(scheme, GLOBAL_WS_BEFORE_CLOSE_BRACE));
    scheme.setString(INDENT_DD_CONTENT, stringOrEmpty(scheme, GLOBAL_INDENT_CONTENT));
    scheme.setString(WS_BETWEEN_DD_ELEMENTS, BLANK);
}

void addCommaSettings(Vantle::PropertySet& scheme)
{
    for (const std::string* key : {&GLOBAL_WS_BEFORE_COMMA, &WS_BEFORE_CLASS_INITS_COMMA, &WS_BEFORE_DD_COMMA,
                                   &WS_BEFORE_ENUM_COMMA, &WS_BEFORE_FN_CALL_COMMA, &WS_BEFORE_FN_COMMA,
                                   &WS_BEFORE_TP_COMMA, &WS_BEFORE_BASE_CLAUSES_COMMA})
        scheme.setString(*key, std::string());
}

// Function calls were laid out like function declarations.
void addFunctionCallSettings(Vantle::PropertySet& scheme)
{
    // This step runs after convertAlignmentSwitches, so a scheme whose parameters were aligned
    // left, and now have a line feed between them, gives its call arguments a line feed too.
    scheme.setString(WS_AFTER_FN_CALL_NAME, stringOrEmpty(scheme, WS_AFTER_FN_NAME));
    scheme.setString(WS_BETWEEN_FN_CALL_ARGS, stringOrEmpty(scheme, WS_BETWEEN_FN_PARAMS));
}

void renameOldKeys(Vantle::PropertySet& scheme)
{
    int spacesPerTab = 0;
    // A stored tab width of 4 moves to TAB_SIZE as 4 and the old key goes; a scheme without it is
    // left without TAB_SIZE.
    if (scheme.getInt(SPACES_PER_TAB, spacesPerTab))
    {
        scheme.setInt(TAB_SIZE, spacesPerTab);
        scheme.erase(SPACES_PER_TAB);
    }
    const std::pair<const std::string*, const std::string*> renamed[] = {
        {&WS_AFTER_CLASS_HEAD, &WS_BEFORE_CLASS_OPEN_BRACE}, {&WS_AFTER_NS_HEAD, &WS_BEFORE_NS_OPEN_BRACE},
        {&WS_AFTER_ENUM_HEAD, &WS_BEFORE_ENUM_OPEN_BRACE},   {&WS_AFTER_FN_HEAD, &WS_BEFORE_FN_OPEN_BRACE},
        {&WS_AFTER_CS_HEAD, &WS_BEFORE_CS_OPEN_BRACE},
    };
    for (const auto& rename : renamed)
    {
        std::string value;
        // An old key is moved only when it holds a string; when it does not, the new key is left
        // untouched.
        if (scheme.getString(*rename.first, value))
        {
            scheme.setString(*rename.second, value);
            scheme.erase(*rename.first);
        }
    }
}

std::string unconvertedNotice(const std::vector<std::string>& names)
{
    if (names.empty())
        return std::string();
    // One name uses the singular message; several names go into the plural one, each followed by
    // CR LF.
    if (names.size() == 1)
        return Base::formatString(MSG_SCHEME_NOT_CONVERTED.c_str(), names.front().c_str());
    std::string list;
    for (const std::string& name : names)
        list += name + "\r\n";
    return Base::formatString(MSG_SCHEMES_NOT_CONVERTED.c_str(), list.c_str());
}

} // namespace

void convertScheme(Vantle::PropertySet& scheme)
{
    convertAlignmentSwitches(scheme);
    addLineWrapSettings(scheme);
    addDataDeclarationSettings(scheme);
    addCommaSettings(scheme);
    addFunctionCallSettings(scheme);
    renameOldKeys(scheme);
    scheme.setString(QUILLFAIR_VERSION, getVersion());
}

std::string convertSchemes(VantleUI::PropertySetStore& store)
{
    std::vector<std::string> unconverted;
    bool changed = false;
    for (const VantleUI::StoreEntry& entry : store)
    {
        std::string version;
        // Any version present, older or not, marks the scheme as already converted.
        if (entry.set.getString(QUILLFAIR_VERSION, version))
            continue;
        if (entry.readOnly)
        {
            unconverted.push_back(entry.set.name());
            continue;
        }
        // entry.set is changed in place, and the store holds the result until the single write
        // below.
        convertScheme(entry.set);
        changed = true;
    }
    if (changed)
        store.write();
    return unconvertedNotice(unconverted);
}
