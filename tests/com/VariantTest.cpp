/*
 * Checks the Variant wrapper and the VARIANT helper functions. It covers conversions between
 * empty, numeric, boolean and text values, and the HRESULTs of failed conversions. It also covers
 * reference counting of a held interface across copies, moves and assignment, and reading through
 * by-reference variants. liveProbes shows whether every reference taken was released.
 */
#include "platform/com/ComError.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/LiveCount.h"
#include "platform/com/Variant.h"

#include <gtest/gtest.h>

using namespace com;

namespace {

// Counts the Probes alive at a time through the token each one holds.
LiveCount liveProbes;

class Probe : public DispatchObject<Probe> {
public:
    static const DispatchTable& dispatchTable()
    {
        // An empty table: Probe exposes no members and serves only as a reference-counted
        // IDispatch.
        static const DispatchTableOf<Probe> table;
        return table;
    }

private:
    LiveToken token_{liveProbes};
};

} // namespace

TEST(VariantTest, ConvertsBetweenTheValueTypes)
{
    struct Case {
        Variant value;
        std::string text;
        LONG number;
        bool flag;
    };
    // Doubles round to the nearest integer, with 2.5 giving 2 and 3.5 giving 4; true becomes -1
    // and the text True, and spaces around digits are ignored when converting text to a number.
    const Case cases[] = {
        {Variant(), "", 0, false},
        {Variant(42), "42", 42, true},
        {Variant(short(-7)), "-7", -7, true},
        {Variant(2.5), "2.5", 2, true}, // half to even
        {Variant(3.5), "3.5", 4, true},
        {Variant(true), "True", -1, true},
        {Variant(false), "False", 0, false},
        {Variant(" 12 "), " 12 ", 12, true},
        {Variant("-1"), "-1", -1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toText(), c.text);
        EXPECT_EQ(c.value.toInt(), c.number) << c.text;
        EXPECT_EQ(c.value.toBool(), c.flag) << c.text;
    }
    // Large doubles print in exponent form, and text becomes a boolean by its word as well as by
    // its number.
    EXPECT_EQ(Variant(1e20).toText(), "1E+20");
    EXPECT_FALSE(Variant("False").toBool());
    EXPECT_TRUE(Variant(" true").toBool());
}

TEST(VariantTest, FailedConversionsReportTheirCode)
{
    Variant out;
    // Text that is not a number is a type mismatch, and a value out of the target's range is an
    // overflow; out is still empty after these failures.
    EXPECT_EQ(VariantChangeType(&out, &static_cast<const VARIANT&>(Variant("abc")), 0, VT_I4), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(VariantChangeType(&out, &static_cast<const VARIANT&>(Variant(1e10)), 0, VT_I4), DISP_E_OVERFLOW);
    EXPECT_EQ(VariantChangeType(&out, &static_cast<const VARIANT&>(Variant(40000)), 0, VT_I2), DISP_E_OVERFLOW);
    EXPECT_EQ(VariantChangeType(&out, &static_cast<const VARIANT&>(Variant::null()), 0, VT_BSTR), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(out.type(), VT_EMPTY);
    try {
        Variant("x").toInt();
        FAIL() << "no exception";
    } catch (const ComError& error) {
        EXPECT_EQ(error.hr(), DISP_E_TYPEMISMATCH);
        EXPECT_STREQ(error.what(), "Type mismatch.");
    }
    EXPECT_EQ(VariantChangeType(&out, &static_cast<const VARIANT&>(Variant(true)), 0, VT_BSTR), S_OK);
    EXPECT_EQ(out.toText(), "-1"); // without VARIANT_ALPHABOOL
}

TEST(VariantTest, CopiesAndClearsBalanceReferences)
{
    {
        // The new Probe starts with one reference; a takes its own, and Release drops the first,
        // so a becomes an owner.
        Probe* probe = new Probe;
        Variant a(static_cast<IDispatch*>(probe));
        probe->Release();
        Variant b = a;
        Variant c;
        VariantCopy(&c, &b);
        EXPECT_EQ(c.dispatch(), probe);
        // Copies add references rather than objects, so one Probe is still alive.
        EXPECT_EQ(liveProbes.count(), 1);
        // Moving empties the source, and assigning text to d releases the interface it held.
        Variant d = std::move(c);
        EXPECT_TRUE(c.isEmpty());
        Variant text("abc");
        d = text;
        EXPECT_EQ(d.toText(), "abc");
    }
    // All variants are gone, so every reference was released and the Probe destroyed.
    EXPECT_EQ(liveProbes.count(), 0);
}

TEST(VariantTest, ReferencesAreFollowed)
{
    Variant target(5);
    const Variant ref = Variant::reference(&target);
    // reference wraps a pointer to target, so conversions read through to the value 5.
    EXPECT_EQ(ref.type(), VT_BYREF | VT_VARIANT);
    EXPECT_EQ(ref.toInt(), 5);

    LONG number = 9;
    VARIANT byLong;
    VariantInit(&byLong);
    byLong.vt = VT_BYREF | VT_I4;
    byLong.plVal = &number;
    EXPECT_EQ(textOf(byLong), "9");
    Variant copy;
    // VariantCopyInd copies the pointed-to value, so the copy holds a plain VT_I4.
    EXPECT_EQ(VariantCopyInd(&copy, &byLong), S_OK);
    EXPECT_EQ(copy.type(), VT_I4);
    EXPECT_EQ(VariantClear(&byLong), S_OK); // a reference owns nothing
    EXPECT_EQ(number, 9);
}
