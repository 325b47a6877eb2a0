/*
 * Checks the string and variant wrappers. A BSTR made from a std::string keeps its stated length,
 * its embedded zero bytes and a trailing zero. Com::Bstr and Com::Variant copy a string into a
 * fresh allocation rather than share it. out() gives a callee a slot to store into, and detach
 * hands ownership back to the caller. The last test uses a hand-built IDispatch whose count is a
 * plain field: VariantCopy adds one reference, and both the wrapper's scope end and VariantClear
 * drop one.
 */
#include "Com_Bstr.h"
#include "Com_Variant.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Bstr, IsReadByItsLengthZeroBytesIncluded)
{
    // Eight bytes. The length is given so the embedded zero and the 0xff byte are kept, instead of
    // the std::string stopping at the first zero.
    const std::string text("one\0two\xff", 8);
    BSTR made = Com::allocBstr(text);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SysStringLen(made), 8u);
    EXPECT_EQ(Com::toString(made), text);
    EXPECT_STREQ(made, "one"); // and reads as a C string up to its first zero
    // Index 8 is one past the last counted character, so the allocation carries a terminating zero
    // beyond its length.
    EXPECT_EQ(made[8], '\0');
    SysFreeString(made);

    // A null BSTR reads as an empty string of length 0, yet allocating from a null source yields
    // null rather than an empty string.
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(Com::toString(nullptr), "");
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    // An empty source, by contrast, yields a real, non-null BSTR of length 0.
    BSTR empty = SysAllocString("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SysStringLen(empty), 0u);
    SysFreeString(empty);
    // Freeing null is expected to do nothing.
    SysFreeString(nullptr);

    // With a null source and a length, the allocation is expected to hold that many zero bytes.
    BSTR zeros = SysAllocStringLen(nullptr, 3);
    EXPECT_EQ(Com::toString(zeros), std::string(3, '\0'));
    SysFreeString(zeros);
}

TEST(Bstr, TheOwnerFreesWhatItHoldsAndWhatACalleeStores)
{
    Com::Bstr owner(std::string("a\0b", 3));
    EXPECT_EQ(owner.length(), 3u);
    // Copying allocates a second string, so the pointers differ while the texts match.
    Com::Bstr copy = owner;
    EXPECT_NE(copy.get(), owner.get());
    EXPECT_EQ(copy.str(), owner.str());

    *owner.out() = SysAllocString("stored by a callee");
    // The owner now holds the string the callee stored through out(). detach empties the owner and
    // leaves freeing to the caller.
    EXPECT_EQ(owner.str(), "stored by a callee");
    BSTR detached = owner.detach();
    EXPECT_EQ(owner.get(), nullptr);
    SysFreeString(detached);
}

TEST(Variant, HoldsTheFourTypesAndCopiesItsString)
{
    const Com::Variant empty;
    EXPECT_EQ(empty.get().vt, VT_EMPTY);
    // Each constructor picks the VARIANT type from the argument's C++ type: int16_t gives VT_I2
    // and int32_t gives VT_I4.
    const Com::Variant shortNumber(std::int16_t(0));
    EXPECT_EQ(shortNumber.get().vt, VT_I2);
    EXPECT_EQ(shortNumber.get().iVal, 0);
    const Com::Variant number(std::int32_t(-7));
    EXPECT_EQ(number.get().vt, VT_I4);
    EXPECT_EQ(number.get().lVal, -7);

    // Twelve bytes with a zero inside, so the BSTR held by the variant must keep the full length.
    const std::string path("/src/a\0b.cpp", 12);
    Com::Variant text(path);
    EXPECT_EQ(text.get().vt, VT_BSTR);
    EXPECT_EQ(Com::toString(text.get().bstrVal), path);
    // Copying the variant duplicates the string instead of sharing its pointer.
    const Com::Variant copy = text;
    EXPECT_NE(copy.get().bstrVal, text.get().bstrVal);
    EXPECT_EQ(Com::toString(copy.get().bstrVal), path);

    // out() hands back the variant emptied to VT_EMPTY, although it held a string before. The
    // callee fills in both type and value.
    VARIANT* filled = text.out();
    EXPECT_EQ(filled->vt, VT_EMPTY);
    filled->vt = VT_BSTR;
    filled->bstrVal = SysAllocString("from a callee");
    EXPECT_EQ(Com::toString(text.get().bstrVal), "from a callee");

    VARIANT unknown;
    VariantInit(&unknown);
    // The type number 11 is not handled here, so clearing and copying both refuse it with
    // DISP_E_BADVARTYPE, and the copy target stays empty.
    unknown.vt = 11;
    EXPECT_EQ(VariantClear(&unknown), DISP_E_BADVARTYPE);
    VARIANT target;
    VariantInit(&target);
    EXPECT_EQ(VariantCopy(&target, &unknown), DISP_E_BADVARTYPE);
    EXPECT_EQ(target.vt, VT_EMPTY);
}

namespace
{
// An object that counts its references and answers nothing else.
class Counted final : public IDispatch
{
public:
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    unsigned long AddRef() override { return ++references; }
    // Release never deletes, because the object lives on the stack. The counter is what the test
    // reads.
    unsigned long Release() override { return --references; }
    HRESULT GetTypeInfoCount(unsigned*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(unsigned, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, unsigned, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*) override { return E_NOTIMPL; }

    // Starts at 1, as for the reference its creator holds.
    unsigned long references = 1;
};
} // namespace

TEST(Variant, AnObjectItHoldsKeepsOneReferencePerCopy)
{
    Counted object;
    VARIANT held;
    VariantInit(&held);
    held.vt = VT_DISPATCH;
    held.pdispVal = &object;
    // The raw VARIANT now owns a reference, which brings the count to 2. The wrapper's copy adds a
    // third and gives it up at its closing brace.
    object.AddRef();
    {
        Com::Variant copy;
        EXPECT_EQ(VariantCopy(copy.out(), &held), S_OK);
        EXPECT_EQ(copy.get().pdispVal, &object);
        EXPECT_EQ(object.references, 3u);
    }
    EXPECT_EQ(object.references, 2u);
    EXPECT_EQ(VariantClear(&held), S_OK);
    EXPECT_EQ(held.vt, VT_EMPTY);
    EXPECT_EQ(object.references, 1u);
}
