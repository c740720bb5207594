/*
 * Checks the BSTR layout and its helpers: a four-byte byte count stored just before the UTF-16
 * text, a zero unit after it, null read as an empty string, and the Bstr wrapper's UTF-8
 * conversion and its ownership, which moves with the object.
 */
#include "platform/com/Bstr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using namespace com;

TEST(BstrTest, CarriesItsByteLengthBeforeTheText)
{
    BSTR text = SysAllocStringLen(u"ab\0c", 4);
    ASSERT_NE(text, nullptr);
    std::uint32_t prefix = 0;
    // The four UTF-16 units make 8 bytes, stored in the four bytes just before the text; the
    // embedded zero does not shorten the length.
    std::memcpy(&prefix, reinterpret_cast<char*>(text) - 4, 4);
    EXPECT_EQ(prefix, 8u);
    EXPECT_EQ(SysStringLen(text), 4u);
    EXPECT_EQ(SysStringByteLen(text), 8u);
    EXPECT_EQ(text[4], 0);
    EXPECT_EQ(viewOf(text), std::u16string_view(u"ab\0c", 4));
    SysFreeString(text);
}

TEST(BstrTest, NullReadsAsEmpty)
{
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(utf8FromBstr(nullptr), "");
    SysFreeString(nullptr);

    // A null source with a length still allocates, filling every unit with zero.
    BSTR zeros = SysAllocStringLen(nullptr, 3);
    EXPECT_EQ(viewOf(zeros), std::u16string_view(u"\0\0\0", 3));
    SysFreeString(zeros);
}

TEST(BstrTest, WrapperConvertsAndOwns)
{
    Bstr text("中文 text");
    // The length counts UTF-16 units: two Chinese characters, a space and four letters make 7.
    EXPECT_EQ(text.length(), 7u);
    EXPECT_EQ(text.utf8(), "中文 text");
    Bstr moved = std::move(text);
    EXPECT_EQ(text.get(), nullptr);
    EXPECT_EQ(moved.view(), u"中文 text");
    *moved.out() = SysAllocString(u"new");
    EXPECT_EQ(moved.utf8(), "new");
}
