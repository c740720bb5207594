/*
 * Tests GUID text parsing and printing: lowercase braced text parses into its fields and prints
 * back in uppercase, and malformed text yields no value.
 */
#include "platform/com/Guid.h"
#include "platform/com/IDispatch.h"

#include <gtest/gtest.h>

using namespace com;

TEST(GuidTest, TextFormRoundTrips)
{
    const GUID id = *guidFromString("{f6ae06a7-b2a1-4df8-b849-407ef71e4693}");
    EXPECT_EQ(id.Data1, 0xF6AE06A7u);
    EXPECT_EQ(id.Data2, 0xB2A1);
    EXPECT_EQ(id.Data4[0], 0xB8);
    EXPECT_EQ(id.Data4[7], 0x93);
    EXPECT_EQ(guidToString(id), "{F6AE06A7-B2A1-4DF8-B849-407EF71E4693}");
    EXPECT_EQ(guidToString(IDispatch::iid), "{00020400-0000-0000-C000-000000000046}");
}

TEST(GuidTest, RejectsMalformedText)
{
    // The cases are empty text, no braces, one digit short, a non-hex digit and a wrong separator.
    for (const char* text : {"", "F6AE06A7-B2A1-4DF8-B849-407EF71E4693", "{F6AE06A7-B2A1-4DF8-B849-407EF71E469}",
                             "{F6AE06A7-B2A1-4DF8-B849-407EF71E469G}", "{F6AE06A7xB2A1-4DF8-B849-407EF71E4693}"})
        EXPECT_FALSE(guidFromString(text).has_value()) << text;
}
