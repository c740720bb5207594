/*
 * Checks JoinNonEmpty against a table of cases: blank and whitespace-only items are dropped, kept
 * items are trimmed, and separators go only between kept items.
 */
#include "data/JoinNonEmpty.h"

#include <gtest/gtest.h>

using namespace zarva;

TEST(JoinNonEmptyTest, SkipsBlankItemsAndLeavesNoStraySeparator)
{
    const struct {
        std::vector<std::string> items;
        std::string_view separator;
        std::string_view expected;
    } cases[] = {
        {{"", "b", "", "d", ""}, kKeywordSeparator, "b;d"},
        {{"a", "b", "c", "d", "e"}, kKeywordSeparator, "a;b;c;d;e"},
        {{" 蛋白质 ", "\t", "  ", "结构"}, kKeywordSeparator, "蛋白质;结构"},
        {{"", "", ""}, kListSeparator, ""},
        {{"30870001", "", "30970002"}, kListSeparator, "30870001,30970002"},
        {{}, kListSeparator, ""},
    };
    // An all-blank or empty list gives an empty string, never a lone separator.
    for (const auto& c : cases) EXPECT_EQ(JoinNonEmpty(c.items, c.separator), c.expected);
}
