/*
 * Checks UTF-8 and UTF-16 conversion in both directions, including a character beyond the basic
 * plane that needs a surrogate pair, and that malformed input becomes U+FFFD instead of an error.
 */
#include "platform/com/Utf16.h"

#include <gtest/gtest.h>

using namespace com;

TEST(Utf16Test, RoundTripsEveryPlane)
{
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80z"; // a é 中 😀 z
    const std::u16string wide = toUtf16(text);
    EXPECT_EQ(wide, u"a\u00E9\u4E2D\U0001F600z");
    EXPECT_EQ(toUtf8(wide), text);
}

TEST(Utf16Test, MalformedInputIsReplacedNotFatal)
{
    struct Case {
        std::string utf8;
        std::u16string expected;
    };
    // One replacement per rejected byte, as the counts show; a bad continuation byte is not
    // consumed, and an embedded NUL passes through.
    const Case cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},                 // invalid byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},              // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},    // encoded surrogate
        {"\xE4\xB8", u"\uFFFD\uFFFD"},              // cut off at the end
        {"\xE4" "a", u"\uFFFDa"},                   // bad continuation keeps the next character
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {std::string("\0x", 2), std::u16string(u"\0x", 2)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toUtf16(c.utf8), c.expected) << c.utf8;

    // A lone surrogate becomes the three UTF-8 bytes of U+FFFD.
    EXPECT_EQ(toUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(toUtf8(u"x" + std::u16string(1, char16_t(0xDC00)) + u"y"), "x\xEF\xBF\xBDy");
}
