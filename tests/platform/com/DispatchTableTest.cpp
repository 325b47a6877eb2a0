/*
 * Tests Com::DispatchTable, which maps names and DISPIDs to member functions of a plain struct so
 * an IDispatch can be answered without type information. METHODS gives the DISPID, name and member
 * for each method of Commands, and TABLE answers name lookups and invocations from it. Commands
 * logs each call so the tests can see which method ran. lookUp turns std::string names into the
 * LPOLESTR array that getIDsOfNames takes.
 */
#include "Com_DispatchTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Commands
{
    std::vector<std::string> calls;

    HRESULT FormatActiveDocument()
    {
        calls.push_back("FormatActiveDocument");
        return S_OK;
    }
    HRESULT ShowOptions()
    {
        calls.push_back("ShowOptions");
        // Returns S_FALSE so a test can tell that invoke passes the method's own result back.
        return S_FALSE;
    }
};

// DISPIDs 1 and 4 leave a gap, so id 2 can serve as an unknown member.
const Com::DispatchMethod<Commands> METHODS[] = {{1, "FormatActiveDocument", &Commands::FormatActiveDocument},
                                                 {4, "ShowOptions", &Commands::ShowOptions}};
const Com::DispatchTable<Commands> TABLE(METHODS);

HRESULT lookUp(std::vector<std::string> names, std::vector<DISPID>& ids, REFIID iid = IID_NULL)
{
    std::vector<LPOLESTR> pointers;
    for (std::string& name : names)
        pointers.push_back(&name[0]);
    // Every id is preset to 99, so any slot the lookup leaves unwritten would show in the
    // comparison.
    ids.assign(names.size(), 99);
    return TABLE.getIDsOfNames(iid, pointers.data(), static_cast<unsigned>(pointers.size()), ids.data());
}

} // namespace

TEST(DispatchTable, NamesAreFoundWithoutRegardToLetterCase)
{
    struct Case
    {
        std::vector<std::string> names;
        HRESULT result;
        std::vector<DISPID> ids;
    };
    // Each case lists the expected id per name. An unknown name gets DISPID_UNKNOWN in its slot,
    // while known names before it still get their ids.
    const Case cases[] = {
        {{"FormatActiveDocument"}, S_OK, {1}},
        {{"formatactivedocument"}, S_OK, {1}},
        {{"SHOWOPTIONS"}, S_OK, {4}},
        {{"ShowOption"}, DISP_E_UNKNOWNNAME, {DISPID_UNKNOWN}},
        {{"ShowOptionsX"}, DISP_E_UNKNOWNNAME, {DISPID_UNKNOWN}},
        {{""}, DISP_E_UNKNOWNNAME, {DISPID_UNKNOWN}},
        // The methods take no parameters: a parameter name is unknown.
        {{"ShowOptions", "parent"}, DISP_E_UNKNOWNNAME, {4, DISPID_UNKNOWN}},
    };
    for (const Case& c : cases)
    {
        std::vector<DISPID> ids;
        EXPECT_EQ(lookUp(c.names, ids), c.result) << c.names[0];
        EXPECT_EQ(ids, c.ids) << c.names[0];
    }
    std::vector<DISPID> ids;
    // Only IID_NULL is accepted as the interface argument.
    EXPECT_EQ(lookUp({"ShowOptions"}, ids, IID_IDispatch), DISP_E_UNKNOWNINTERFACE);
}

TEST(DispatchTable, InvokeCallsTheMethodAndReturnsItsResult)
{
    Commands commands;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    VARIANT result;
    // Preset to a non-empty value, to show that invoke empties the result of a method that returns
    // no value.
    result.vt = VT_I4;
    result.lVal = 7;
    EXPECT_EQ(TABLE.invoke(commands, 1, IID_NULL, DISPATCH_METHOD, &none, &result), S_OK);
    EXPECT_EQ(result.vt, VT_EMPTY);
    // Null parameters and a null result are accepted for a call without arguments.
    EXPECT_EQ(TABLE.invoke(commands, 4, IID_NULL, DISPATCH_METHOD, nullptr, nullptr), S_FALSE);
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"FormatActiveDocument", "ShowOptions"}));

    VARIANT argument;
    VariantInit(&argument);
    DISPPARAMS one = {&argument, nullptr, 1, 0};
    // Each refusal below runs no method: one argument too many, unknown DISPID 2, a property get
    // on a method, and a non-null interface. The call log stays at two entries.
    EXPECT_EQ(TABLE.invoke(commands, 1, IID_NULL, DISPATCH_METHOD, &one, nullptr), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(TABLE.invoke(commands, 2, IID_NULL, DISPATCH_METHOD, &none, nullptr), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(TABLE.invoke(commands, 1, IID_NULL, DISPATCH_PROPERTYGET, &none, nullptr), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(TABLE.invoke(commands, 1, IID_IDispatch, DISPATCH_METHOD, &none, nullptr), DISP_E_UNKNOWNINTERFACE);
    EXPECT_EQ(commands.calls.size(), 2u);

    unsigned count = 5;
    // Reports zero type infos through count and succeeds.
    EXPECT_EQ(Com::noTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
}
