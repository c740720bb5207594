/*
 * Checks SplitDelimited on an ASCII or full-width comma. Items break at the delimiter and at
 * whitespace or NUL, and surrounding blanks vanish, so an all-blank text gives no items. Double
 * quotes keep delimiters and spaces inside one item.
 */
#include "data/SplitDelimited.h"

#include <gtest/gtest.h>

using namespace zarva;

namespace {

using Items = std::vector<std::string>;

struct SplitCase {
    std::string text;
    Items expected;
};

} // namespace

TEST(SplitDelimitedTest, ItemsAtDelimitersBlanksAndQuotes)
{
    // A trailing delimiter gives a final empty item, but a blank after it gives none ("a, " is one
    // item). Inside quotes a doubled quote stands for one quote, and an unclosed quote runs to the
    // end.
    const SplitCase cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {"a, ", {"a"}},
        {"", {}},
        {" \t ", {}},
        {" a , b ", {"a", "b"}},
        {"a b,c", {"a", "b", "c"}},
        {"a\tb\r\nc", {"a", "b", "c"}},
        {std::string("a\0b", 3), {"a", "b"}},
        {"\"a b,c\",d", {"a b,c", "d"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"\"\",x", {"", "x"}},
        {"x,\"open end", {"x", "open end"}},
        {"项目,经费,", {"项目", "经费", ""}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(SplitDelimited(c.text, U','), c.expected) << "text: " << c.text;
}

TEST(SplitDelimitedTest, DelimiterBeyondAscii)
{
    EXPECT_EQ(SplitDelimited("甲，乙，，丙", U'，'), (Items{"甲", "乙", "", "丙"}));
    // An ASCII comma is not the full-width delimiter, so the text stays one item.
    EXPECT_EQ(SplitDelimited("甲,乙", U'，'), (Items{"甲,乙"}));
}
