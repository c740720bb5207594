/*
 * Checks conversion between UTF-8 and GBK, where characters or bytes with no mapping become "?",
 * together with Trim, TrimChar and character counting on UTF-8 text.
 */
#include "data/Text.h"

#include <gtest/gtest.h>

using namespace zarva;

TEST(TextTest, GbkRoundTripAndByteLength)
{
    const std::string text = "项目abc中山大学";
    // Six Chinese characters of 2 GBK bytes each plus 3 letters give 6×2+3 = 15.
    EXPECT_EQ(gbkByteLength(text), 15u);
    EXPECT_EQ(fromGbk(toGbk(text)), text);
    EXPECT_EQ(toGbk("中").size(), 2u);
}

TEST(TextTest, CharactersWithoutGbkFormBecomeQuestionMarks)
{
    EXPECT_EQ(throughGbk("a\u2002b"), "a?b");
    EXPECT_EQ(throughGbk("x\U0001F600y"), "x?y");
    EXPECT_EQ(toGbk("\xff\xfe" "a"), "??a");        // malformed UTF-8 bytes, one "?" each
    EXPECT_EQ(throughGbk("\u3000"), "\u3000");    // the ideographic space has a GBK form
}

TEST(TextTest, InvalidGbkBytesDoNotCrash)
{
    EXPECT_EQ(fromGbk("a\xff" "b"), "a?b");
    EXPECT_EQ(fromGbk("ab\xd6"), "ab?");        // lead byte cut off at the end
    // An embedded NUL is kept as a byte, not taken as the end of the text.
    EXPECT_EQ(fromGbk(std::string("\0x", 2)), std::string("\0x", 2));
}

TEST(TextTest, TrimRemovesBlanksAndControlCharacters)
{
    EXPECT_EQ(Trim(" \t\r\n abc \x01\x1f "), "abc");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("\u3000abc\u3000"), "\u3000abc\u3000"); // only codes up to U+0020
}

TEST(TextTest, TrimCharRemovesRunsAtBothEnds)
{
    EXPECT_EQ(TrimChar("??abc??", U'?'), "abc");
    // Only runs at the ends are removed; one inside stays.
    EXPECT_EQ(TrimChar("a?b", U'?'), "a?b");
    EXPECT_EQ(TrimChar("\u2002\u2002\u2002", U'\u2002'), "");
    EXPECT_EQ(TrimChar("", U'?'), "");
    EXPECT_EQ(TrimChar("\u3000项目\u3000\u3000", U'\u3000'), "项目");
}

TEST(TextTest, CharacterCountingOnUtf8)
{
    EXPECT_EQ(characterCount("中a文"), 3u);
    // Counts are in characters, not bytes: 2 takes the 3-byte "中" and "a", and asking for more
    // than there are returns the whole text.
    EXPECT_EQ(firstCharacters("中a文字", 2), "中a");
    EXPECT_EQ(firstCharacters("ab", 5), "ab");
}
